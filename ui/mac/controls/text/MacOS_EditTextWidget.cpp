/*
 * Builds a text field out of nested views and looks after its geometry, its border and the events
 * of its frame. The constructor reads the options first, as the building, layout and drawing all
 * branch on them, and installs the frame handler last, once the views it refers to exist. Events
 * at the frame then go through handleFrameEvent to the mouse handling, the drawing or the region
 * answer. A wrapped host view takes a shorter way, with default options and no frame handler.
 */
#include "ui/mac/controls/text/MacOS_EditTextWidget.h"

#include "platform/carbon/Regions.h"
#include "ui/core/TextMeasuring.h"
#include "ui/mac/containers/events/MacOS_MouseEventRouter.h"
#include "ui/mac/containers/events/MouseTrackingEvents.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/EventContext.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/support/Views.h"

namespace Wexel {
namespace {

constexpr char16_t kEchoCharacter = u'*';
constexpr int32_t kTextMargin = 1;
constexpr int32_t kBorderWidth = 1;

constexpr EventTypeSpec kFrameControlEvents[] = {
    {kEventClassControl, kEventControlDraw},
    {kEventClassControl, kEventControlGetPartRegion},
    {kEventClassControl, kEventControlDispose},
    {kEventClassControl, kEventControlInterceptSubviewClick},
};

constexpr EventTypeSpec kWheelEvent[] = {{kEventClassMouse, kEventMouseWheelMoved}};

constexpr auto kFrameEvents =
    joinEventTypes(kFrameControlEvents, kMouseTrackingEvents, kWheelEvent);

// Embedding has to be asked for, since the pane is there to hold other views.
HIViewRef createPane() {
  HIViewRef pane = nullptr;
  checkOSStatus(CreateUserPaneControl(nullptr, nullptr, kControlSupportsEmbedding, &pane));
  return pane;
}

HIViewRef addTo(HIViewRef parent, HIViewRef child) {
  checkOSStatus(HIViewAddSubview(parent, child));
  return child;
}

int32_t getWhitespace() { return MacOS_getThemeMetric(kThemeMetricEditTextWhitespace); }
int32_t getScrollBarWidth() { return MacOS_getThemeMetric(kThemeMetricScrollBarWidth); }

}  // namespace

std::unique_ptr<UIWidget> MacOS_EditTextWidget::create(ElementBase& element, void* nativeHandle) {
  if (!nativeHandle) return std::make_unique<MacOS_EditTextWidget>(element);
  // The handle is cast without a check, so one that is not null has to be an HIViewRef.
  return std::make_unique<MacOS_EditTextWidget>(element, static_cast<HIViewRef>(nativeHandle));
}

MacOS_EditTextWidget::Options MacOS_EditTextWidget::readOptions(const ElementBase& element) {
  const auto isSet = [&](const char* name) { return element.getCreationProperty(name).getBool(); };
  // An undefined "scrolling" counts as a yes, but only together with "multiline": a multiline
  // field scrolls unless "scrolling" is given as false, and a single-line one does not scroll
  // whatever it says.
  const bool mayScroll =
      isSet("scrolling") || !element.getCreationProperty("scrolling").isDefined();
  return {.multiline = isSet("multiline"),
          .scrolling = isSet("multiline") && mayScroll,
          .editable = !isSet("readonly"),
          .noEcho = isSet("noecho"),
          .enterKeySignalsOnChange = isSet("enterKeySignalsOnChange"),
          .bordered = !isSet("borderless")};
}

MacOS_EditTextWidget::MacOS_EditTextWidget(ElementBase& element)
    : TextViewWidget(element), options_(readOptions(element)) {
  createViews();
  useFieldColors();
  resetChangeCount();
  installFrameHandler();
}

MacOS_EditTextWidget::MacOS_EditTextWidget(ElementBase& element, HIViewRef textView)
    : TextViewWidget(element), options_() {
  adoptTextView(textView);
  useFieldColors();
  resetChangeCount();
}

MacOS_EditTextWidget::~MacOS_EditTextWidget() { removeFrameHandler(); }

void MacOS_EditTextWidget::createViews() {
  setOuterView(createPane());
  // Without scrolling, the scroll view's parent is an extra pane, and setBounds counts on that
  // when it places the parent. With scrolling, the parent is the frame itself.
  const HIViewRef container =
      options_.scrolling ? getOuterView() : addTo(getOuterView(), createPane());
  HIViewRef scrollView = nullptr;
  checkOSStatus(HIScrollViewCreate(
      options_.multiline ? kHIScrollViewOptionsVertScroll : kHIScrollViewOptionsHorizScroll,
      &scrollView));
  createTextView(addTo(container, scrollView),
                 options_.multiline ? kTXNAlwaysWrapAtViewEdgeMask : kTXNSingleLineOnlyMask,
                 options_.editable);

  const TXNObject text = getEngine().getTXNObject();
  checkOSStatus(TXNSetTXNObjectControls(text, kTXNMarginsTag, kTextMargin));
  if (options_.noEcho) checkOSStatus(TXNEchoMode(text, kEchoCharacter));
}

void MacOS_EditTextWidget::useFieldColors() {
  // Only the foreground is inherited; the background stays the theme's list view brush whatever
  // the parent has.
  getGState().setInheritance(/*background=*/false, /*foreground=*/true);
  getGState().setBackgroundThemes(kThemeBrushListViewBackground, kThemeBrushListViewBackground);
}

Size MacOS_EditTextWidget::getPreferredSize() {
  const Size text = measureTextControl(getElement(), "00", options_.multiline);
  const int32_t border = options_.bordered ? 2 * getWhitespace() : 0;
  const int32_t scrollBar = options_.scrolling ? getScrollBarWidth() : 0;
  // With a text of 100 by 16, a whitespace of 3 and a bar of 15, a bordered scrolling field asks
  // for 100 + 2 + 15 + 6 = 123 by 16 + 6 = 22. The text margin counts in the width alone.
  return toWholeSize(text.width + 2.0 * kTextMargin + scrollBar + border,
                     1.0 * text.height + border);
}

void MacOS_EditTextWidget::setBounds(const Rect& bounds) {
  // Without an outer view there is no frame or pane to lay out, and the base class places the
  // single view.
  if (!getOuterView()) return MacOS_HIViewWidget::setBounds(bounds);
  placeView(getOuterView(), bounds);

  Rect room(0, 0, bounds.width(), bounds.height());
  if (options_.bordered) {
    const int32_t space = getWhitespace();
    // Bounds of 100 by 22 with a whitespace of 3 leave a room from (3, 4) to (97, 21), which is 94
    // by 17.
    room = {room.left + space, room.top + space + kBorderWidth, room.right - space,
            room.bottom - kBorderWidth};
  }

  // The bar is vertical and takes width in a multiline field, else horizontal and takes height.
  // This has to agree with the options given to HIScrollViewCreate.
  const int32_t barWidth = options_.multiline ? getScrollBarWidth() : 0;
  const int32_t barHeight = options_.multiline ? 0 : getScrollBarWidth();
  if (!options_.scrolling) {
    placeView(HIViewGetSuperview(getScrollView()), room);
    // The scroll view is made larger than its pane by just the bar. In a single-line room of 94 by
    // 17 with a bar of 15 it becomes 94 by 32, so the bar lies below the pane's edge, and the text
    // view gets 32 - 15 = 17, the height that shows.
    room = {0, 0, room.width() + barWidth, room.height() + barHeight};
  }
  placeView(getScrollView(), room);
  placeView(getControl(), {0, 0, room.width() - barWidth, room.height() - barHeight});

  getEngine().moveCaretToEnd();
  refreshScrollView(getScrollView());
}

void MacOS_EditTextWidget::setTitle(const String& text) {
  getEngine().setText(text);
  setTextSelection({0, 0});
  // Comes after the new text is in, so that it does not count as an edit and fire "onChange" when
  // the focus leaves.
  resetChangeCount();
}

// Mouse events go to the frame, so that scripts also hear those over the border and the scroll bar.
// The text view is taken out of the router, so the frame hears the wheel too, or no one would.
void MacOS_EditTextWidget::installFrameHandler() {
  // The handler gets a bare pointer to the widget, so it must be gone before the widget is; the
  // destructor sees to that.
  checkOSStatus(InstallEventHandler(GetControlEventTarget(getOuterView()), frameHandler,
                                    kFrameEvents, this, &frameHandler_));
  MacOS_MouseEventRouter::instance().addView(getOuterView());
  MacOS_MouseEventRouter::instance().removeView(getControl());
}

void MacOS_EditTextWidget::removeFrameHandler() {
  // The destructor, disposeControl and the frame's dispose event all come here, in whatever order.
  // The first one removes the handler and the later ones do nothing, as does a wrapped host view,
  // which has none.
  if (!frameHandler_) return;
  RemoveEventHandler(std::exchange(frameHandler_, nullptr));
  MacOS_MouseEventRouter::instance().removeView(getOuterView());
}

void MacOS_EditTextWidget::disposeControl(bool destroying) {
  // Goes first, so that no frame event reaches the widget while the base class disposes of the
  // control.
  removeFrameHandler();
  TextViewWidget::disposeControl(destroying);
}

OSStatus MacOS_EditTextWidget::frameHandler(EventHandlerCallRef call, EventRef event, void* data) {
  auto& widget = *static_cast<MacOS_EditTextWidget*>(data);
  // The event arrives at the frame but is wrapped with the text view's control.
  CarbonUIEvent wrapped(call, event, widget.getControl(), true);
  return handleEventFor(widget.getElement(), [&] { return widget.handleFrameEvent(wrapped); });
}

OSStatus MacOS_EditTextWidget::handleFrameEvent(CarbonUIEvent& event) {
  if (event.getClass() == kEventClassMouse) {
    return event.getKind() == kEventMouseWheelMoved ? handleWheelEvent(event)
                                                    : defaultMouseHandling(event);
  }
  switch (event.getKind()) {
    case kEventControlDraw: return drawFrame(event);
    case kEventControlGetPartRegion: return answerFrameRegion(event);
    case kEventControlInterceptSubviewClick: return handleInterceptClick(event);
    // Answering that the event was not handled lets the platform's own disposal go on.
    case kEventControlDispose: removeFrameHandler(); return eventNotHandledErr;
    default: return eventNotHandledErr;
  }
}

OSStatus MacOS_EditTextWidget::drawFrame(CarbonUIEvent& event) {
  const OSStatus status = event.callNextHandler();
  ControlRef focus = nullptr;
  checkOSStatus(GetKeyboardFocus(getWindow(), &focus));
  const bool active = isActiveAndEnabled();
  // The text view holds the focus, not the frame, so it is the one to compare with. A read-only
  // field shows no focus even when it has it.
  const bool showsFocus = active && options_.editable && focus == getControl();

  const MacOS_EventContext context(event.getEventRef());
  const HIRect bounds = MacOS_getViewBounds(getOuterView());
  if (options_.bordered) {
    const HIRect inside = CGRectInset(bounds, kBorderWidth, kBorderWidth);
    const HIThemeFrameDrawInfo info{active, showsFocus};
    checkOSStatus(HIThemeDrawFrame(&inside, &info, context.get()));
  } else {
    checkOSStatus(HIThemeDrawFocusRect(&bounds, showsFocus, context.get()));
  }
  return status;
}

// The structure has room for a focus ring.
OSStatus MacOS_EditTextWidget::answerFrameRegion(CarbonUIEvent& event) {
  if (MacOS_getEventControlPart(event.getEventRef()) != kControlStructureMetaPart) {
    return eventNotHandledErr;
  }
  // The border is taken off because drawFrame draws the frame that much inside the bounds. With a
  // ring of 4, a bordered field of 100 by 22 grows by 3 on each side to 106 by 28, and a
  // borderless one by 4.
  const auto outset = static_cast<float>(MacOS_getThemeMetric(kThemeMetricFocusRectOutset) -
                                         (options_.bordered ? kBorderWidth : 0));
  const HIRect grown = CGRectInset(MacOS_getViewBounds(getOuterView()), -outset, -outset);
  const QDRect structure = MacOS_toQDRect(MacOS_fromCGRect(grown));
  // The region is the sender's; filling it in place is the answer.
  RectRgn(MacOS_getEventParameter<RgnHandle>(event.getEventRef(), kEventParamControlRegion,
                                             typeQDRgnHandle),
          &structure);
  return noErr;
}

}  // namespace Wexel
