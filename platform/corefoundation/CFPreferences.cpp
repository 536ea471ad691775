#include "platform/corefoundation/CFPreferences.h"

#include <errno.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

std::map<std::string, std::string, std::less<>> gSettings;

std::string preferencesPath() {
  const std::string file = std::string("/") + program_invocation_short_name + "/preferences";
  if (const char* folder = std::getenv("XDG_CONFIG_HOME"); folder && *folder) return folder + file;
  const char* home = std::getenv("HOME");
  return home ? home + ("/.config" + file) : std::string();
}

std::string trimmed(const std::string& text) {
  constexpr char kBlanks[] = " \t\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

void CFPreferencesAppSynchronize() {
  gSettings.clear();
  std::ifstream file(preferencesPath());
  for (std::string line; std::getline(file, line);) {
    if (const size_t equals = line.find('='); equals != std::string::npos)
      gSettings[trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
  }
}

std::optional<CFIndex> CFPreferencesGetAppIntegerValue(std::string_view key) {
  const auto found = gSettings.find(key);
  if (found == gSettings.end()) return std::nullopt;
  const char* end = found->second.data() + found->second.size();
  CFIndex value = 0;
  const auto [stop, error] = std::from_chars(found->second.data(), end, value);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}
