/*
 * Sets up and tears down the drawing state of one widget. A session registers itself with its
 * widget, where a later Holder finds it and joins instead of starting another. Without
 * compositing, the session narrows the port's clip for its lifetime. The graphics context is made
 * on first demand and counted, so nested users share it.
 */
#include "ui/mac/containers/view/MacOS_DrawingSession.h"

#include "platform/carbon/CoreGraphics.h"
#include "ui/mac/containers/panels/OS_GroupWidget.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/EventParameters.h"

namespace Wexel {
namespace {

OwnedRegion getStructureRegion(ControlRef control) {
  OwnedRegion region = NewRgn();
  checkOSStatus(GetControlRegion(control, kControlStructureMetaPart, region.get()));
  return region;
}

// Null at the window.
ElementBase* parentBelowWindow(const ElementBase& element) {
  ElementBase* parent = element.getValidParent();
  return parent && !parent->hasCreationFlag(CreationFlag::kWindow) ? parent : nullptr;
}

}  // namespace

MacOS_DrawingSession::Holder::Holder(MacOS_HIViewWidget& widget, const CarbonUIEvent* event)
    : session_(widget.getDrawingSession()) {
  // When joining, own_ stays empty, so only the Holder that began the session ends it.
  if (!session_) session_ = &own_.emplace(widget, event);
}

MacOS_DrawingSession::MacOS_DrawingSession(MacOS_HIViewWidget& widget, const CarbonUIEvent* event)
    : widget_(widget),
      event_(event ? event->getEventRef() : nullptr),
      call_(event ? event->getHandlerCallRef() : nullptr),
      port_(MacOS_getEventPort(event_)),
      control_(event_ ? MacOS_getEventControl(event_) : widget.getControl()) {
  // Clipping comes before registration: if it throws, the widget is not left pointing at a session
  // that never came to be.
  if (!widget.isComposited()) clipToVisibleRegion();
  widget.setDrawingSession(this);
}

MacOS_DrawingSession::~MacOS_DrawingSession() {
  while (contextDepth_ > 0) endCGContext();
  if (savedClip_ && (!event_ || GetEventKind(event_) == kEventControlDraw))
    SetPortClipRegion(port_, savedClip_.get());
  widget_.setDrawingSession(nullptr);
}

// A group that is shown by a widget of the host's making.
HIViewRef MacOS_DrawingSession::findClipContainer() const {
  for (ElementBase* element = &widget_.getElement(); element;
       element = parentBelowWindow(*element)) {
    UIWidget* widget = element->getWidget();
    if (widget && element->hasTag(ElementTag::kGroup) && !dynamic_cast<OS_GroupWidget*>(widget))
      return static_cast<HIViewRef>(widget->getNativeHandle());
  }
  return nullptr;
}

// A savedClip_ that is set also tells beginCGContext that it must clip the context.
void MacOS_DrawingSession::clipToVisibleRegion() {
  savedClip_ = NewRgn();
  GetPortClipRegion(port_, savedClip_.get());

  const OwnedRegion shown = getStructureRegion(control_);
  const HIViewRef container = findClipContainer();
  // With a container, its region takes the place of the port's old clip; the two are not combined.
  SectRgn(shown.get(), container ? getStructureRegion(container).get() : savedClip_.get(),
          shown.get());
  for (ElementBase* above = parentBelowWindow(widget_.getElement()); above;
       above = parentBelowWindow(*above)) {
    auto* widget = dynamic_cast<MacOS_HIViewWidget*>(above->getWidget());
    // The climb ends at the first ancestor without such a widget, so ancestors above it no longer
    // narrow the region.
    if (!widget) break;
    SectRgn(shown.get(), getStructureRegion(widget->getContentView()).get(), shown.get());
  }
  visible_ = !EmptyRgn(shown.get());
  SetPortClipRegion(port_, shown.get());
}

CGContextRef MacOS_DrawingSession::beginCGContext() {
  if (!context_) {
    event_ ? context_.emplace(event_) : context_.emplace(port_);
    CGContextSaveGState(context_->get());
    if (savedClip_) {
      const OwnedRegion clip = NewRgn();
      GetPortClipRegion(port_, clip.get());
      // The context gets only the region's bounding rectangle: an L-shaped region clips to the
      // full box around it. The state was saved before this, so restoring it drops the clip.
      CGContextClipToRect(context_->get(), MacOS_qdRectToCGRect(GetRegionBounds(clip.get())));
    }
  }
  ++contextDepth_;
  return context_->get();
}

void MacOS_DrawingSession::endCGContext() {
  // Two begins bring the depth to 2; the first end lowers it to 1 and returns, the second reaches
  // 0 and releases the context. A surplus end does nothing.
  if (contextDepth_ == 0 || --contextDepth_ > 0) return;
  CGContextRestoreGState(context_->get());
  context_.reset();
}

}  // namespace Wexel
