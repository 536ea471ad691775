#include "platform/ktcore/Refcountable.h"

namespace KtCore {

Refcountable::~Refcountable() = default;

void Refcountable::release() {
  if (count_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  count_.store(kWhileDestroyed, std::memory_order_relaxed);
  delete this;
}

}  // namespace KtCore
