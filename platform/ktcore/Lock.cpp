#include "platform/ktcore/Lock.h"

#include <mutex>

namespace KtCore {
namespace {

std::recursive_mutex globalMutex;

}  // namespace

Lock::Lock() { globalMutex.lock(); }

Lock::~Lock() { globalMutex.unlock(); }

}  // namespace KtCore
