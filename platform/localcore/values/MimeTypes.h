// What a file's name tells about its content.
#pragma once

#include <string>

namespace localcore {

std::string mimeTypeFor(const std::string& fileName);
bool isCameraRaw(const std::string& fileName);

}  // namespace localcore
