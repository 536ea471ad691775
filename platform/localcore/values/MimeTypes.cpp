/*
 * Judges a file by the end of its name alone, in lower case, against two fixed tables; the content
 * is never read.
 */
#include "platform/localcore/values/MimeTypes.h"

#include <algorithm>

#include "platform/localcore/values/Text.h"

namespace localcore {

namespace {

// The dot belongs to the match, so "data.json" is not taken for ".js". As no entry is the end of
// another, their order does not matter. New entries must be in lower case, because the name is
// lowered before it is compared.
constexpr std::pair<std::string_view, const char*> kTypes[] = {
    {".css", "text/css"},        {".csv", "text/csv"},        {".gif", "image/gif"},
    {".htm", "text/html"},       {".html", "text/html"},      {".jpeg", "image/jpeg"},
    {".jpg", "image/jpeg"},      {".js", "text/javascript"},  {".json", "application/json"},
    {".md", "text/markdown"},    {".mp3", "audio/mpeg"},      {".mp4", "video/mp4"},
    {".pdf", "application/pdf"}, {".png", "image/png"},       {".svg", "image/svg+xml"},
    {".tif", "image/tiff"},      {".tiff", "image/tiff"},     {".txt", "text/plain"},
    {".xml", "application/xml"}, {".zip", "application/zip"},
};

constexpr std::string_view kCameraRaw[] = {".arw", ".cr2", ".cr3", ".crw", ".dng", ".mrw",
                                           ".nef", ".orf", ".pef", ".raf", ".rw2"};

}  // namespace

// "A.JPG" gives "image/jpeg"; a name without a listed extension gets the general type for bytes.
std::string mimeTypeFor(const std::string& fileName) {
  const std::string name = lowerCase(fileName);
  for (const auto& [extension, type] : kTypes) {
    if (name.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

bool isCameraRaw(const std::string& fileName) {
  const std::string name = lowerCase(fileName);
  return std::ranges::any_of(kCameraRaw,
                             [&](std::string_view extension) { return name.ends_with(extension); });
}

}  // namespace localcore
