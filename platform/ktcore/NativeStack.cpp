#include "platform/ktcore/NativeStack.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>

namespace KtCore {
namespace {

// Room for whatever a member does after the last check, such as opening a window.
constexpr size_t kReserve = 1024 * 1024;

struct Limits {
  uintptr_t lowest = 0;
  size_t reserve = 0;
};

Limits findLimits() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return {};
  void* lowest = nullptr;
  size_t size = 0;
  pthread_attr_getstack(&attributes, &lowest, &size);
  pthread_attr_destroy(&attributes);
  return {reinterpret_cast<uintptr_t>(lowest), std::min(kReserve, size / 4)};
}

}  // namespace

bool isNativeStackExhausted(bool isReportingError) {
  thread_local const Limits limits = findLimits();
  const size_t reserve = isReportingError ? limits.reserve / 2 : limits.reserve;
  return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < limits.lowest + reserve;
}

}  // namespace KtCore
