#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ktcore/Encoder.h"
#include "platform/ktcore/FileSpec.h"

namespace KtCore {

// A file to read or write, as bytes or as text. Failures are kFileNotFound, kPermissionDenied or
// kIOError, which is also what using a file that is not open gives.
class File {
 public:
  explicit File(FileSpec spec) : spec_(std::move(spec)) {}

  // "r" or "rb" reads; "w" makes the file new and empty; "e" writes on at the end of an existing
  // one. Reading starts behind a byte-order mark, which sets the encoding; otherwise that is UTF-8.
  Code open(std::string_view mode);
  void close() { stream_.reset(); }
  bool isOpen() const { return stream_ != nullptr; }

  const FileSpec& getSpec() const { return spec_; }

  const Encoder& getEncoding() const { return *encoder_; }
  void setEncoding(const Encoder& encoder) { encoder_ = &encoder; }
  bool hasByteOrderMark() const { return hasByteOrderMark_; }

  Code seek(int64_t offset);

  // Up to `limit` bytes from here on.
  Code readBytes(std::string& bytes, size_t limit = SIZE_MAX);

  // The rest of the file; kMalformedText when it is not valid in the encoding.
  Code read(String& text);

  // Hands the text to the system before it returns.
  Code write(const String& text);

 private:
  struct Closer {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
  };

  Code skipByteOrderMark();

  FileSpec spec_;
  std::unique_ptr<std::FILE, Closer> stream_;
  const Encoder* encoder_ = &Encoder::getUtf8();
  bool hasByteOrderMark_ = false;
};

}  // namespace KtCore
