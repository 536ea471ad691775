/*
 * Holds one process-wide lock for the life of a Call and runs the queued actions when it ends.
 */
#include "platform/localcore/base/Call.h"
#include "platform/lifetime/Forever.h"

#include <mutex>
#include <utility>
#include <vector>

namespace localcore {

namespace {

using Actions = std::vector<std::function<void()>>;

struct State {
  std::mutex mutex;
  Actions atEnd;
  Actions afterwards;
};

// Never destroyed: handles may be released during the exit of the process.
State& state() {
  static lifetime::Forever<State> instance;
  return *instance;
}

}  // namespace

Call::Call() { state().mutex.lock(); }

Call::~Call() {
  for (const auto& action : std::exchange(state().atEnd, {})) action();
  // Taken after the `atEnd` actions, so these may still queue some, but before unlocking, when
  // another thread could start adding its own. The mutex is not recursive, so actions that call
  // procedures must wait for the unlock.
  const Actions afterwards = std::exchange(state().afterwards, {});
  state().mutex.unlock();
  for (const auto& action : afterwards) action();
}

void Call::atEnd(std::function<void()> action) { state().atEnd.push_back(std::move(action)); }

void Call::afterwards(std::function<void()> action) {
  state().afterwards.push_back(std::move(action));
}

}  // namespace localcore
