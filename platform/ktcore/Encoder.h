#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ktcore/String.h"

namespace KtCore {

// Converts between text and bytes. The encoders live as long as the process.
class Encoder {
 public:
  // By name, ignoring case; null for an unknown one.
  static const Encoder* get(const String& name);

  // "UTF-8". What is malformed, a lone surrogate included, becomes U+FFFD.
  static const Encoder& getUtf8();

  // "BINARY": one unit per byte, NUL included. A unit above 255 is written as its low byte.
  static const Encoder& getBinary();

  virtual std::string_view getName() const = 0;
  virtual String decode(std::string_view bytes) const = 0;
  virtual std::string encode(const String& text) const = 0;

  // The offset of the first byte that `decode` would have to replace.
  virtual std::optional<size_t> findMalformed(std::string_view bytes) const = 0;

 protected:
  ~Encoder() = default;
};

}  // namespace KtCore
