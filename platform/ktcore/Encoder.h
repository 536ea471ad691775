#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ktcore/String.h"

namespace KtCore {

// Converts between text and bytes. The encoders live as long as the process.
class Encoder {
 public:
  // By name, ignoring case: those below, or "UCS-2LE", "UCS-2BE", "UCS-4LE", "UCS-4BE". Else null.
  static const Encoder* get(const String& name);

  // "UTF-8". What is malformed, a lone surrogate included, becomes U+FFFD.
  static const Encoder& getUtf8();

  // UTF-8 that keeps every byte, for names on disk, which need not be UTF-8. A byte that is no
  // part of a character reads as the lone surrogate U+DC00 plus the byte (U+DC80 to U+DCFF), and
  // such a surrogate is written as that byte again. Nothing is malformed.
  static const Encoder& getUtf8KeepingBytes();

  // Whether getUtf8KeepingBytes writes `text` as it stands: false when it holds a lone surrogate
  // that is no escaped byte, which would be written as U+FFFD, so that as a name it would name
  // another file.
  static bool keepsEveryUnit(const String& text);

  // "BINARY": one unit per byte, NUL included. A unit above 255 is written as its low byte.
  static const Encoder& getBinary();

  // "ISO-8859-1", for older files that are not UTF-8. It can read any bytes.
  static const Encoder& getSystem();

  virtual std::string_view getName() const = 0;
  virtual String decode(std::string_view bytes) const = 0;
  virtual std::string encode(const String& text) const = 0;

  // The offset of the first byte that `decode` would have to replace.
  virtual std::optional<size_t> findMalformed(std::string_view bytes) const = 0;

 protected:
  ~Encoder() = default;
};

}  // namespace KtCore
