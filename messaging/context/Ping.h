#pragma once

// The asking side of the ping protocol, by which message threads answer questions about their
// application even while it is busy. Callable from any thread.

#include "messaging/Message.h"
#include "messaging/transport/BaseInterAppStream.h"

namespace KtObjects {

namespace Ping {
constexpr char kType[] = "ping";

// The header of a question, and of its answer too.
constexpr char kRequest[] = "ECHO_REQUEST";
constexpr char kResponse[] = "ECHO_RESPONSE";

// Questions.
constexpr char kStatus[] = "STATUS";
constexpr char kLaunched[] = "LAUNCHED";
constexpr char kDiagnostics[] = "DIAGNOSTICS";
constexpr char kInfo[] = "INFO";
constexpr char kLaunchParams[] = "LAUNCHPARAMS";
constexpr char kSetupTime[] = "SETUPTIME";
constexpr char kForwardMessages[] = "FWDMESSAGES";
constexpr char kForwardLogs[] = "FWDLOGS";
constexpr char kForwardErrors[] = "FWDERRORS";

// Answers.
constexpr char kIdle[] = "IDLE";
constexpr char kPumping[] = "PUMPING";
constexpr char kBusy[] = "BUSY";
constexpr char kSeeBody[] = "SEE BODY";
constexpr char kUndefined[] = "UNDEFINED";

// What stands for an answer that did not come.
constexpr char kNotRunning[] = "ISNOTRUNNING";
constexpr char kNotInstalled[] = "ISNOTINSTALLED";
constexpr char kUnwritable[] = "MSGTOSTRINGERROR";
constexpr char kNotAwaited[] = "NOERROR";
constexpr char kTimeout[] = "Timeout";
constexpr char kInvalidSpecifier[] = "INVALIDSPEC";
constexpr char kNoStream[] = "NOINTERAPPSTREAM";

// As a target: every registered application, one after the other.
constexpr char kEveryTarget[] = "allRunningApps";
}  // namespace Ping

// Answers what the last target said. `count` receives the number of targets that were reached.
KoString pingTargets(const KoString& target, bool request, const KoString& question, int32_t serial,
                     int32_t seconds, const KoString& body, int* count = nullptr);

// Sends a ping and waits, as long as its time-out says, for the answer of its target. Pings to one
// target take turns, because an answer does not tell which question it belongs to.
KoString pingAndWait(const Parleyn::Message& ping, BaseInterAppStream& stream);

KoString statusOf(const KoString& specifier);

// False for the three forwarding questions, and true for every other name.
bool isForwardName(std::string_view name);

// The row under which a launcher keeps the command line of a target that has yet to start.
KoString launchRowName(const KoString& target);

}  // namespace KtObjects
