#include "platform/ktcore/Console.h"

#include <cstdio>

namespace KtCore::Console {
namespace {

void writeTo(std::FILE* stream, const String& text) {
  const std::string bytes = text.utf8();
  std::fwrite(bytes.data(), 1, bytes.size(), stream);
  std::fflush(stream);
}

}  // namespace

void write(const String& text) { writeTo(stdout, text); }

void writeError(const String& text) { writeTo(stderr, text); }

}  // namespace KtCore::Console
