// Where an element is, and how large it would like to be.

#include "ui/core/Factory.h"
#include "ui/core/Scaling.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/geometry/Bounds.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/geometry/Point.h"

namespace Wexel {

Variant ElementBase::composeBounds() {
  const Ref location = getStoredValue(PropertyID::kLocation).as<Point>();
  const Ref size = getStoredValue(PropertyID::kSize).as<Dimension>();
  if (!location || !size) return {};

  Rect bounds(0, 0, size->width(), size->height());
  bounds.moveTo(location->x(), location->y());
  return makeRef<Bounds>(Variant(bounds));
}

Rect ElementBase::getBoundsFromProperties() {
  if (const Ref bounds = getStoredValue(PropertyID::kBounds).as<Bounds>()) return bounds->getRect();
  const Ref size = getProperty(PropertyID::kPreferredSize).as<Dimension>();
  return size ? Rect(0, 0, size->width(), size->height()) : Rect();
}

Rect ElementBase::getScreenBounds() {
  try {
    if (UIWidget* widget = getWidget()) return widget->getWindowBounds();
  } catch (const RuntimeError& error) {
    if (error.getCode() != kNotSupported) throw;
  }

  Rect bounds = getBoundsFromProperties();
  if (!parent_) bounds.moveTo(0, 0);
  for (Ref ancestor = parent_; ancestor && ancestor->parent_; ancestor = ancestor->parent_) {
    const Rect outer = ancestor->getBoundsFromProperties();
    bounds.moveTo(bounds.left + outer.left, bounds.top + outer.top);
  }
  return bounds;
}

Size ElementBase::getPreferredSize() {
  UIWidget* widget = getWidget();
  return unscaleSize(widget ? widget->getPreferredSize()
                            : Factory::require().getFrameworkInfo().getPreferredSize(*this));
}

Size ElementBase::getFrameSize(Size contentSize) { return contentSize; }

Insets ElementBase::getInsets() {
  UIWidget* widget = getWidget();
  return widget ? unscaleMargins(widget->getInsets()) : Insets{};
}

// Some widgets are placed relative to the window, and so have to follow a container that moved.
Code ElementBase::repushChildBounds() {
  return forEachChild([](ElementBase& child) {
    const bool hasBoundsObject = child.hasCreationFlag(CreationFlag::kBoundsObject);
    child.pushProperty(hasBoundsObject ? PropertyID::kBounds : PropertyID::kLocation);
    return child.isContainer() ? child.repushChildBounds() : kOk;
  });
}

}  // namespace Wexel
