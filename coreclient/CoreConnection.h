#pragma once

#include <morvane/broker.h>

#include "coreclient/Dorlib.h"

// One start-up's hold on the broker, the core and a session. It gives back exactly what it took,
// so several can be alive in a process and end in any order.
class CoreConnection {
 public:
  // Without `getProc` it starts a broker of its own. With one, `hostSession` may name a session of
  // a core that the host runs; otherwise the core is loaded and a session created.
  //
  // When the broker is unfit or the core's bundle cannot be loaded, there is no session. When the
  // core lacks a procedure it throws WZTException, and nothing is left behind.
  CoreConnection(KDXGetProcAddressProc getProc, QSessionRef hostSession);
  CoreConnection(const CoreConnection&) = delete;
  CoreConnection& operator=(const CoreConnection&) = delete;
  ~CoreConnection();

  const orvex::q::QSession& session() const { return session_; }

 private:
  enum class Broker { kNone, kAttached, kOwn };

  CoreConnection() = default;
  void connect(KDXGetProcAddressProc getProc, QSessionRef hostSession);

  Broker broker_ = Broker::kNone;
  bool usesCore_ = false;
  orvex::q::Dorlib library_;
  orvex::q::QSession session_;
};
