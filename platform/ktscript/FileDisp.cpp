/*
 * Loads script text and finds included files on disk. A script is read as raw bytes, checked
 * against the encoding the file reports and only then decoded, so `text` is left alone when a step
 * fails. The include search puts the includer's own folder in front of the listed ones.
 */
#include "platform/ktscript/FileDisp.h"

#include <algorithm>

#include "platform/ktcore/Encoder.h"
#include "platform/ktcore/File.h"

namespace KtScript {

using namespace KtCore;

Code FileDisp::readScript(const String& path, String& text, Error& errors) const {
  File file{FileSpec(path)};
  std::string bytes;
  Code code = file.open("r");
  if (code == kOk) code = file.readBytes(bytes);
  if (code != kOk) {
    errors.push(code, path);
    return code;
  }

  const Encoder& encoder = file.getEncoding();
  if (const std::optional<size_t> offset = encoder.findMalformed(bytes)) {
    // Newlines before the first malformed byte are counted, so after two of them the line is 3.
    const auto line = static_cast<int32_t>(std::count(&bytes[0], &bytes[*offset], '\n')) + 1;
    errors.push(
        {.code = kMalformedText, .data = String(encoder.getName()), .file = path, .line = line});
    return kMalformedText;
  }
  text = encoder.decode(bytes);
  return kOk;
}

String FileDisp::findInclude(const String& name, const String& includer, String includePath) const {
  std::vector<FileSpec> folders;
  if (!includer.empty()) folders.push_back(FileSpec(includer).getParent());
  while (!includePath.empty()) folders.emplace_back(includePath.split(u";"));

  for (const FileSpec& folder : folders) {
    const FileSpec candidate = folder.applyPath(name);
    if (candidate.isFile()) return candidate.getPath();
  }
  return name;
}

}  // namespace KtScript
