// How a panel tells whether a script was written for the old coordinates, in which a child's
// position included the panel's frame.

#include <algorithm>

#include "ui/core/Scaling.h"
#include "ui/core/window/WindowElement.h"
#include "ui/elements/panels/PanelElement.h"

namespace Wexel {
namespace {

constexpr const char* kSwitchName = "wl1PanelCoordinates";

// An old script left room for the frame's title above its first child and next to none below its
// last one.
constexpr double kLeastTitleRoom = 15;
constexpr double kUsualTitleRoom = 20;
constexpr double kMostRoomBelow = 5;

constexpr double kBelowEveryChild = 1 << 30;

Variant readOwnSwitch(ElementBase& element) {
  Variant value;
  const Variant properties = element.getProperty(PropertyID::kCreationProperties);
  if (LiveObject* object = properties.getLiveObject())
    ignoreCode(object->getByName(kSwitchName, value), "a switch that cannot be read is not set");
  return value;
}

}  // namespace

// With the switch on, the panel's or else its window's creation properties may settle the matter.
void PanelElement::readPanelCoordinatesFlag() {
  coordinatesCompatibility_ = WindowElement::getCompatibilityFlag(kSwitchName);
  if (!coordinatesCompatibility_) return;

  Variant choice = readOwnSwitch(*this);
  if (WindowElement* window = getWindow(); window && !choice.isDefined())
    choice = readOwnSwitch(*window);
  if (choice.isDefined())
    panelCoordinates_ = choice.getBool() ? Coordinates::kOld : Coordinates::kCurrent;
}

bool PanelElement::usesOldPanelCoordinates() {
  if (coordinatesCompatibility_ && panelCoordinates_ == Coordinates::kUndecided &&
      isPropertyDefined(PropertyID::kSize) && detectOldPanelCoordinates()) {
    panelCoordinates_ = Coordinates::kOld;
  }
  return panelCoordinates_ == Coordinates::kOld;
}

bool PanelElement::detectOldPanelCoordinates() {
  UIWidget* widget = getWidget();
  if (frameSizeRequested_ || !hasChildren() || !widget) return false;

  double top = kBelowEveryChild;
  double bottom = -1;
  for (const Ref<ElementBase>& child : getChildren()) {
    if (!child->isPropertyDefined(PropertyID::kBounds)) continue;
    const Rect bounds = child->getBoundsFromProperties();
    top = std::min(top, bounds.top);
    bottom = std::max(bottom, bounds.bottom);
  }

  const double height = unscaleSize(widget->getPreferredSize()).height;
  const double roomBelow = height - saturate(bottom);
  const bool isCentered = roomBelow == top;
  if (height == 0 || top < kLeastTitleRoom || isCentered) return false;
  return roomBelow <= 0 || (top >= kUsualTitleRoom && roomBelow <= kMostRoomBelow);
}

}  // namespace Wexel
