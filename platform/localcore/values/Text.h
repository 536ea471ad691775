#pragma once

#include <string>

#include "platform/localcore/base/Object.h"

namespace localcore {

// A string of the product's interfaces. The rest of the core works in UTF-8, but for names from
// the disk, which may hold any bytes: each byte that is no part of a character crosses as a lone
// surrogate of its own (KtCore::Encoder::getUtf8KeepingBytes), and comes back as that byte.
class Text : public Value<Text, QCString> {
 public:
  Text() = default;
  explicit Text(std::u16string_view units) : units_(units) {}
  explicit Text(std::string_view utf8) { assign(utf8); }

  void assign(std::string_view utf8);

  const char16_t* units() const { return units_.c_str(); }
  std::string utf8() const;

 private:
  std::u16string units_;
};

// For comparing without regard to case.
std::string lowerCase(std::string_view utf8);

}  // namespace localcore
