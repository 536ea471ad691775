#include "host/CommandLine.h"

const char CommandLine::kUsage[] = R"(Usage: morvane-run FILE.js [ARG...]
       morvane-run -e TEXT [ARG...]
       morvane-run --serve [FILE.js [ARG...]]
       morvane-run --help | --version

Runs a script with the Morvane SDK. The script finds the arguments in the array `args`.
It then stays for as long as one of the script's windows shows.
With --serve it goes on answering messages from other applications, until SIGINT or SIGTERM.

SIGINT, SIGTERM or SIGHUP ends the script and shuts the SDK down as at a normal end; a second one,
or five seconds without an end, ends the process at once, for a script that is held in a modal
dialog or another native call. SIGXFSZ is ignored: a write beyond the file-size limit fails the
item that makes it, as a full disk does.

Exit status: 0 when the script ends normally, also when a signal stops --serve after it; 1 after an
uncaught error; 2 for bad usage or an unreadable file; 128 + the signal's number when a signal
ended the run otherwise.
)";

std::optional<CommandLine> CommandLine::parse(std::span<char*> words) {
  if (words.empty()) return std::nullopt;
  const std::string_view first = words[0];
  if (first == "--help") return CommandLine{Action::kShowHelp};
  if (first == "--version") return CommandLine{Action::kShowVersion};

  if (first == "--serve") {
    auto command = words.size() > 1 ? parse(words.subspan(1)) : CommandLine{Action::kRunText};
    if (command) command->serves = true;
    return command;
  }
  if (first == "-e" && words.size() > 1) {
    return CommandLine{Action::kRunText, words[1], {words.begin() + 2, words.end()}};
  }
  if (first.starts_with('-')) return std::nullopt;
  return CommandLine{Action::kRunFile, first, {words.begin() + 1, words.end()}};
}
