/*
 * Makes a palette tab in the widget library and carries its texts, images, sizes, menu and
 * minimized state to and from it. Construction creates the view at the place the workspace gives,
 * hides it, attaches it for events and sets the graphics state last. Palette events come back
 * through `handleOtherEvent`, which updates the widget or calls the script and then passes them
 * on, unless a close is refused. A close from code is sent as the same palette event, so it is
 * confirmed on the same path.
 */
#include "ui/mac/containers/workspace/RYX_TabWidget.h"

#include "ui/core/geometry/Dimension.h"
#include "ui/core/widget/UIWidgetMenu.h"
#include "ui/events/UIImage.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/workspace/RYX_SuiteGuard.h"
#include "ui/mac/containers/workspace/RYX_TabContainerGState.h"

namespace Wexel {
namespace {

constexpr EventTypeSpec kPaletteEventTypes[] = {
    {kEventClassRYXPalette, kEventPaletteWasActivated},
    {kEventClassRYXPalette, kEventPaletteFocusIn},
    {kEventClassRYXPalette, kEventPaletteMinimizedChanged},
    {kEventClassRYXPalette, kEventPaletteDefaultSize},
    {kEventClassRYXPalette, kEventPaletteGetText},
    {kEventClassRYXPalette, kEventPaletteShowMenu},
    {kEventClassRYXPalette, kEventPaletteClose},
    {kEventClassRYXPalette, kEventPaletteDetach},
};

// The sizes that a new tab is made with: preferred, minimum, minimized, maximum and initial.
constexpr RYX_Size kPreferredSize{100, 100};
constexpr RYX_Size kMinimumSize{100, 100};
constexpr RYX_Size kMinimizedSize{100, 20};
constexpr RYX_Size kMaximumSize{4000, 4000};
constexpr RYX_Size kInitialSize{100, 100};

// The palette tab's help tip is its text of kind 1.
constexpr int32_t kPaletteHelpTip = 1;

}  // namespace

RYX_TabWidget::RYX_TabWidget(ElementBase& element) : RYX_TabContainerWidget(element) {
  // Made first, so a host without a widget library fails with kElementTypeNotSupported for "tab"
  // before the workspace is asked for a place. The guard then covers both library calls below.
  const RYX_SuiteGuard guard(kElementTypeNotSupported, "tab");
  const UIWorkspace::Placement placement = queryPlacement();
  readCloseKey();

  HIViewRef view = nullptr;
  const CFStringHolder title(String{});
  guard.call(&RYX_Suite::createTab, placement.first, placement.second, title.get(), kPreferredSize,
             kMinimumSize, kMinimizedSize, kMaximumSize, kInitialSize, 0, 1, &view);
  // The view is hidden before the widget's handler is installed, so the widget does not receive
  // this change as an event.
  guard.call(&RYX_Suite::setHidden, view, true);
  // In this constructor the call reaches this class's override, which adds the palette events to
  // the common ones.
  attachView(view);
  setGState(std::make_unique<RYX_TabContainerGState>(*this));
}

RYX_TabWidget::~RYX_TabWidget() { menu_ = nullptr; }

void RYX_TabWidget::attachView(HIViewRef view) {
  RYX_TabContainerWidget::attachView(view);
  addEventTypes(kPaletteEventTypes);
}

String RYX_TabWidget::getHelpTip() {
  return RYX_SuiteGuard().copyText(&RYX_Suite::copyTabText, getView(), kPaletteHelpTip);
}

void RYX_TabWidget::setHelpTip(const String& tip) {
  RYX_SuiteGuard().setText(&RYX_Suite::setTabText, getView(), kPaletteHelpTip, tip);
}

String RYX_TabWidget::getText() {
  return RYX_SuiteGuard().copyText(&RYX_Suite::copyTabText, getView(), kRYX_Text);
}

void RYX_TabWidget::setText(const String& text) {
  RYX_SuiteGuard().setText(&RYX_Suite::setTabText, getView(), kRYX_Text, text);
}

// Only the looks that the image was given go to the library; it makes the others itself.
void RYX_TabWidget::setImage(UIImage* image) {
  // Null is ignored, so the tab keeps the image it has.
  if (!image) return;
  const RYX_SuiteGuard guard;
  const auto send = [&](ImageState state, int32_t look) {
    if (image->getSourceKind(state) == ImageSource::kNone) return;
    if (auto* platformImage = static_cast<CGImageRef>(image->getPlatformImage(state)))
      guard.call(&RYX_Suite::setTabImage, getView(), look, platformImage);
  };
  send(ImageState::kNormal, 0);
  send(ImageState::kRollover, 1);
}

Size RYX_TabWidget::getSize() {
  RYX_Size size;
  RYX_SuiteGuard().call(&RYX_Suite::getTabSize, getView(), &size);
  // Fractions are cut off: a width of 120.9 reads as 120.
  return {static_cast<int32_t>(size.width), static_cast<int32_t>(size.height)};
}

void RYX_TabWidget::setSize(Size size) {
  // The library comes first: if it refuses, the exception leaves the size recorded by the base
  // class as it was.
  setContentSize(size);
  UIWidget::setSize(size);
}

void RYX_TabWidget::setContentSize(Size size) {
  const RYX_Size wanted = RYX_toLibrarySize(size.width, size.height);
  const RYX_Size minimum = readElementSize(PropertyID::kMinimumSize, true);
  const RYX_Size maximum = readElementSize(PropertyID::kMaximumSize, false);
  // The wanted size is sent twice, between the minimum and the maximum. A wanted 0 by 200 goes out
  // as 1 by 200, and zeros in the minimum are raised likewise, but a 0 in the maximum is sent as
  // it is.
  RYX_SuiteGuard().call(&RYX_Suite::setTabSizes, getView(), minimum, wanted, wanted, maximum);
}

void RYX_TabWidget::applyElementSize() {
  const Variant size = getElement().getProperty(PropertyID::kSize);
  // A size that is not a Dimension leaves the library's own size alone. Only the library is told,
  // since the value comes from the element's property in the first place.
  if (const auto* dimension = size.as<Dimension>()) setContentSize(dimension->getSize());
}

void RYX_TabWidget::show(bool visible) {
  if (visible) {
    RYX_SuiteGuard().call(&RYX_Suite::revealTab, getView(), 1);
  } else {
    RYX_SuiteGuard().call(&RYX_Suite::setHidden, getView(), true);
  }
  // The base version then sets the hidden flag to match, so a revealed tab is also marked as not
  // hidden.
  RYX_TabContainerWidget::show(visible);
}

void RYX_TabWidget::notify(const String& callback, const Array&) {
  // Only "onClose" does anything here; other callbacks and all arguments are dropped. The event
  // sent below returns to `handleOtherEvent`, where `confirmClose` asks the script.
  if (callback != "onClose" || !getView()) return;
  const OwnedEvent event = CreateEvent(kEventClassRYXPalette, kEventPaletteClose);
  const ControlRef view = getView();
  checkOSStatus(SetEventParameter(event.get(), kEventParamDirectObject, typeControlRef, view));
  // The send is synchronous: when it returns, the script has been asked and the view may be gone,
  // so nothing after it should rely on `getView()`.
  checkSendStatus(SendEventToEventTarget(event.get(), GetControlEventTarget(view)));
}

void RYX_TabWidget::setMenu(ElementBase* menu) {
  // The library learns only whether there is a menu. The element stays here, and `showMenu` opens
  // it when the library reports a request.
  menu_ = menu;
  RYX_SuiteGuard().call(&RYX_Suite::setTabMenu, getView(), 0, menu != nullptr);
}

bool RYX_TabWidget::isMinimized() {
  bool minimized = false;
  RYX_SuiteGuard().call(&RYX_Suite::isTabMinimized, getView(), &minimized);
  return minimized;
}

void RYX_TabWidget::setMinimized(bool minimized) {
  RYX_SuiteGuard().call(&RYX_Suite::setTabMinimized, getView(), minimized);
}

bool RYX_TabWidget::showMenu(Position position) {
  if (!menu_) return false;
  try {
    auto* widget = dynamic_cast<UIWidgetMenu*>(menu_->getWidget());
    // The cast gives null both for a menu element without a widget and for a widget of another
    // kind, and neither opens anything.
    if (!widget) return false;
    // Keeps the menu element alive while it is open, even if `setMenu` replaces or clears `menu_`
    // in the meantime.
    const Ref<ElementBase> held = menu_;
    widget->popUp(position);
    return true;
  } catch (const Error&) {
    return false;
  }
}

// A tab has no text of its own to give. The library reads the answer after the send, so it is one
// that lives on.
CFStringRef RYX_TabWidget::getPaletteText() {
  static const CFStringHolder kNoText{String()};
  return kNoText.get();
}

OSStatus RYX_TabWidget::handleOtherEvent(CarbonUIEvent& event) {
  if (event.getClass() != kEventClassRYXPalette)
    return RYX_TabContainerWidget::handleOtherEvent(event);
  const EventRef native = event.getEventRef();
  switch (event.getKind()) {
    case kEventPaletteDefaultSize: applyElementSize(); break;
    case kEventPaletteMinimizedChanged: minimizedChanged(); break;
    case kEventPaletteClose:
      // An allowed close goes on to the library, which closes the tab; a refused one ends here.
      if (!confirmClose()) return noErr;
      break;
    case kEventPaletteShowMenu: {
      // Whether a menu opened or not, the library's handlers hear the request as well.
      HIPoint where;
      HIRect bounds;
      // Both parameters must be readable for a menu to open, although only the mouse location
      // decides its position.
      if (GetEventParameter(native, kEventParamMouseLocation, typeHIPoint, where) == noErr &&
          GetEventParameter(native, kEventParamBounds, typeHIRect, bounds) == noErr)
        showMenu({static_cast<int32_t>(where.x), static_cast<int32_t>(where.y)});
      break;
    }
    case kEventPaletteGetText: {
      // The answer is written into the event before it is passed on, so later handlers can read it
      // too.
      const CFStringRef answer = getPaletteText();
      checkOSStatus(SetEventParameter(native, kEventParamPaletteText, typeCFStringRef, answer));
      break;
    }
    case kEventPaletteWasActivated: handleActivated(); break;
    case kEventPaletteFocusIn: {
      const bool moved = moveFocusIn(true);
      // The result goes back in the event's direct object, where the sender can read whether the
      // focus was moved.
      checkOSStatus(SetEventParameter(native, kEventParamDirectObject, typeBoolean, moved));
      break;
    }
    default: break;
  }
  // Events acted on above still answer with the status of the later handlers, not with one of
  // their own.
  return passOn(event);
}

}  // namespace Wexel
