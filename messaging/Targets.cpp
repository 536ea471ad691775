/*
 * Answers questions about other applications from two sources: the connector, for paths, groups
 * and process IDs, and the ports, for what is running. isTargetRunning() tries the evidence that
 * needs no message first and probes the ports after that. Without a connector, the lookups that
 * depend on it answer empty or false.
 */
#include "messaging/Targets.h"

#include <algorithm>
#include <cstdlib>

#include "messaging/Clock.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/context/Ping.h"
#include "messaging/context/Setup.h"
#include "messaging/registry/ParleynConnector.h"
#include "messaging/transport/InterAppStream.h"
#include "platform/services/Processes.h"

namespace KtObjects {
namespace {

using Specifier = Parleyn::Specifier;

constexpr char kDefaultLocale[] = "en_us";
constexpr size_t kLongestLocale = 15;
constexpr int kSenderRetries = 10;

// The connector, once messaging has started.
ParleynConnector* contextConnector() {
  const ParleynContext* context = ParleynContext::current();
  return context ? context->getConnector() : nullptr;
}

// Finds out whether ports have an owner, by sending them a message that asks for nothing.
class Prober {
 public:
  Prober() {
    // During set-up the context is not even asked for. The sender then gets a makeshift name made
    // from the clock, and the serial number stays 0.
    if (ParleynContext* context = isSetupRunning() ? nullptr : ParleynContext::current()) {
      own_ = context->getOwnSpecifier();
      serial_ = context->nextSerialNumber();
    } else {
      own_ = concat("Unknown", ParleynUtils::currentMilliseconds());
    }
  }

  const KoString& own() const { return own_; }

  bool probe(const KoString& target, const char* type) const {
    if (target == own_) return true;
    const auto stream = getSharedStream();
    // A port that this process could open has no owner, so nobody would receive the message.
    if (!stream || stream->canOpen(target)) return false;

    Parleyn::Message message;
    message.target = target;
    message.type = type;
    message.serialNumber = serial_;
    message.sender = concat(own_, '#', type);
    // The sender should be a name that nobody owns. A taken one is replaced by one with a random
    // number, ten times at most, and then the last is used as it is.
    for (int i = 0; i < kSenderRetries && !stream->canOpen(message.sender); ++i) {
      message.sender = concat(own_, '_', static_cast<uint32_t>(random()), '#', type);
    }
    return sendMessage(*stream, message);
  }

 private:
  KoString own_;
  int32_t serial_ = 0;
};

bool wasLaunchedAndLives(const KoString& specifier) {
  ParleynConnector* connector = contextConnector();
  // GetProcessForPID answers 0, which is noErr, when a process with that ID exists.
  return connector && GetProcessForPID(connector->getProcessID(specifier)) == 0;
}

}  // namespace

KoString currentLocale() {
  const char* setting = std::getenv("LC_ALL");
  // An LC_ALL that is set but empty counts as unset.
  if (!setting || !*setting) setting = std::getenv("LANG");

  std::string_view locale = setting ? setting : "";
  // Drops the encoding and modifier: "de_DE.UTF-8@euro" becomes "de_DE", later "de_de", and
  // "C.UTF-8" becomes "C", which names no locale.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const bool isASCII = std::ranges::all_of(locale, [](uint8_t c) { return c < 0x80; });
  const bool namesNone = locale.empty() || locale == "C" || locale == "POSIX";
  if (namesNone || !isASCII || locale.size() > kLongestLocale) return kDefaultLocale;
  return KoString(locale).toLower();
}

KoString threadSpecifier(const KoString& specifier) {
  // The constructor lowers the case and empties a text over 255 long, so the result may be empty
  // for that too. An existing sub-target is replaced: "Editor#ping" gives "editor#thread".
  Specifier thread(specifier);
  if (!thread.empty()) thread.setSubTarget(SubTarget::kThread);
  return thread;
}

bool isTargetRunning(const KoString& specifier) {
  if (specifier.empty()) return false;
  const Prober prober;
  if (specifier == prober.own()) return true;

  // For "editor" the process and the port "editor#thread" are tried before "editor" itself. A
  // specifier with a sub-target means one port, so that alone is probed.
  const bool isApplication = Specifier(specifier).getSubTarget().empty();
  if (isApplication &&
      (wasLaunchedAndLives(specifier) || prober.probe(threadSpecifier(specifier), Ping::kType)))
    return true;
  return prober.probe(specifier, MessageType::kScript);
}

bool isTargetInstalled(const KoString& specifier) {
  return !specifier.empty() && !targetPath(specifier).empty();
}

KoString targetPath(const KoString& specifier) {
  // Asks the default connector directly, so paths, and with them isTargetInstalled, can be had
  // before there is a context.
  ParleynConnector* connector = ParleynConnector::getDefault();
  return connector ? connector->getPath(specifier) : KoString();
}

KoString targetGroup(const KoString& specifier) {
  ParleynConnector* connector = contextConnector();
  return connector ? connector->getGroup(specifier) : KoString();
}

bool registerTarget(const KoString& specifier, const KoString& path) {
  ParleynConnector* connector = contextConnector();
  return connector && connector->registerInstance(specifier, path);
}

bool unregisterTarget(const KoString& specifier) {
  ParleynConnector* connector = contextConnector();
  return connector && connector->unregisterInstance(specifier);
}

}  // namespace KtObjects
