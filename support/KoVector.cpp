#include "support/KoVector.h"

#include <algorithm>

namespace KtObjects {

KoVectorBase& KoVectorBase::operator=(const KoVectorBase& other) {
  if (this == &other) return *this;
  count_ = 0;
  for (int i = 0; i < other.count_; ++i) append(other[i]);
  return *this;
}

KoVectorBase& KoVectorBase::append(void* item) {
  if (count_ == capacity_) {
    Buffer<void*> larger(allocArray<void*>(capacity_ + kGrowthStep));
    std::copy_n(items_.get(), count_, larger.get());
    items_ = std::move(larger);
    capacity_ += kGrowthStep;
  }
  items_[count_++] = item;
  return *this;
}

int KoVectorBase::remove(const void* item) {
  void** first = items_.get();
  removeAt(std::find(first, first + count_, item) - first);
  return count_;
}

void* KoVectorBase::removeAt(int index) {
  if (index < 0 || index >= count_) return nullptr;
  void* item = items_[index];
  std::shift_left(items_.get() + index, items_.get() + count_--, 1);
  return item;
}

}  // namespace KtObjects
