#include "support/KoString.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "platform/ktcore/Unicode.h"

namespace KtObjects {
namespace {

using namespace KtCore::Unicode;

// What the marker bits of a sequence of 1 to 6 bytes add up to.
constexpr uint32_t kMarkerOffsets[] = {0, 0x3080, 0xE2080, 0x3C82080, 0xFA082080, 0x82082080};

std::string_view viewOf(const char* bytes, int length) {
  if (!bytes) return "";
  return {bytes, length < 0 ? std::strlen(bytes) : static_cast<size_t>(length)};
}

// Decodes the character at `text` and steps over it, but never over the terminator.
uint32_t takeCharacter(const char*& text) {
  const int ones = std::countl_one(static_cast<uint8_t>(*text));
  if (ones == 1) {
    ++text;
    return kReplacement;
  }
  const int length = std::clamp<int>(ones, 1, std::size(kMarkerOffsets));
  uint32_t value = 0;
  for (int i = 0; i < length; ++i) {
    if (*text == 0) return i == 0 ? 0 : kReplacement;
    value = (value << 6) + static_cast<uint8_t>(*text++);
  }
  return value - kMarkerOffsets[length - 1];
}

}  // namespace

void KoString::write(int position, std::string_view tail) {
  const size_t length = position + tail.size();
  if (length == 0 && !buffer_) return;
  if (length >= std::numeric_limits<int32_t>::max() - kGrowthStep) throw std::bad_alloc();

  Buffer<char> previous;  // keeps `tail` alive
  if (!buffer_ || length >= static_cast<size_t>(capacity_)) {
    const int32_t capacity = (length / kGrowthStep + 1) * kGrowthStep;
    previous = std::exchange(buffer_, Buffer<char>(allocArray<char>(capacity)));
    capacity_ = capacity;
    std::copy_n(previous.get(), position, buffer_.get());
  }
  if (!tail.empty()) std::memmove(&buffer_[position], tail.data(), tail.size());
  buffer_[length] = 0;
  length_ = length;
}

void KoString::swap(KoString& other) noexcept {
  std::swap(buffer_, other.buffer_);
  std::swap(length_, other.length_);
  std::swap(capacity_, other.capacity_);
}

int KoString::assign(const char* bytes, int length) {
  write(0, viewOf(bytes, length));
  return length_;
}

KoString& KoString::operator=(const char* text) { return *this = viewOf(text, -1); }

KoString& KoString::operator=(std::string_view text) {
  write(0, text);
  return *this;
}

KoString& KoString::operator=(KoString&& other) noexcept {
  KoString(std::move(other)).swap(*this);
  return *this;
}

KoString& KoString::append(const char* bytes, int length) { return append(viewOf(bytes, length)); }

KoString& KoString::append(std::string_view text) {
  write(length_, text);
  return *this;
}

KoString& KoString::append(uint32_t number) { return append(std::to_string(number)); }

KoString& KoString::append(double number) {
  char digits[std::numeric_limits<double>::max_exponent10 + 2];  // every digit, and a sign
  const char* end =
      std::to_chars(digits, std::end(digits), number, std::chars_format::fixed, 0).ptr;
  return append(std::string_view(digits, end));
}

void KoString::reserve(int length) {
  if (length < 0 || (buffer_ && length < capacity_)) return;
  if (length >= std::numeric_limits<int32_t>::max() - kGrowthStep) throw std::bad_alloc();
  const int32_t capacity = (length / kGrowthStep + 1) * kGrowthStep;
  Buffer<char> grown(allocArray<char>(capacity));
  std::copy_n(data(), length_ + 1, grown.get());
  buffer_ = std::move(grown);
  capacity_ = capacity;
}

void KoString::truncate(int position) {
  if (position >= 0 && position < length_) write(position, {});
}

bool KoString::operator==(const char* text) const {
  return std::strcmp(data(), text ? text : "") == 0;
}

KoString KoString::toLower() const {
  KoString lower(*this);
  for (char* c = lower.buffer_.get(); c && *c; ++c) {
    if (*c >= 'A' && *c <= 'Z') *c += 'a' - 'A';
  }
  return lower;
}

int KoString::toUTF16(char16_t* units, int count) const {
  char16_t* out = units;
  for (const char* text = data(); count > 0; --count) {
    const uint32_t c = takeCharacter(text);
    if (c < kFirstPaired || c > kLastCharacter) {
      *out++ = c < kFirstPaired ? c : kReplacement;
    } else {
      *out++ = highSurrogateOf(c);
      *out++ = lowSurrogateOf(c);
    }
    if (c == 0) break;
  }
  return out - units;
}

std::u16string KoString::toUTF16() const {
  std::u16string units(length_ + 1, 0);
  units.resize(toUTF16(units.data(), length_ + 1) - 1);
  return units;
}

}  // namespace KtObjects
