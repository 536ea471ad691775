#pragma once

// What the fuzzers share: the input as text, and a check whose failure the engine reports.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace Fuzz {

inline std::string_view textOf(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Aborts, so that the engine keeps the input, when a property of the parser does not hold.
inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

// A new empty folder under $TMPDIR, removed when the process ends.
inline std::filesystem::path privateFolder() {
  static std::filesystem::path made;
  const char* tmp = std::getenv("TMPDIR");
  std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/morvane-fuzz.XXXXXX";
  require(mkdtemp(name.data()) != nullptr, "no private folder");
  made = name;
  std::atexit([] { std::filesystem::remove_all(made); });
  return made;
}

}  // namespace Fuzz
