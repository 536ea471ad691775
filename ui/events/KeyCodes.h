#pragma once

#include <cstdint>

// The virtual key codes that the toolkit treats specially. KeyState knows the names of all.
namespace Wexel::KeyCode {

inline constexpr int32_t kReturn = 36;
inline constexpr int32_t kTab = 48;
inline constexpr int32_t kCommand = 55;
inline constexpr int32_t kShift = 56;
inline constexpr int32_t kOption = 58;
inline constexpr int32_t kControl = 59;
inline constexpr int32_t kLeft = 123;
inline constexpr int32_t kNone = 255;

}  // namespace Wexel::KeyCode
