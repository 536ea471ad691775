#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace Crypto {

inline constexpr size_t kSha1Size = 20;

// The SHA-1 value of the pieces, one after the other.
std::array<uint8_t, kSha1Size> sha1(std::initializer_list<std::string_view> pieces);

// Fills `bytes` from a cryptographic source. False when there is none.
[[nodiscard]] bool generateRandom(std::span<uint8_t> bytes);

// Compares in a time that depends on the lengths alone.
bool equalInConstantTime(std::string_view a, std::string_view b);

}  // namespace Crypto
