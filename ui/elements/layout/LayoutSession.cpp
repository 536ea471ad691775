/*
 * Keeps a memory, shared by nested passes, of the containers that were stretched. Constructor and
 * destructor count the open sessions in depth_, and the memory is emptied when the count returns
 * to zero.
 */
#include "ui/elements/layout/LayoutSession.h"

#include "ui/core/Values.h"
#include "ui/core/geometry/Dimension.h"

namespace Wexel {
namespace {

std::optional<Size> sizeOf(ElementBase& container) {
  const Ref size = container.getProperty(PropertyID::kSize).as<Dimension>();
  if (!size) return std::nullopt;
  return size->getSize();
}

}  // namespace

int32_t LayoutSession::depth_ = 0;
std::map<const ElementBase*, LayoutSession::Arranged> LayoutSession::arranged_;

LayoutSession::LayoutSession() { ++depth_; }

LayoutSession::~LayoutSession() {
  if (--depth_ == 0) arranged_.clear();
}

bool LayoutSession::isStretchedInPlace(ElementBase& container) {
  const auto found = arranged_.find(&container);
  if (found == arranged_.end() || found->second.scriptCalls != scriptCallCount()) return false;
  // A container without a size yields no value here, which equals no noted size, so it counts as
  // not stretched in place.
  return sizeOf(container) == found->second.size;
}

void LayoutSession::forget(ElementBase& container) { arranged_.erase(&container); }

void LayoutSession::noteStretched(ElementBase& container) {
  if (const auto size = sizeOf(container)) {
    arranged_[&container] = {&container, *size, scriptCallCount()};
  }
}

}  // namespace Wexel
