#include "support/Thread.h"

#include <ctime>
#include <system_error>
#include <thread>

#include "platform/locking/Mutex.h"

namespace KtObjects {

struct ThreadData : KoHeap {
  enum class Gate { kClosed, kOpen, kCancelled };

  // Only the first decision counts. Answers the one that holds.
  Gate decide(Gate decision) {
    locking::MutexLock lock(mutex);
    if (gate == Gate::kClosed) gate = decision;
    decided.notify_all();
    return gate;
  }

  Gate awaitDecision() {
    locking::MutexLock lock(mutex);
    lock.wait(decided, [this]() REQUIRES(mutex) { return gate != Gate::kClosed; });
    return gate;
  }

  locking::Mutex mutex;
  std::condition_variable decided;
  Gate gate GUARDED_BY(mutex) = Gate::kClosed;
  std::thread thread;
};

using Gate = ThreadData::Gate;

int sleepMilliseconds(uint32_t milliseconds) {
  const timespec time{.tv_sec = milliseconds / 1000, .tv_nsec = milliseconds % 1000 * 1'000'000L};
  return nanosleep(&time, nullptr);
}

Thread::Thread() : data_(std::make_unique<ThreadData>()) {
  try {
    data_->thread = std::thread([this, &data = *data_] {
      if (data.awaitDecision() == Gate::kOpen) entry();
    });
  } catch (const std::system_error&) {
    error_ = kNotCreated;
  }
}

Thread::~Thread() {
  if (!data_->thread.joinable()) return;
  if (data_->decide(Gate::kCancelled) == Gate::kCancelled) {
    data_->thread.join();
  } else {
    data_->thread.detach();
  }
}

int32_t Thread::start() {
  if (const int32_t error = error_) return error;
  return data_->decide(Gate::kOpen) == Gate::kOpen ? 0 : kNotCreated;
}

bool Thread::stop() {
  ObjectLock lock(*this);
  data_->decide(Gate::kCancelled);
  return true;
}

bool Thread::join() {
  if (data_->thread.joinable()) data_->thread.join();
  return true;
}

void Thread::entry() {
  running_ = true;
  try {
    onStart();
    run();
  } catch (const std::bad_alloc&) {
    error_ = kOutOfMemory;
  } catch (...) {
    error_ = kException;
  }
  running_ = false;
  onExit();
}

}  // namespace KtObjects
