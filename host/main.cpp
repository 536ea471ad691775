// morvane-run stands for a host application: it starts the SDK, runs one script and shuts down.

#include <morvane/morvane.h>

#include <csignal>

#include "host/CommandLine.h"
#include "host/StopSignals.h"
#include "host/WindowLoop.h"
#include "platform/ktcore/Console.h"
#include "platform/ktcore/Context.h"
#include "platform/ktcore/ScopeGuard.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/FileDisp.h"

namespace {

using namespace KtCore;

enum ExitStatus { kSuccess = 0, kFailure = 1, kBadUsage = 2 };

ExitStatus report(const String& text, ExitStatus status) {
  Console::writeError(text + "\n");
  return status;
}

// A signal ends a plain run with the status of a process that it killed; a serving host, which
// waits for one, ends normally unless the signal stopped its script.
constexpr int kKilledBySignal = 128;

int evaluate(KtScript::Engine& engine, const String& text, const String& fileName,
             const CommandLine& command, const StopSignals& signals) {
  Array args;
  // Arguments are often paths, so a byte that is no part of a UTF-8 character is kept, as in the
  // names that the core answers.
  for (const std::string_view argument : command.args) args.push(String::fromNative(argument));
  ignoreCode(engine.getGlobalObject().putByName("args", args),
             "an engine that cannot take a global cannot run the script either");

  // A signal aborts the script, past its catches.
  const Context::Callback previous = Context::get().getCallback();
  Context::get().setCallback(
      [&signals, previous] { return signals.received() == 0 && (!previous || previous()); });
  const ScopeGuard restore([&] { Context::get().setCallback(previous); });
  // Not through RunScript: inside a host call, scripts may change one project only.
  const bool succeeded = engine.evaluate(text, nullptr, fileName);
  if (signals.received()) return kKilledBySignal + signals.received();
  if (succeeded) return kSuccess;
  return report(engine.getError().getFullText(), kFailure);
}

int run(const CommandLine& command) {
  String text = command.script;
  String fileName = "-e";
  if (command.action == CommandLine::Action::kRunFile) {
    fileName = String::fromNative(command.script);
    if (Error error; KtScript::FileDisp().readScript(fileName, text, error) != kOk) {
      return report("morvane-run: " + error.getFullText(), kBadUsage);
    }
  }

  const StopSignals signals;
  MVHandle* handle = InitializeSDK(nullptr, nullptr, 0);
  const ScopeGuard shutDown([&] {
    TerminateSDK(handle);
    Cleanup();
    Shutdown();
  });
  if (!handle) return report("morvane-run: the SDK could not be started", kFailure);
  const int status =
      evaluate(*KtScript::Engine::findEngine("MVEngine"), text, fileName, command, signals);
  if (status != kSuccess) return status;

  if (command.serves) {
    serve(signals);
    return kSuccess;
  }
  while (!signals.received() && serveWindows()) continue;
  return signals.received() ? kKilledBySignal + signals.received() : kSuccess;
}

}  // namespace

int main(int argc, char** argv) {
  // A write beyond the file-size limit then fails with EFBIG, which the store reports for the one
  // item, as it does a full disk.
  signal(SIGXFSZ, SIG_IGN);
  const std::optional<CommandLine> command = CommandLine::parse({argv + 1, argv + argc});
  if (!command) {
    Console::writeError(CommandLine::kUsage);
    return kBadUsage;
  }
  switch (command->action) {
    case CommandLine::Action::kShowHelp: Console::write(CommandLine::kUsage); return kSuccess;
    case CommandLine::Action::kShowVersion:
      Console::write("morvane-run " MORVANE_VERSION "\n");
      return kSuccess;
    default: return run(*command);
  }
}
