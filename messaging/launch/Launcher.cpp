/*
 * Starts applications and gets their parameters across. Parleyn::launch decides whether a target
 * can and need be started, queues its parameters for the application's port and passes the start
 * to the connector. launchApplication opens the program itself, with a PendingLaunch that queues
 * further messages and takes them back if nothing starts. Both depend on the main endpoint's
 * queue, where the messages wait for the new process.
 */
#include "messaging/launch/Launcher.h"

#include <algorithm>
#include <array>
#include <optional>

#include "messaging/Targets.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/context/ParleynThread.h"
#include "messaging/launch/LaunchParams.h"
#include "messaging/launch/PendingLaunch.h"
#include "messaging/registry/ParleynConnector.h"
#include "platform/services/LaunchServices.h"

namespace KtObjects {
namespace {

using Specifier = Parleyn::Specifier;

constexpr int kLongestParameters = 65'536;

// A setting: applications that cannot take launch parameters.
constexpr std::array<std::string_view, 0> kTargetsWithoutParameters{};

// An instance counts as installed if the application without an instance is.
bool hasExecutable(Specifier target) {
  if (isTargetInstalled(target)) return true;
  target.setInstance("");
  return isTargetInstalled(target);
}

// For target T with instance two and parameters -x, the line is: -specifier T -nostartupscreen
// -instance two -x
KoString makeCommandLine(const Specifier& target, const KoString& parameters) {
  KoString line =
      concat(LaunchOption::kSpecifier, ' ', target, ' ', LaunchOption::kNoStartupScreen);
  if (const KoString instance = target.getInstance(); !instance.empty())
    line += concat(' ', LaunchOption::kInstance, ' ', instance);
  if (!parameters.empty()) line += concat(' ', parameters);
  return line;
}

bool wantsParameters(const Specifier& target, std::string_view parameters) {
  return parameters.find(LaunchOption::kNoParameters) == std::string_view::npos &&
         std::ranges::count(kTargetsWithoutParameters, target.view()) == 0;
}

bool openAddress(const KoString& address, const Parleyn* main) {
  const CFRef text =
      makeCFString(concat(address, "?sender=", main ? main->getName() : KoString()).view());
  return LSOpenCFURLRef(
             CFRef(CFURLCreateWithString(kCFAllocatorDefault, text.get(), nullptr)).get()) == 0;
}

bool openProgram(const KoString& path, bool background, pid_t& pid) {
  const CFRef url(CFURLCreateWithFileSystemPath(
      kCFAllocatorDefault, makeCFString(path.view()).get(), kCFURLPOSIXPathStyle, false));
  return LSOpenApplication(url.get(), background ? kLSLaunchDontSwitch : kLSLaunchDefaults, &pid) ==
         0;
}

}  // namespace

bool Parleyn::launch(const KoString& specifier, const KoString& parameters, bool background,
                     ParleynContext* context) {
  Parleyn* main = getMainEndpoint(context);
  if (!main || parameters.length() > kLongestParameters) return false;
  context = main->getContext();

  Specifier target(specifier, true);
  if (target.empty() || context->findEndpoint(target)) return false;
  target.setSubTarget("");
  // A target that already runs is a success, but these parameters are not sent to it.
  if (isTargetRunning(target)) return true;
  if (!hasExecutable(target)) return false;

  KoString commandLine = makeCommandLine(target, parameters);
  const KoString row = launchRowName(target);
  context->getThread().setRow(row, commandLine);
  context->getThread().setRowTimeout(row, PendingLaunch::kTimeout);
  // The row above keeps the full command line; only what is sent becomes empty. The message still
  // goes out, since a process that waits for parameters needs an answer to stop waiting.
  if (!wantsParameters(target, parameters)) commandLine = "";

  Message message = PendingLaunch::makeMessage(*main, launchParamsSpecifier(target), commandLine);
  // Read before the move, as the number is needed to take the message back if the start fails.
  const int32_t serial = message.serialNumber;
  main->enqueue(std::move(message));
  if (context->getConnector()->launch(target, commandLine, !background)) return true;

  main->discardQueued(serial);
  context->getThread().setRow(row, "");
  return false;
}

bool launchApplication(const KoString& specifier, const KoString& executable,
                       const KoString& parameters, bool background, int32_t* pid) {
  if (pid) *pid = 0;
  if (executable.empty()) return false;
  Parleyn* main = Parleyn::getMainEndpoint();
  if (executable.view().starts_with("https://")) return openAddress(executable, main);

  std::optional<PendingLaunch> pending;
  // Built before the program starts, because the constructor takes the port that the new process
  // looks for. If it came later, the process could find that port free and go on without
  // parameters.
  if (main && !parameters.empty()) pending.emplace(*main, specifier, parameters);

  pid_t started = 0;
  if (!openProgram(executable, background, started)) {
    if (pending) pending->failed();
    return false;
  }
  // Only now is the process id known, which names the last port.
  if (pending) pending->started(started);
  if (pid) *pid = started;
  return true;
}

}  // namespace KtObjects
