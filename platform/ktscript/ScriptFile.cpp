/*
 * Opens the resolved file and settles its encoding in order: a listed mark, then UTF-8, then the
 * system's. A failing step ends the work with its code, except malformed UTF-8, which leads to a
 * second read.
 */
#include "platform/ktscript/ScriptFile.h"

#include <algorithm>
#include <string_view>

#include "platform/ktcore/File.h"

namespace KtScript {

using namespace KtCore;

namespace {

// Files marked as one of these are read as the mark says.
constexpr std::string_view kMarkedEncodings[] = {"UCS-2LE", "UCS-2BE", "UCS-4LE",
                                                 "UCS-4BE", "UTF8",    "UTF-8"};

}  // namespace

Code readScriptFile(const String& path, String& text) {
  FileSpec spec(path);
  if (const Code code = spec.resolveInPlace(); code != kOk) return code;
  File file(spec);
  if (const Code code = file.open("r"); code != kOk) return code;
  const std::string_view encoding = file.getEncoding().getName();
  if (file.hasByteOrderMark() &&
      std::ranges::find(kMarkedEncodings, encoding) != std::end(kMarkedEncodings)) {
    return file.read(text);
  }
  file.setEncoding(Encoder::getUtf8());
  Code code = file.read(text);
  if (code == kMalformedText) {
    file.setEncoding(Encoder::getSystem());
    // The first read may have moved the position, so the second has to start again from the
    // beginning.
    if (code = file.seek(0); code == kOk) code = file.read(text);
  }
  return code;
}

}  // namespace KtScript
