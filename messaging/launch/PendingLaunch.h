#pragma once

#include <memory>
#include <vector>

#include "messaging/MsgHandler.h"
#include "messaging/transport/InterAppStream.h"

namespace KtObjects {

// The messages that wait in the main endpoint's outbound queue for a program that is starting: its
// parameters, for each port it may listen on, and a script of comments whose acknowledgement shows
// that it is up. Handlers on the endpoint withdraw them all when that comes, or never will.
class PendingLaunch {
 public:
  // Queues what does not depend on the process id, and takes the port "#haslaunchparams".
  PendingLaunch(Parleyn& main, const KoString& specifier, const KoString& parameters);

  void started(int32_t pid);
  void failed();

  // A message with the launch parameters, for the given port.
  static Parleyn::Message makeMessage(const Parleyn& main, const KoString& port,
                                      const KoString& parameters);

  // How long a launch may take, in seconds.
  static constexpr int32_t kTimeout = 300;

 private:
  void watch(int32_t serial, std::unique_ptr<InterAppStream> port);

  Parleyn& main_;
  const KoString specifier_;
  Parleyn::Message toProcess_;
  std::vector<int32_t> serials_;
};

}  // namespace KtObjects
