#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/KoHeap.h"

namespace KtObjects {

// A growable string of bytes, usually UTF-8, that is always terminated. It may hold NUL bytes, but
// comparing, lower-casing and conversion stop at the first. A null text counts as the empty one,
// and a negative length means "up to the terminator".
class KoString : public KoHeap {
 public:
  KoString() = default;
  KoString(const char* bytes, int length = -1) { assign(bytes, length); }
  KoString(std::string_view text) { *this = text; }
  KoString(const std::string& text) { *this = std::string_view(text); }
  KoString(const KoString& other) : KoString(other.view()) {}
  KoString(KoString&& other) noexcept { swap(other); }

  // Answers the new length. Never shrinks the buffer.
  int assign(const char* bytes, int length);
  KoString& operator=(const char* text);
  KoString& operator=(std::string_view text);
  KoString& operator=(const std::string& text) { return *this = std::string_view(text); }
  KoString& operator=(const KoString& other) { return *this = other.view(); }
  KoString& operator=(KoString&& other) noexcept;

  const char* data() const { return buffer_ ? buffer_.get() : ""; }
  int length() const { return length_; }
  int capacity() const { return capacity_; }
  bool empty() const { return length_ == 0; }
  std::string_view view() const { return {data(), static_cast<size_t>(length_)}; }
  operator std::string_view() const { return view(); }

  KoString& append(const char* bytes, int length = -1);
  KoString& append(std::string_view text);
  KoString& append(char byte) { return append(&byte, 1); }
  KoString& append(uint32_t number);
  KoString& append(double number);  // rounded to a whole number

  template <typename T>
  KoString& operator+=(const T& tail) {
    return append(tail);
  }

  // Makes room for `length` bytes in all, so that appending up to there allocates nothing.
  void reserve(int length);

  // Ignores a position outside the string.
  void truncate(int position);

  bool operator==(const char* text) const;
  bool operator==(const KoString& other) const { return *this == other.data(); }

  // Lowers ASCII capitals only.
  KoString toLower() const;

  // Decodes at most `count` characters, each to one or two units, and adds a 0 unit if the text
  // ends before that. Answers the number of units written. With length() as the count,
  // length() + 1 units are always enough.
  int toUTF16(char16_t* units, int count) const;

  // The whole text, without a terminator.
  std::u16string toUTF16() const;

 private:
  static constexpr int kGrowthStep = 128;

  // Replaces everything from `position` on. `tail` may lie within this string.
  void write(int position, std::string_view tail);
  void swap(KoString& other) noexcept;

  Buffer<char> buffer_;  // null until the first byte is stored
  int32_t length_ = 0;
  int32_t capacity_ = kGrowthStep;
};

// The parts, one after the other: texts, characters and numbers, as `append` takes them.
template <typename... Parts>
KoString concat(const Parts&... parts) {
  KoString text;
  (text.append(parts), ...);
  return text;
}

}  // namespace KtObjects
