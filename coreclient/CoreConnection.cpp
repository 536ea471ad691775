#include "coreclient/CoreConnection.h"

#include "coreclient/BrokerClient.h"
#include "coreclient/BrokerErrors.h"
#include "coreclient/CoreLoader.h"

using orvex::q::Dorlib;
using orvex::q::QSession;

// Delegating makes the destructor run when this throws.
CoreConnection::CoreConnection(KDXGetProcAddressProc getProc, QSessionRef hostSession)
    : CoreConnection() {
  try {
    connect(getProc, hostSession);
  } catch (const KDX_T_NMT::CKDXError&) {
    // It holds an object of the broker, which may be about to stop.
    throw WZTException("couldn't construct Dorlib");
  }
}

CoreConnection::~CoreConnection() {
  session_ = QSession();
  library_.ReleaseSession();
  if (usesCore_) ReleaseCoreFramework();
  if (broker_ == Broker::kOwn) KDX_T_NMT::StopBrokerClient();
  if (broker_ == Broker::kAttached) KDX_T_NMT::DetachBrokerClient();
}

void CoreConnection::connect(KDXGetProcAddressProc getProc, QSessionRef hostSession) {
  if (getProc) {
    if (!KDX_T_NMT::AttachBrokerClient(getProc)) return;
    broker_ = Broker::kAttached;
  } else {
    getProc = KDX_T_NMT::StartBrokerClient(0, 0, 0);
    if (!getProc) return;
    broker_ = Broker::kOwn;
  }

  if (broker_ == Broker::kAttached && hostSession) {
    Dorlib::LoadInterfaces();
    // A reference of another kind is no session: the library then makes its own, as without one.
    if (orvex::q::IsNullOrKind(hostSession)) {
      session_ = QSession(hostSession);
      return;
    }
  }

  const bool coreStarted = AcquireCoreFramework(getProc);
  usesCore_ = true;
  if (!coreStarted) return;
  Dorlib::Initialize();
  session_ = library_.CreateSession();
}
