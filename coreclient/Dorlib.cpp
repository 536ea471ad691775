#include "coreclient/Dorlib.h"

#include <utility>

#include "coreclient/ProcedureCall.h"

namespace orvex::q {

QStatus Dorlib::Initialize() {
  if (StartCoreFramework()) StartClientInterfaces();
  return QStatus(nullptr);
}

bool Dorlib::LoadInterfaces() { return StartClientInterfaces(); }

QSession Dorlib::CreateSession() {
  if (!session_ && clientInterfacesStarted()) call(proc::Dorlib::CreateSession, &session_);
  return QSession(session_);
}

void Dorlib::ReleaseSession() {
  if (std::exchange(session_, nullptr)) call(proc::Dorlib::ReleaseSession);
}

}  // namespace orvex::q
