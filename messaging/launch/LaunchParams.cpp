/*
 * Names the ports that carry launch parameters and lets a starting process read its own from them.
 * readLaunchParams first probes the launcher's port, then waits on the port of its process id, and
 * last on the one its application shares. receiveOnPort does each wait and hands the text back
 * through its out parameter.
 */
#include "messaging/launch/LaunchParams.h"

#include <unistd.h>

#include "messaging/Clock.h"
#include "messaging/Specifier.h"
#include "messaging/transport/InterAppStream.h"
#include "messaging/wire/MessageGlobals.h"

namespace KtObjects {
namespace {

using Specifier = Parleyn::Specifier;

constexpr std::chrono::seconds kWaitOnOwnPort{12};
constexpr std::chrono::seconds kWaitOnCommonPort{200};

// The instance is cleared, so the instances of an application share these ports.
KoString portOfApplication(const KoString& specifier, const char* subTarget) {
  Specifier port(specifier);
  port.setInstance("");
  port.setSubTarget(subTarget);
  return port;
}

}  // namespace

KoString launchParamsSpecifier(const KoString& specifier) {
  return portOfApplication(specifier, SubTarget::kLaunchParams);
}

KoString hasLaunchParamsSpecifier(const KoString& specifier) {
  return portOfApplication(specifier, SubTarget::kHasLaunchParams);
}

KoString processSpecifier(const KoString& specifier, int32_t pid) {
  return concat(Specifier(specifier).getName(), '#', std::to_string(pid));
}

bool readLaunchParams(const KoString& ownSpecifier, KoString& parameters) {
  parameters = "";
  if (Specifier(ownSpecifier).empty()) return false;
  const auto stream = getSharedStream();
  if (!stream || stream->canOpen(hasLaunchParamsSpecifier(ownSpecifier))) return true;

  // The two limits add up to 12 + 200 = 212 seconds, less than the 300 that the launcher's
  // messages last.
  return receiveOnPort(processSpecifier(ownSpecifier, getpid()), parameters, kWaitOnOwnPort) ||
         receiveOnPort(launchParamsSpecifier(ownSpecifier), parameters, kWaitOnCommonPort);
}

bool receiveOnPort(const KoString& name, KoString& text, std::chrono::seconds limit) {
  InterAppStream stream(name);
  if (!stream.isOpen()) return true;

  // A flag marks success, not the text, since a launcher sends an empty body when the application
  // is to get no parameters.
  bool received = false;
  const auto takeFirst = [&](const Parleyn::Message& message) {
    if (received || ParleynData::MessageGlobals::get().refuses(message)) return;
    text = message.body;
    received = true;
  };
  return ParleynUtils::waitUntil([&] { return receiveMessages(stream, takeFirst) && received; },
                                 limit);
}

// Separators never give empty words: -a="b c" yields -a, b and c.
std::vector<KoString> splitLaunchParams(std::string_view parameters) {
  std::vector<KoString> words;
  while (!parameters.empty()) {
    const std::string_view word = parameters.substr(0, parameters.find_first_of(" =;\"':"));
    if (!word.empty()) words.emplace_back(word);
    // The last word has no separator after it, so the step of size + 1 is capped at what is left.
    parameters.remove_prefix(std::min(word.size() + 1, parameters.size()));
  }
  return words;
}

}  // namespace KtObjects
