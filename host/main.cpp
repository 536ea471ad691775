// morvane-run stands for a host application: it starts the SDK, runs one script and shuts down.

#include <morvane/morvane.h>

#include "host/CommandLine.h"
#include "host/Server.h"
#include "host/WindowLoop.h"
#include "platform/ktcore/Console.h"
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

ExitStatus evaluate(KtScript::Engine& engine, const String& text, const String& fileName,
                    const CommandLine& command) {
  Array args;
  for (const std::string_view argument : command.args) args.push(String(argument));
  engine.getGlobalObject().putByName("args", args);

  // Not through RunScript: inside a host call, scripts may change one project only.
  if (engine.evaluate(text, nullptr, fileName)) return kSuccess;
  return report(engine.getError().getFullText(), kFailure);
}

ExitStatus run(const CommandLine& command) {
  String text = command.script;
  String fileName = "-e";
  if (command.action == CommandLine::Action::kRunFile) {
    fileName = command.script;
    if (Error error; KtScript::FileDisp().readScript(fileName, text, error) != kOk) {
      return report("morvane-run: " + error.getFullText(), kBadUsage);
    }
  }

  std::optional<Server> server;
  if (command.serves) server.emplace();

  MVHandle* handle = InitializeSDK(nullptr, nullptr, 0);
  const ScopeGuard shutDown([&] {
    TerminateSDK(handle);
    Cleanup();
    Shutdown();
  });
  if (!handle) return report("morvane-run: the SDK could not be started", kFailure);
  const ExitStatus status =
      evaluate(*KtScript::Engine::findEngine("MVEngine"), text, fileName, command);
  if (status != kSuccess) return status;

  if (server) {
    server->run();
  } else {
    while (serveWindows()) continue;
  }
  return kSuccess;
}

}  // namespace

int main(int argc, char** argv) {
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
