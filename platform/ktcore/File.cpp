#include "platform/ktcore/File.h"

#include <algorithm>
#include <cerrno>

#include "platform/ktcore/FileUtils.h"

namespace KtCore {
namespace {

using namespace std::string_view_literals;

struct ByteOrderMark {
  std::string_view bytes;
  const char* encoding;
};

// The longer of two that start alike comes first.
constexpr ByteOrderMark kByteOrderMarks[] = {
    {"\xFF\xFE\0\0"sv, "UCS-4LE"}, {"\0\0\xFE\xFF"sv, "UCS-4BE"}, {"\xEF\xBB\xBF"sv, "UTF-8"},
    {"\xFF\xFE"sv, "UCS-2LE"},     {"\xFE\xFF"sv, "UCS-2BE"},
};

}  // namespace

Code File::open(std::string_view mode) {
  const bool reads = mode == "r" || mode == "rb";
  if (!reads && mode != "w" && mode != "e") return kBadArgument;
  if (mode == "e" && !spec_.exists()) return kFileNotFound;

  stream_.reset(std::fopen(spec_.getNativePath().c_str(), reads         ? "re"
                                                          : mode == "w" ? "we"
                                                                        : "ae"));
  if (!stream_) return FileUtils::codeOfErrno(errno);

  // A pipe could not go back after the look at its first bytes.
  return mode == "r" && spec_.isFile() ? skipByteOrderMark() : kOk;
}

Code File::skipByteOrderMark() {
  std::string start;
  if (const Code code = readBytes(start, kByteOrderMarks[0].bytes.size())) return code;
  for (const ByteOrderMark& mark : kByteOrderMarks) {
    if (!start.starts_with(mark.bytes)) continue;
    hasByteOrderMark_ = true;
    encoder_ = Encoder::get(mark.encoding);
    return seek(static_cast<int64_t>(mark.bytes.size()));
  }
  return seek(0);
}

Code File::seek(int64_t offset) {
  return stream_ && fseeko(stream_.get(), offset, SEEK_SET) == 0 ? kOk : kIOError;
}

Code File::readBytes(std::string& bytes, size_t limit) {
  bytes.clear();
  if (!stream_) return kIOError;
  char block[BUFSIZ];
  while (const size_t count =
             std::fread(block, 1, std::min(sizeof block, limit - bytes.size()), stream_.get())) {
    bytes.append(block, count);
  }
  return std::ferror(stream_.get()) ? kIOError : kOk;
}

Code File::read(String& text) {
  std::string bytes;
  if (const Code code = readBytes(bytes)) return code;
  if (encoder_->findMalformed(bytes)) return kMalformedText;
  text = encoder_->decode(bytes);
  return kOk;
}

Code File::write(const String& text) {
  const std::string bytes = encoder_->encode(text);
  const bool written = stream_ &&
                       std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) == bytes.size() &&
                       std::fflush(stream_.get()) == 0;
  return written ? kOk : kIOError;
}

}  // namespace KtCore
