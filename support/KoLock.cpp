#include "support/KoLock.h"

#include <mutex>

namespace KtObjects {
namespace {

std::mutex attributeMutex;
pthread_mutexattr_t attribute;
int attributeUses = 0;

}  // namespace

KoLock::KoLock() {
  initAttributes();
  pthread_mutex_init(&mutex_, &attribute);
}

KoLock::~KoLock() {
  pthread_mutex_destroy(&mutex_);
  releaseAttributes();
}

bool KoLock::initAttributes() {
  std::lock_guard lock(attributeMutex);
  if (attributeUses++ > 0) return false;
  pthread_mutexattr_init(&attribute);
  pthread_mutexattr_settype(&attribute, PTHREAD_MUTEX_RECURSIVE);
  return true;
}

bool KoLock::releaseAttributes() {
  std::lock_guard lock(attributeMutex);
  if (--attributeUses > 0) return false;
  pthread_mutexattr_destroy(&attribute);
  return true;
}

}  // namespace KtObjects
