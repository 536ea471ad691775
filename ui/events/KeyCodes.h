#pragma once

#include <cstdint>

// The virtual key codes that the toolkit treats specially. KeyState knows the names of all.
namespace Wexel::KeyCode {

inline constexpr int32_t kReturn = 36;
inline constexpr int32_t kTab = 48;
inline constexpr int32_t kSpace = 49;
inline constexpr int32_t kBackspace = 51;
inline constexpr int32_t kEscape = 53;
inline constexpr int32_t kCommand = 55;
inline constexpr int32_t kShift = 56;
inline constexpr int32_t kOption = 58;
inline constexpr int32_t kControl = 59;
inline constexpr int32_t kNumLock = 71;
inline constexpr int32_t kKeypadEnter = 76;
inline constexpr int32_t kDelete = 117;
inline constexpr int32_t kLeft = 123;
inline constexpr int32_t kRight = 124;
inline constexpr int32_t kDown = 125;
inline constexpr int32_t kUp = 126;
inline constexpr int32_t kNone = 255;

}  // namespace Wexel::KeyCode
