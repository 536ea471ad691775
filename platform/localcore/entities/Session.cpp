#include "platform/localcore/entities/Session.h"

namespace localcore {

namespace {

// Kept alive by the references that acquire() handed out, which belong to their receivers: the
// core holds none of its own.
Session* shared = nullptr;
int users = 0;

}  // namespace

Session::~Session() {
  if (shared == this) {
    shared = nullptr;
    users = 0;
  }
  catalog_->close();
}

Ref<Session> Session::acquire() {
  if (!shared) shared = new Session;
  ++users;
  return Ref(shared);
}

void Session::releaseOne() {
  if (users == 0) return;
  const Ref session(shared);
  session->release();
  if (--users == 0) endAll();
}

void Session::endAll() {
  users = 0;
  if (Session* const session = std::exchange(shared, nullptr)) session->catalog().close();
}

Session& Session::current() {
  if (!shared) fail(StatusCode::kRequestError, "There is no session");
  return *shared;
}

}  // namespace localcore
