#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct CommandLine {
  enum class Action { kRunFile, kRunText, kShowHelp, kShowVersion };

  static const char kUsage[];

  // Empty for bad usage. `words` leaves out the program's name.
  static std::optional<CommandLine> parse(std::span<char*> words);

  Action action = Action::kShowHelp;
  std::string_view script = {};  // a path or the text itself
  std::vector<std::string_view> args = {};
  bool serves = false;  // goes on answering messages after the script
};
