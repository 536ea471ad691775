#pragma once

namespace KtCore {

// Holds the library's one global lock for a scope. A thread may take it again.
class Lock {
 public:
  Lock();
  ~Lock();
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
};

}  // namespace KtCore
