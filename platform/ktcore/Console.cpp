#include "platform/ktcore/Console.h"

#include <errno.h>
#include <unistd.h>

#include <cstdio>

namespace KtCore::Console {
namespace {

void writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// A stream of the program's own without a file beneath, such as one in memory, is written as a
// stream.
void writeTo(std::FILE* stream, const String& text) {
  const std::string bytes = text.utf8();
  flockfile(stream);
  std::fflush(stream);
  if (const int file = fileno(stream); file >= 0) {
    writeAll(file, bytes);
  } else {
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
  }
  funlockfile(stream);
}

}  // namespace

void write(const String& text) { writeTo(stdout, text); }

void writeError(const String& text) { writeTo(stderr, text); }

}  // namespace KtCore::Console
