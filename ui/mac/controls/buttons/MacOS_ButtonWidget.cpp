#include "ui/mac/controls/buttons/MacOS_ButtonWidget.h"

#include <algorithm>

#include "platform/carbon/StandardControls.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {
namespace {

constexpr Size kMinimumSize = {28, 20};
constexpr int32_t kLeastPreferredWidth = 80;

// How much of the theme's room around a button its neighbours may use.
constexpr int32_t kInsetOverlap = 2;

}  // namespace

MacOS_ButtonWidget::MacOS_ButtonWidget(ElementBase& element) : MacOS_HIViewWidget(element) {
  if (!MacOS_usesNativeLook(element)) throw RuntimeError(kInternalError);
  ControlRef control = nullptr;
  checkOSStatus(CreatePushButtonControl(nullptr, &control));
  attachControl(control, true);
  installActionProc();
  createGState(*this).applyDefaultFont();
}

WidgetInterface* MacOS_ButtonWidget::getInterface(WidgetInterfaceId id) {
  if (id == UIWidgetButtonInterface::kID) return static_cast<UIWidgetButtonInterface*>(this);
  return MacOS_HIViewWidget::getInterface(id);
}

Size MacOS_ButtonWidget::getMinimumSize() {
  HISize minimum;
  if (HIViewGetSizeConstraints(getControl(), &minimum, nullptr) != noErr) return kMinimumSize;
  return toWholeSize(kMinimumSize.width, minimum.height);
}

Size MacOS_ButtonWidget::getPreferredSize() {
  const Size size = MacOS_HIViewWidget::getPreferredSize();
  return {std::max(size.width, kLeastPreferredWidth), size.height};
}

Insets MacOS_ButtonWidget::getInsets() {
  const auto [left, top, right, bottom] = MacOS_getThemeButtonInsets(kThemePushButton);
  return {left - kInsetOverlap, top - kInsetOverlap, right - kInsetOverlap, bottom - kInsetOverlap};
}

void MacOS_ButtonWidget::setDefault(bool isDefault) {
  isDefault_ = isDefault;
  handleEventFor(getElement(), [&] {
    checkOSStatus(SetControlData(getControl(), kControlEntireControl, kControlPushButtonDefaultTag,
                                 sizeof isDefault, &isDefault));
    if (isDefault) setFocus(true);
    return noErr;
  });
}

// A click without a handler climbs to the window, which closes for its default or cancel button.
OSStatus MacOS_ButtonWidget::handleHit(CarbonUIEvent& event, ControlPartCode) {
  return callHandler("onClick") == kOk ? noErr : event.callNextHandler();
}

}  // namespace Wexel
