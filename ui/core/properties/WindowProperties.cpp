/*
 * Implements what only windows offer, on top of the general element members. The table describes
 * each member; maximized, minimized and opacity go straight to the widget's window interface
 * through their pull and push entries. The default and cancel elements are checked when written
 * and again when pushed, since the element tree can change in between. Method calls arrive in
 * invoke, which casts the element to a window and hands over to the helpers here. Centering needs
 * a size and a location that the widget already has, and is deferred until then.
 */
#include "ui/core/properties/WindowProperties.h"

#include <algorithm>

#include "ui/core/Factory.h"
#include "ui/core/Scaling.h"
#include "ui/core/Values.h"
#include "ui/core/geometry/Bounds.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/geometry/Point.h"
#include "ui/core/properties/MemberAccess.h"
#include "ui/core/properties/WidgetAccess.h"
#include "ui/core/widget/UIWidgetWindowInterface.h"
#include "ui/core/window/WindowElement.h"

namespace Wexel {
namespace {

using WindowWidget = UIWidgetWindowInterface;

// Built on the first call and shared from then on. The two button members have no push entry
// because pushValue handles them, and the methods are carried out by invoke.
const MemberTable& members() {
  static const MemberTable table = {
      {.info = readWrite("cancelElement", PropertyID::kCancelElement, "object")},
      {.info = method("center", MethodID::kCenter, "undefined,window:object")},
      {.info = method("close", MethodID::kClose, "undefined,return:any")},
      {.info = readWrite("defaultElement", PropertyID::kDefaultElement, "object")},
      {.info = method("findElement", MethodID::kFindElement, "object,name:string")},
      {.info = readWrite("maximized", PropertyID::kMaximized, "boolean;;;false"),
       .initial = false,
       .convert = asBoolean,
       .pull = pullWith<&WindowWidget::isMaximized>,
       .push = pushWith<&WindowWidget::setMaximized>},
      {.info = readWrite("minimized", PropertyID::kMinimized, "boolean;;;false"),
       .initial = false,
       .convert = asBoolean,
       .pull = pullWith<&WindowWidget::isMinimized>,
       .push = pushWith<&WindowWidget::setMinimized>},
      {.info = readWrite("opacity", PropertyID::kOpacity, "number;0;1;1"),
       .initial = 1,
       .convert = [](const Variant& value) -> Variant { return toNumberInRange(value, 0, 1); },
       .pull = pullWith<&WindowWidget::getOpacity>,
       .push = pushWith<&WindowWidget::setOpacity>},
      {.info = method("update", MethodID::kUpdate, "undefined")},
  };
  return table;
}

// The cast gives null for an element that is no window, and the call then fails with
// kNotAFunction.
WindowElement& asWindow(ElementBase& element) {
  return require(dynamic_cast<WindowElement*>(&element), kNotAFunction);
}

bool isButtonProperty(int32_t id) {
  return id == PropertyID::kDefaultElement || id == PropertyID::kCancelElement;
}

bool canBeButtonOf(ElementBase* element, const ElementBase& window) {
  return element && !element->isContainer() && element->getWindow() == &window;
}

// Another window's frame, or else the main screen.
Rect areaToCenterOn(const Variant& other) {
  if (auto* window = other.as<WindowElement>()) {
    const Variant frame = window->getProperty(PropertyID::kFrameBounds);
    // A window whose frame bounds hold no Bounds falls through to the main screen.
    if (const auto* bounds = frame.as<Bounds>()) return bounds->getRect();
  }
  return unscaleRect(Factory::require().getFrameworkInfo().getMainScreenBounds());
}

// Where an extent starts when its middle is at `middle`. It stays between the screen's edges, and
// the near one wins.
int32_t centeredStart(double middle, int32_t extent, double nearEdge, double farEdge) {
  // The half is an integer division: with the middle at 500, an extent of 301 starts at 500 - 150
  // = 350.
  const double start = static_cast<double>(saturate(middle)) - extent / 2;
  // The near edge is applied last, so an oversized window keeps its start visible. With edges 0
  // and 1000, middle 500 and extent 1200, the start is -100, the far edge makes it -200 and the
  // near edge makes it 0.
  return saturate(std::max(std::min(start, farEdge - extent), nearEdge));
}

// The frame can be measured once the widget has its size, and a location that is still on its way
// would undo the move.
bool canBeCenteredNow(WindowElement& window) {
  return window.getProperty(PropertyID::kSize).isDefined() &&
         window.isPropertyApplied(PropertyID::kSize) &&
         window.isPropertyApplied(PropertyID::kLocation);
}

// Centers the frame, not the content, over the other window or the main screen. All the rectangles
// are unscaled, so they can be mixed with property values.
void center(WindowElement& window, const Variant& other) {
  if (!canBeCenteredNow(window)) return window.deferCenter(other);

  const Rect screen = unscaleRect(Factory::require().getFrameworkInfo().getScreenBounds());
  const Rect area = areaToCenterOn(other);
  // The frame size is read anew first, because the stored one may predate the current size.
  window.refreshProperty(PropertyID::kFrameSize);
  const Variant frameSize = window.getProperty(PropertyID::kFrameSize);
  const Size frame = require(frameSize.as<Dimension>(), kBadArgument).getSize();

  const Position corner{
      centeredStart(area.left + area.width() / 2, frame.width, screen.left, screen.right),
      centeredStart(area.top + area.height() / 2, frame.height, screen.top, screen.bottom)};
  // The corner was worked out from the frame's size, so it is written as the frame's location. As
  // a content location it would be off by the border and title bar.
  writeMember(window, PropertyID::kFrameLocation, makeRef<Point>(corner));
}

// Without a widget there is nothing to close, so only the onClose handler runs, and its result is
// the answer. For a dialog the result is stored before the widget closes, since closing can end
// the modal run that waits for it.
Variant close(WindowElement& window, const Variant& result) {
  if (!window.getWidget()) return fireIfHandled(window, "onClose");
  if (window.isDialog()) window.setModalResult(result.getInteger());
  require(window.getWidgetInterface<WindowWidget>()).close();
  return {};
}

// The window's own name is compared first, so it wins over a descendant of the same name.
ElementBase* findElement(WindowElement& window, const Variant& name) {
  if (window.getProperty(PropertyID::kName) == name) return &window;
  return window.findDescendant(PropertyID::kName, name);
}

}  // namespace

WindowProperties::WindowProperties() : UIElementProperties(members()) {}

// Null passes unchecked and stands for no button. Anything else must be a live, non-container
// element of this very window; a bad value throws before it is stored.
void WindowProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  if (isButtonProperty(id) && !value.isNull()) {
    throwIfFailed(value.validate(Variant::Type::kLiveObject));
    if (!canBeButtonOf(toElement(value), element)) throw RuntimeError(kBadArgument);
  }
  UIElementProperties::write(element, id, value);
}

// Answers false when the widget has no window interface, so the value has not been applied.
bool WindowProperties::pushValue(ElementBase& element, int32_t id, const Variant& value) {
  if (!element.getWidgetInterface<WindowWidget>()) return false;
  if (!isButtonProperty(id)) return UIElementProperties::pushValue(element, id, value);

  // The element may have been removed while the value waited for a widget.
  ElementBase* button = canBeButtonOf(toElement(value), element) ? toElement(value) : nullptr;
  if (id == PropertyID::kDefaultElement) {
    asWindow(element).setDefaultElement(button);
  } else {
    asWindow(element).setCancelElement(button);
  }
  return true;
}

// Only findElement insists on its argument. The results of close and findElement are passed on;
// center and update answer undefined.
Variant WindowProperties::invoke(ElementBase& element, int32_t id, const Array& args) {
  WindowElement& window = asWindow(element);
  switch (id) {
    case MethodID::kClose: return close(window, args[0]);
    case MethodID::kFindElement: return findElement(window, getRequiredArgument(args, 0));
    case MethodID::kCenter: center(window, args[0]); break;
    case MethodID::kUpdate:
      require(window.getWidgetInterface<WindowWidget>(), kNotSupported).update();
      break;
  }
  return {};
}

}  // namespace Wexel
