/*
 * Implements the control calls as a thin layer over the view and window objects, which hold all
 * the state. Most calls first check the handle; a bad one yields paramErr where a status is
 * returned, and otherwise zero, null or no effect. Values, titles, data and frames then go to the
 * view's own methods, while focus goes through the window, which keeps one focused view.
 */
#include "platform/carbon/Controls.h"

#include "platform/carbon/Regions.h"
#include "platform/carbon/Windows.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/views/View.h"
#include "platform/carbon/windows/Window.h"

using namespace carbon;

void InvokeControlActionUPP(ControlRef control, ControlPartCode part, ControlActionUPP action) {
  // The control is checked on every call, so a tracking loop may go on calling this after an
  // action has disposed the control.
  if (action && HIViewIsValid(control)) action(control, part);
}

OSStatus CreateUserPaneControl(WindowRef window, const QDRect* bounds, uint32_t features,
                               ControlRef* control) {
  *control = createControl<View>(window, bounds);
  (*control)->features = features;
  return noErr;
}

void DisposeControl(ControlRef control) {
  if (!HIViewIsValid(control)) return;
  // A view that its window counts as built in is left alone. A view without a window has nobody to
  // ask and is disposed directly.
  if (!control->window() || !control->window()->isBuiltIn(*control)) control->dispose();
}

// An invalid control also answers 0, so the result alone does not tell it from a real value of 0.
int32_t GetControl32BitValue(ControlRef control) {
  return HIViewIsValid(control) ? control->value() : 0;
}

int32_t GetControl32BitMinimum(ControlRef control) {
  return HIViewIsValid(control) ? control->minimum() : 0;
}

int32_t GetControl32BitMaximum(ControlRef control) {
  return HIViewIsValid(control) ? control->maximum() : 0;
}

void SetControl32BitValue(ControlRef control, int32_t value) {
  if (HIViewIsValid(control)) control->setValue(value);
}

void SetControl32BitMinimum(ControlRef control, int32_t minimum) {
  // The view takes both ends of the range at once, so the other end is read back and passed
  // unchanged.
  if (HIViewIsValid(control)) control->setRange(minimum, control->maximum());
}

void SetControl32BitMaximum(ControlRef control, int32_t maximum) {
  if (HIViewIsValid(control)) control->setRange(control->minimum(), maximum);
}

OSStatus CopyControlTitleAsCFString(ControlRef control, CFStringRef* title) {
  if (!HIViewIsValid(control)) return paramErr;
  *title = createCFString(control->title());
  return noErr;
}

OSStatus SetControlTitleWithCFString(ControlRef control, CFStringRef title) {
  if (!HIViewIsValid(control)) return paramErr;
  control->setTitle(toQt(title));
  return noErr;
}

OSStatus SetControlFontStyle(ControlRef control, const ControlFontStyleRec* style) {
  if (!HIViewIsValid(control) || !style) return paramErr;
  control->setFontStyle(*style);
  return noErr;
}

OSStatus SetControlColorProc(ControlRef control, ControlColorUPP proc) {
  if (!HIViewIsValid(control)) return paramErr;
  control->colorProc = proc;
  return noErr;
}

ControlActionUPP GetControlAction(ControlRef control) {
  return HIViewIsValid(control) ? control->action : nullptr;
}

void SetControlAction(ControlRef control, ControlActionUPP action) {
  if (HIViewIsValid(control)) control->action = action;
}

OSStatus SetControlData(ControlRef control, ControlPartCode part, OSType tag, size_t size,
                        const void* data) {
  // Null data is refused even when the size is 0.
  return HIViewIsValid(control) && data ? control->setData(part, tag, size, data) : paramErr;
}

OSStatus GetControlData(ControlRef control, ControlPartCode part, OSType tag, size_t bufferSize,
                        void* buffer, size_t* actualSize) {
  if (!HIViewIsValid(control) || !buffer) return paramErr;
  // Stands in for a null `actualSize`, so that the view can always write the size.
  size_t ignored = 0;
  return control->getData(part, tag, bufferSize, buffer, actualSize ? actualSize : &ignored);
}

// Joins the best size to the present top left corner: a control at (10, 20) that suits 80 by 22
// gives a rectangle from (10, 20) to (90, 42). The control itself is not resized.
OSStatus GetBestControlRect(ControlRef control, QDRect* rect, int16_t* baseline) {
  if (!HIViewIsValid(control)) return paramErr;
  const std::optional<QSize> size = control->bestSize();
  // A view without a best size leaves both `rect` and `baseline` untouched.
  if (!size) return eventNotHandledErr;
  *rect = toQDRect(QRectF(control->frame().topLeft(), *size));
  if (baseline) *baseline = toCoordinate(control->baseline());
  return noErr;
}

// The region starts as the whole bounds, and a handler of the event may then change it through the
// handle. If nobody handles the event, those bounds are the right answer for the structure part
// alone. For another part the caller gets eventNotHandledErr, although the region has already been
// overwritten.
OSStatus GetControlRegion(ControlRef control, ControlPartCode part, RgnHandle region) {
  if (!HIViewIsValid(control) || !region) return paramErr;
  const QDRect bounds = toQDRect(control->bounds());
  RectRgn(region, &bounds);
  const OSStatus status =
      control->send(control->makeEvent(kEventControlGetPartRegion)
                        ->set(kEventParamControlPart, typeControlPartCode, part)
                        .set(kEventParamControlRegion, typeQDRgnHandle, region));
  return status == eventNotHandledErr && part == kControlStructureMetaPart ? noErr : status;
}

void MoveControl(ControlRef control, int16_t left, int16_t top) {
  // Keeps the size, as SizeControl keeps the top left corner.
  if (HIViewIsValid(control)) control->setFrame({QPointF(left, top), control->frame().size()});
}

void SizeControl(ControlRef control, int16_t width, int16_t height) {
  if (HIViewIsValid(control))
    control->setFrame({control->frame().topLeft(), QSizeF(width, height)});
}

void Draw1Control(ControlRef control) { HIViewSetNeedsDisplay(control, true); }

void UpdateControls(WindowRef window) { HIViewSetNeedsDisplay(HIViewGetRoot(window), true); }

OSStatus GetRootControl(WindowRef window, ControlRef* control) {
  if (!IsValidWindowPtr(window)) return paramErr;
  *control = &window->contentView();
  return noErr;
}

ControlRef FindControlUnderMouse(HIPoint point, WindowRef window) {
  return IsValidWindowPtr(window) ? window->contentView().viewAt(toQt(point)) : nullptr;
}

OSStatus GetKeyboardFocus(WindowRef window, ControlRef* control) {
  *control = IsValidWindowPtr(window) ? window->focus() : nullptr;
  // On paramErr the answer has already been set to null, so `control` must point somewhere even
  // then.
  return IsValidWindowPtr(window) ? noErr : paramErr;
}

OSStatus SetKeyboardFocus(WindowRef window, ControlRef control, ControlPartCode part) {
  // The window is known to be valid here, so a control that belongs to no window fails the
  // comparison too.
  if (!IsValidWindowPtr(window) || HIViewGetWindow(control) != window) return paramErr;
  // Any part but kControlFocusNoPart has the same effect: 5 and kControlFocusNextPart both move
  // the focus to the control itself.
  if (part != kControlFocusNoPart) return window->moveFocus(control);
  // Taking the focus from a control that does not have it must not clear the focus of another one.
  return control->hasFocus() ? window->moveFocus(nullptr) : noErr;
}

// Unlike SetKeyboardFocus with kControlFocusNoPart, this takes the focus from whichever view has
// it.
OSStatus ClearKeyboardFocus(WindowRef window) {
  return IsValidWindowPtr(window) ? window->moveFocus(nullptr) : paramErr;
}
