// The geometry, focus, state and texts of a view's widget.

#include "platform/carbon/Windows.h"
#include "platform/corefoundation/CFPreferences.h"
#include "ui/core/Factory.h"
#include "ui/core/Text.h"
#include "ui/core/window/WindowElement.h"
#include "ui/mac/containers/drawing/MacOS_UIFont.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {
namespace {

// Whether Tab reaches every control, and not only text fields and lists.
bool hasFullKeyboardAccess() {
  constexpr CFIndex kAllControls = 2;
  // Rereads the preferences, so that a change made while the program runs is noticed.
  CFPreferencesAppSynchronize();
  const std::optional<CFIndex> mode = CFPreferencesGetAppIntegerValue("AppleKeyboardUIMode");
  // A missing setting counts as full access. Otherwise only the one bit matters: 3 contains it and
  // 1 doesn't.
  return !mode || (*mode & kAllControls) != 0;
}

}  // namespace

// Empty if the view can't state its constraints, which lets callers tell that apart from a minimum
// of zero.
std::optional<Size> MacOS_HIViewWidget::getConstrainedMinimum() const {
  HISize minimum;
  if (HIViewGetSizeConstraints(control_, &minimum, nullptr) != noErr) return std::nullopt;
  return toWholeSize(minimum.width, minimum.height);
}

Size MacOS_HIViewWidget::getMinimumSize() {
  return getElement().isContainer() ? Size() : getConstrainedMinimum().value_or(Size());
}

// Asks the view's constraints first, then the control's best rectangle, and last the framework's
// own figures.
Size MacOS_HIViewWidget::getPreferredSize() {
  if (const std::optional<Size> minimum = getConstrainedMinimum()) return *minimum;
  if (QDRect best; GetBestControlRect(control_, &best, nullptr) == noErr) {
    const Size size{best.right - best.left, best.bottom - best.top};
    // A zero in either direction is no usable answer, so 0 by 20 falls through to the framework's
    // size.
    if (size.width != 0 && size.height != 0) return size;
  }
  return Factory::require().getFrameworkInfo().getPreferredSize(getElement());
}

// Room for the focus ring, one less than the theme's outset: an outset of 4 gives 3 on each side.
// Elements that don't take the focus need none.
Insets MacOS_HIViewWidget::getInsets() {
  if (!getElement().hasCreationFlag(CreationFlag::kTakesFocus)) return {};
  const int32_t ring = MacOS_getThemeMetric(kThemeMetricFocusRectOutset) - 1;
  return {ring, ring, ring, ring};
}

Rect MacOS_HIViewWidget::getWindowBounds() {
  return MacOS_fromCGRect(MacOS_getBoundsInContent(control_));
}

// Returns only the origin, the offset between the element's coordinates and those of the control's
// frame. It is zero with compositing, without a parent and directly in the window. A parent of
// another kind is measured by the superview of its native handle.
HIPoint MacOS_HIViewWidget::getBoundsInSuperview() {
  UIWidget* parent = getParentWidget();
  if (composited_ || !parent || getParentElement() == getWindowElement()) return {};
  auto* view = dynamic_cast<MacOS_HIViewWidget*>(parent);
  HIRect bounds;
  HIViewGetBounds(view ? view->getContentView()
                       : HIViewGetSuperview(static_cast<HIViewRef>(parent->getNativeHandle())),
                  &bounds);
  return bounds.origin;
}

Rect MacOS_HIViewWidget::nonCompositedFrameRect(const Rect& bounds) {
  const HIPoint origin = getBoundsInSuperview();
  return movedBy(bounds, origin.x, origin.y);
}

// The reverse of nonCompositedFrameRect. With an origin of 30, an element at left 10 has its frame
// at 40, and taking 30 off again gives 10. Both have to use the same origin, or bounds would drift
// each time they are read and set.
Rect MacOS_HIViewWidget::getBounds() {
  HIRect frame;
  checkOSStatus(HIViewGetFrame(control_, &frame));
  const HIPoint origin = getBoundsInSuperview();
  const Rect bounds = movedBy(MacOS_fromCGRect(frame), -origin.x, -origin.y);
  setCachedBounds(bounds);
  return bounds;
}

// The tracking area has no shape of its own, so it follows the frame.
void MacOS_HIViewWidget::setBounds(const Rect& bounds) {
  // With compositing a frame is already relative to its superview and needs no offset.
  if (composited_) {
    const HIRect frame = MacOS_toHIRect(bounds);
    return checkOSStatus(HIViewSetFrame(control_, &frame));
  }
  const Rect frame = nonCompositedFrameRect(bounds);
  MoveControl(control_, MacOS_toCoordinate(frame.left), MacOS_toCoordinate(frame.top));
  SizeControl(control_, MacOS_toCoordinate(frame.width()), MacOS_toCoordinate(frame.height()));
}

// Without full keyboard access only text fields and list boxes take the focus, as is usual on the
// platform.
bool MacOS_HIViewWidget::canTakeFocus() {
  if (!UIWidget::canTakeFocus()) return false;
  return hasFullKeyboardAccess() || getElement().hasTag(ElementTag::kEditText) ||
         getElement().hasTag(ElementTag::kListBox);
}

// Asks the control itself, past the cached answer that hasFocus may give.
bool MacOS_HIViewWidget::isKeyboardFocus() {
  ControlPartCode part = kControlFocusNoPart;
  HIViewGetFocusPart(control_, &part);
  return part != kControlFocusNoPart;
}

// Answers from the cache if there is one. Otherwise it depends on the window: if that has the
// focus, the control is asked; if not, the window's active control counts as focused.
bool MacOS_HIViewWidget::hasFocus() {
  if (knownFocus_) return *knownFocus_;
  WindowElement* window = getElement().getWindow();
  UIWidget* windowWidget = window ? window->getWidget() : nullptr;
  knownFocus_ = windowWidget && windowWidget->hasFocus()
                    ? isKeyboardFocus()
                    : window && window->getActiveControl() == &getElement();
  return *knownFocus_;
}

// The expected state is stored before the focus moves, because moving it can run handlers that ask
// hasFocus. takeFocus then replaces it with what really happened.
void MacOS_HIViewWidget::setFocus(bool focus) {
  if (!canTakeFocus()) {
    knownFocus_ = false;
    return;
  }
  // Those handlers may also release the element, which is still needed for the trace.
  const Ref<ElementBase> held(&getElement());
  knownFocus_ = focus;
  if (focus) {
    takeFocus();
  } else if (OSStatus status = SetKeyboardFocus(getWindow(), control_, kControlFocusNoPart)) {
    held->traceError("Clearing focus: " + formatOSStatus(status));
  }
  redraw();
}

void MacOS_HIViewWidget::takeFocus() {
  const WindowRef window = getWindow();
  // A hidden window isn't brought forward, and one that is active and already has the user's focus
  // is left alone.
  if (IsWindowVisible(window) && !(IsWindowActive(window) && GetUserFocusWindow() == window)) {
    SelectWindow(window);
    SetUserFocusWindow(window);
  }
  // Asking for the next part while the control has the focus would move it on within the control
  // or out of it.
  if (!isKeyboardFocus()) {
    if (OSStatus status = SetKeyboardFocus(window, control_, kControlFocusNextPart))
      getElement().traceError("Setting focus: " + formatOSStatus(status));
  }
  // A handler may have sent the focus elsewhere.
  knownFocus_ = isKeyboardFocus();
}

// A control that is disabled only because its parent is counts as enabled here. isActiveAndEnabled
// ignores that latent state, as drawing must show what the user sees.
bool MacOS_HIViewWidget::isEnabled() {
  bool latent = false;
  return HIViewIsEnabled(control_, &latent) || latent;
}

void MacOS_HIViewWidget::setEnabled(bool enabled) {
  checkOSStatus(HIViewSetEnabled(control_, enabled));
}

bool MacOS_HIViewWidget::isActiveAndEnabled() const {
  return HIViewIsEnabled(control_, nullptr) && HIViewIsActive(control_);
}

bool MacOS_HIViewWidget::isVisible() { return HIViewIsVisible(control_); }

void MacOS_HIViewWidget::setVisible(bool visible) {
  checkOSStatus(HIViewSetVisible(control_, visible));
}

String MacOS_HIViewWidget::getText() {
  CFStringHolder title;
  checkOSStatus(CopyControlTitleAsCFString(control_, title.ref()));
  return title.toString();
}

// The mnemonic marks are removed first, so getText doesn't return them.
void MacOS_HIViewWidget::setText(const String& text) {
  checkOSStatus(SetControlTitleWithCFString(control_, CFStringHolder(stripMnemonics(text)).get()));
  redraw();
}

void MacOS_HIViewWidget::setJustify(const String& justify) {
  ControlFontStyleRec style =
      static_cast<MacOS_UIFont*>(getGState().getFont())->getControlFontStyle();
  // Kept aside because setJustification passes the style through getFontStyle, which may change
  // the flags. They are merged back in below, so the font survives the new justification.
  const int16_t fontFlags = style.flags;
  setJustification(style, justify);
  style.flags |= fontFlags | kControlUseFontMask;
  checkOSStatus(SetControlFontStyle(control_, &style));
  redraw();
}

void MacOS_HIViewWidget::setJustification(ControlFontStyleRec& style, const String& justify) {
  getFontStyle(style);
  style.flags |= kControlUseJustMask;
  // Any word other than center and right gives the default alignment, which follows the system's
  // text direction.
  style.just = justify == "center" ? teCenter : justify == "right" ? teFlushRight : teFlushDefault;
}

String MacOS_HIViewWidget::getHelpTip() {
  HMHelpContentRec content;
  checkOSStatus(HMGetControlHelpContent(control_, &content));
  return MacOS_takeHelpText(content);
}

void MacOS_HIViewWidget::setHelpTip(const String& tip) {
  // The content record only points to the string, so the holder has to outlive the call that sets
  // it.
  const CFStringHolder text(tip);
  const HMHelpContentRec content{kHMCFStringContent, text.get()};
  checkOSStatus(HMSetControlHelpContent(control_, &content));
}

// Any value but zero is true, so a checkbox in its mixed state, 2, also reads as true.
bool MacOS_HIViewWidget::getBoolValue() { return GetControl32BitValue(control_) != 0; }

void MacOS_HIViewWidget::setBoolValue(bool value) { SetControl32BitValue(control_, value ? 1 : 0); }

}  // namespace Wexel
