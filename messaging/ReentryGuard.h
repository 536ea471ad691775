#pragma once

#include <utility>

namespace KtObjects {

// Sets a thread's flag for a scope, and tells whether it was set already.
class ReentryGuard {
 public:
  explicit ReentryGuard(bool& inside) : inside_(inside), reentered_(std::exchange(inside, true)) {}
  ~ReentryGuard() { inside_ = reentered_; }
  ReentryGuard(const ReentryGuard&) = delete;
  ReentryGuard& operator=(const ReentryGuard&) = delete;

  bool reentered() const { return reentered_; }

 private:
  bool& inside_;
  const bool reentered_;
};

}  // namespace KtObjects
