#include "platform/localcore/entities/Session.h"

namespace localcore {

namespace {

// Kept alive by the reference of each user.
Session* shared = nullptr;
int users = 0;

}  // namespace

Ref<Session> Session::acquire() {
  if (!shared) shared = new Session;
  ++users;
  return Ref(shared);
}

void Session::releaseOne() {
  if (users == 0) return;
  Session* const session = shared;
  if (--users == 0) std::exchange(shared, nullptr)->catalog().close();
  session->release();
}

void Session::releaseAll() {
  while (users > 0) releaseOne();
}

Session& Session::current() {
  if (!shared) fail(StatusCode::kRequestError, "There is no session");
  return *shared;
}

}  // namespace localcore
