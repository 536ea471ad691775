/*
 * Serves the colours, font, path and drawing calls of an element's script `graphics` object.
 * Script access enters through `get`, `put` or `call`, passes `serve`, which holds the element and
 * turns exceptions into codes, and ends in `read`, `write` or `perform`. Colours and fonts are
 * kept in the widget's graphics state, while the path under construction is kept here.
 * `drawElement` opens a drawing on the back end and fires "onDraw"; the calls that put something
 * on the surface are refused outside it.
 */
#include "ui/events/UIGraphics.h"

#include "platform/ktcore/ScopeGuard.h"
#include "platform/lifetime/Forever.h"
#include "ui/core/Factory.h"
#include "ui/core/RuntimeError.h"
#include "ui/core/Values.h"
#include "ui/core/WexelBase.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/widget/UIWidget.h"
#include "ui/core/widget/UIWidgetGState.h"
#include "ui/events/UIBrush.h"
#include "ui/events/UIFont.h"
#include "ui/events/UIPen.h"
#include "ui/events/UIWidgetGraphicsInterface.h"

namespace Wexel {
namespace {

enum : int32_t {
  kBrushType = 0,
  kBackgroundColor = 1,
  kCurrentPath = 2,
  kCurrentPoint = 3,
  kDisabledBackgroundColor = 4,
  kDisabledForegroundColor = 5,
  kFont = 6,
  kForegroundColor = 7,
  kPenType = 8,
  kClosePath = 9,
  kDrawFocusRing = 10,
  kDrawImage = 11,
  kDrawOSControl = 12,
  kDrawString = 13,
  kEllipsePath = 14,
  kFillPath = 15,
  kLineTo = 16,
  kMeasureString = UIGraphics::kMeasureStringID,
  kMoveTo = 18,
  kNewBrush = 19,
  kNewPath = 20,
  kNewPen = 21,
  kRectPath = 22,
  kStrokePath = 23,
};

// The kind of a row decides where its id needs a case: read-only ids in `read`, read-write ids in
// both `read` and `write`, methods in `perform`. An id without its case ends in the default there,
// which throws.
constexpr LivePropertyInfo kTable[] = {
    {"backgroundColor", kBackgroundColor, MemberKind::kReadWrite, "object"},
    {"disabledBackgroundColor", kDisabledBackgroundColor, MemberKind::kReadWrite, "object"},
    {"disabledForegroundColor", kDisabledForegroundColor, MemberKind::kReadWrite, "object"},
    {"font", kFont, MemberKind::kReadWrite, "object"},
    {"foregroundColor", kForegroundColor, MemberKind::kReadWrite, "object"},
    {"BrushType", kBrushType, MemberKind::kReadOnly, "object"},
    {"currentPath", kCurrentPath, MemberKind::kReadOnly, "object"},
    {"currentPoint", kCurrentPoint, MemberKind::kReadOnly, "object"},
    {"PenType", kPenType, MemberKind::kReadOnly, "object"},
    {"newBrush", kNewBrush, MemberKind::kMethod, "object"},
    {"newPen", kNewPen, MemberKind::kMethod, "object"},
    {"newPath", kNewPath, MemberKind::kMethod, "object"},
    {"closePath", kClosePath, MemberKind::kMethod, "undefined"},
    {"moveTo", kMoveTo, MemberKind::kMethod, "number"},
    {"lineTo", kLineTo, MemberKind::kMethod, "number"},
    {"rectPath", kRectPath, MemberKind::kMethod, "number"},
    {"ellipsePath", kEllipsePath, MemberKind::kMethod, "number"},
    {"strokePath", kStrokePath, MemberKind::kMethod, "undefined"},
    {"fillPath", kFillPath, MemberKind::kMethod, "undefined"},
    {"drawFocusRing", kDrawFocusRing, MemberKind::kMethod, "undefined"},
    {"drawImage", kDrawImage, MemberKind::kMethod, "undefined"},
    {"drawOSControl", kDrawOSControl, MemberKind::kMethod, "undefined"},
    {"drawString", kDrawString, MemberKind::kMethod, "undefined"},
    {"measureString", kMeasureString, MemberKind::kMethod, "number"},
};

constexpr int32_t kThemeColor = static_cast<int32_t>(PaintType::kThemeColor);

// The reference does not keep the object alive; the variant or another owner must do so while it
// is used.
template <class T>
T& toObject(const Variant& value) {
  T* object = value.as<T>();
  if (!object) throw RuntimeError(kWrongArgumentType);
  return *object;
}

template <class T>
T& objectArgument(const Array& args, int32_t index) {
  return toObject<T>(getRequiredArgument(args, index));
}

double numberArgument(const Array& args, int32_t index) {
  return toNumber(getRequiredArgument(args, index));
}

KtCore::Point pointArguments(const Array& args, int32_t first) {
  // Braces fix the order of evaluation: x is converted before y, so if both are bad the error is
  // about x.
  return {numberArgument(args, first), numberArgument(args, first + 1)};
}

// (x, y, width, height)
Rect rectArguments(const Array& args) {
  const auto [x, y] = pointArguments(args, 0);
  // Turns origin and size into edges: (10, 20, 30, 40) becomes left 10, top 20, right 40, bottom
  // 60.
  return {x, y, x + numberArgument(args, 2), y + numberArgument(args, 3)};
}

template <class T>
Variant objectOrUndefined(T* object) {
  return object ? Variant(object) : Variant();
}

}  // namespace

UIGraphics::UIGraphics(ElementBase* element)
    : LiveObject(&lifetime::forever<String, "WexelGraphics">()),
      element_(element),
      currentPath_(makeRef<UIPath>()) {
  static const LivePropertyManager manager(kTable);
  setPropertyManager(&manager);
}

UIGraphics::~UIGraphics() = default;

void* UIGraphics::getAs(int32_t interfaceID) {
  return interfaceID == kInterfaceID ? this : LiveObject::getAs(interfaceID);
}

// Converting an argument may run a script, so the element is held meanwhile.
template <class Operation>
Code UIGraphics::serve(int32_t id, Error* errors, Operation&& operation) {
  const Code code = catchErrors(errors, [&] {
    // Fetched inside the guarded part, so a dead element reaches the script as an error code and
    // not as an exception.
    const Ref element = &getElement();
    operation();
    return kOk;
  });
  return setError(code, id, errors);
}

Code UIGraphics::get(int32_t id, Variant& result, Error* errors) {
  // Ids that are not in the table belong to the base class and are passed on without looking at
  // the element.
  if (!findRow(id)) return LiveObject::get(id, result, errors);
  return serve(id, errors, [&] { result = read(id); });
}

Code UIGraphics::put(int32_t id, const Variant& value, Error* errors) {
  if (!findRow(id)) return LiveObject::put(id, value, errors);
  return serve(id, errors, [&] { write(id, value); });
}

Code UIGraphics::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  if (!findRow(id)) return LiveObject::call(id, args, result, errors);
  return serve(id, errors, [&] { result = perform(id, args); });
}

Variant UIGraphics::read(int32_t id) const {
  switch (id) {
    case kBrushType:
    case kPenType: return makePaintTypeObject();
    case kBackgroundColor:
    // Two ids share the case, and the comparison yields the `enabled` flag: true for the plain
    // colour, false for the disabled one.
    case kDisabledBackgroundColor: return getBackgroundColor(id == kBackgroundColor);
    case kForegroundColor:
    case kDisabledForegroundColor: return getForegroundColor(id == kForegroundColor);
    case kFont: return objectOrUndefined(getFont());
    // A copy, so path calls made later on this object do not alter what the script received.
    // `newPath`, in contrast, returns the very path that those calls go on to extend.
    case kCurrentPath: return makeRef<UIPath>(*currentPath_);
    case kCurrentPoint: return currentPath_->getCurrentPoint();
    default: throw RuntimeError(kUndefined);
  }
}

void UIGraphics::write(int32_t id, const Variant& value) {
  switch (id) {
    case kBackgroundColor:
    case kDisabledBackgroundColor: return setBackgroundColor(value, id == kBackgroundColor);
    case kForegroundColor:
    case kDisabledForegroundColor: return setForegroundColor(value, id == kForegroundColor);
    case kFont: return setFont(value);
    default: throw RuntimeError(kUndefined);
  }
}

Variant UIGraphics::perform(int32_t id, const Array& args) {
  switch (id) {
    case kNewBrush: return Factory::require().newBrush(args);
    case kNewPen: return Factory::require().newPen(args);
    case kNewPath: return newPath();
    case kMeasureString: return measureString(args);
    case kClosePath: currentPath_->closeSubpath(); return {};
    case kMoveTo:
    case kLineTo:
    case kRectPath:
    case kEllipsePath: return extendPath(id, args);
    case kStrokePath:
    case kFillPath:
    case kDrawFocusRing:
    case kDrawImage:
    case kDrawOSControl:
    case kDrawString: draw(id, args); return {};
    default: throw RuntimeError(kNotAFunction);
  }
}

ElementBase& UIGraphics::getElement() const {
  // The weak reference covers an element that has been freed, and `isAlive` one that still exists
  // but has ended.
  if (!element_ || !element_->isAlive()) throw RuntimeError(kInternalError);
  return *element_.get();
}

UIWidget& UIGraphics::getWidget() const {
  UIWidget* widget = getElement().getWidget();
  if (!widget) throw RuntimeError(kInternalError);
  return *widget;
}

UIWidgetGraphicsInterface& UIGraphics::getBackEnd() const {
  auto* backEnd = getWidget().getInterface<UIWidgetGraphicsInterface>();
  // A widget that has no drawing interface is a different case from a missing widget and has its
  // own code.
  if (!backEnd) throw RuntimeError(kNotSupported);
  return *backEnd;
}

Variant UIGraphics::getBackgroundColor(bool enabled) const {
  // The nearest colour set wins: if a button and its group have none but the window has one, the
  // window's is returned. The flag goes along unchanged, so a disabled colour is inherited only
  // from disabled colours. Undefined means that no colour was found on the way up.
  if (UIBrush* brush = getWidget().getGState().getBackgroundBrush(enabled)) return brush;
  const UIGraphics* parent = findParentGraphics();
  return parent ? parent->getBackgroundColor(enabled) : Variant();
}

Variant UIGraphics::getForegroundColor(bool enabled) const {
  if (UIPen* pen = getWidget().getGState().getForegroundPen(enabled)) return pen;
  const UIGraphics* parent = findParentGraphics();
  return parent ? parent->getForegroundColor(enabled) : Variant();
}

const UIGraphics* UIGraphics::findParentGraphics() const {
  ElementBase* parent = getElement().getValidParent();
  // A parent with no graphics object stored ends the search, even if an element further up has
  // one.
  return parent ? parent->getStoredValue(PropertyID::kGraphics).as<UIGraphics>() : nullptr;
}

// Null brings back the theme's colour for this kind of element, or else the parent's.
void UIGraphics::setBackgroundColor(const Variant& value, bool enabled) {
  UIWidgetGState& state = getWidget().getGState();
  // Tested before the value is looked at, so an element created without a background refuses null
  // as well. The foreground has no such condition.
  if (!(getElement().getCreationFlags() & CreationFlag::kBackground)) {
    throw RuntimeError(kCannotSetProperty, enabled ? "backgroundColor" : "disabledBackgroundColor");
  }
  Ref<UIBrush> brush;
  if (!value.isNull()) {
    brush = &toObject<UIBrush>(value);
  } else if (const auto name = findThemeName(UIBrush::kThemeKind, "background")) {
    // The same arguments that a script would pass to `newBrush`: the type, then the theme name.
    brush = Factory::require().newBrush(Array{kThemeColor, *name});
  }
  // With null and no theme entry the brush is still null here. That clears the widget's own brush,
  // and reading the colour then goes to the parent.
  state.setBackgroundBrush(brush.get(), enabled);
}

void UIGraphics::setForegroundColor(const Variant& value, bool enabled) {
  UIWidgetGState& state = getWidget().getGState();
  Ref<UIPen> pen;
  if (!value.isNull()) {
    pen = &toObject<UIPen>(value);
  } else if (const auto name = findThemeName(UIPen::kThemeKind, "foreground")) {
    // A pen also needs a line width; a default PenSpec supplies it.
    pen = Factory::require().newPen(Array{kThemeColor, *name, PenSpec().lineWidth});
  }
  state.setForegroundPen(pen.get(), enabled);
}

// "Window.dialog.background" goes before "Window.background".
std::optional<String> UIGraphics::findThemeName(const char* kind, const char* part) const {
  const WexelBase* toolkit = WexelBase::get();
  const String& className = getElement().getClassName();
  for (const String& name :
       {className + "." + getElement().getTypeWord() + "." + part, className + "." + part}) {
    // The first name with a theme value is taken. Without a toolkit neither can match, and the
    // caller is left with no theme colour.
    if (toolkit && toolkit->getThemeValue(kind, name)) return name;
  }
  return std::nullopt;
}

UIFont* UIGraphics::getFont() const { return getWidget().getGState().getFont(); }

void UIGraphics::setFont(const Variant& value) {
  getWidget();  // its absence is reported before a bad font
  // A font object is used as it is; any other value is treated as the description that `newFont`
  // would take.
  Ref<UIFont> font = value.as<UIFont>();
  if (!font) {
    try {
      font = makeFont({value});
    } catch (const RuntimeError& error) {
      // A family or style that the platform lacks is the script's to know, as for newFont; any
      // other fault of the description is a bad value, named in the error.
      const Code code = error.getCode();
      if (code == kInvalidFontName || code == kInvalidFontStyle) throw;
    }
    // Reached with no font only after a swallowed error. An undefined value comes here too:
    // `makeFont` throws kMissingArgument for it, and the script sees kBadArgument.
    if (!font) throw RuntimeError(kBadArgument, value);
  }
  // Looked up again after the font was made, so a widget lost in the meantime raises an error
  // here.
  getWidget().getGState().setFont(font.get());
}

// Replaces the reference and leaves the old path object as it is, so a script that holds the
// earlier path keeps it unchanged.
Ref<UIPath> UIGraphics::newPath() { return currentPath_ = makeRef<UIPath>(); }

Variant UIGraphics::extendPath(int32_t id, const Array& args) {
  const KtCore::Point point = pointArguments(args, 0);
  if (id == kMoveTo) {
    currentPath_->moveTo(point.x, point.y);
  } else if (id == kLineTo) {
    currentPath_->lineTo(point.x, point.y);
  } else {
    // All four numbers are converted before the path is touched, so a bad width or height leaves
    // it as it was.
    const Rect rect = rectArguments(args);
    currentPath_->closeSubpath();
    id == kRectPath ? currentPath_->addRect(rect) : currentPath_->addEllipse(rect);
  }
  // The point answered is the one passed in. For a rectangle or ellipse, that is the x and y of
  // its bounding box: (10, 20, 30, 40) answers 10, 20.
  return point;
}

const UIPath& UIGraphics::pathOrCurrent(const Variant& argument) const {
  return argument.isDefined() ? toObject<UIPath>(argument) : *currentPath_;
}

const UIFont& UIGraphics::fontOrDefault(const Variant& argument) const {
  // Only a font object will do here; a font description, which `setFont` accepts, gives
  // kWrongArgumentType.
  if (argument.isDefined()) return toObject<UIFont>(argument);
  const UIFont* font = getFont();
  if (!font) throw RuntimeError(kInternalError);
  return *font;
}

void UIGraphics::draw(int32_t id, const Array& args) {
  // The depth is above zero only while "onDraw" runs. This comes before any argument is read, so a
  // call at the wrong time gives this error even with bad arguments.
  if (drawingDepth_ == 0) throw RuntimeError(kCannotExecute);
  // There is no default, because `perform` sends just these six ids. A new drawing id needs a case
  // in both places.
  switch (id) {
    case kStrokePath: {
      const PenSpec pen = objectArgument<UIPen>(args, 0).getSpec();
      return getBackEnd().strokePath(pathOrCurrent(args[1]).getSegments(), pen);
    }
    case kFillPath: {
      const BrushSpec brush = objectArgument<UIBrush>(args, 0).getSpec();
      return getBackEnd().fillPath(pathOrCurrent(args[1]).getSegments(), brush);
    }
    case kDrawFocusRing: return getBackEnd().drawFocusRing(rectArguments(args));
    case kDrawImage: return drawImage(args);
    case kDrawOSControl: return getBackEnd().drawDefaultContent();
    case kDrawString: return drawString(args);
  }
}

// (image, x, y, [width, height])
void UIGraphics::drawImage(const Array& args) {
  UIImage& image = objectArgument<UIImage>(args, 0);
  const auto [x, y] = pointArguments(args, 1);
  const ImageSize natural = image.getSize(ImageState::kNormal);
  // The width decides for both: once it is given, the height is required. For an image of 64 by
  // 32, leaving both out draws 64 by 32, while 20 and 50 draw 20 by 50, without keeping the
  // proportions.
  const bool isSized = args[3].isDefined();
  const double width = isSized ? numberArgument(args, 3) : natural.width;
  const double height = isSized ? numberArgument(args, 4) : natural.height;
  getBackEnd().drawImage(image, ImageState::kNormal, x, y, width, height);
}

// (text, pen, x, y, [font])
void UIGraphics::drawString(const Array& args) {
  const String text = getRequiredArgument(args, 0).getString();
  const PenSpec pen = objectArgument<UIPen>(args, 1).getSpec();
  const auto [x, y] = pointArguments(args, 2);
  getBackEnd().drawTextBox(text, pen, x, y, fontOrDefault(args[4]));
}

// (text, [font, [bounding width]])
Variant UIGraphics::measureString(const Array& args) const {
  const String text = getRequiredArgument(args, 0).getString();
  const UIFont& font = fontOrDefault(args[1]);
  const bool wrap = args[2].isDefined();
  // `width` goes in as the limit and comes back as the measured extent. A defined width of 0 still
  // asks for wrapping; leaving it out passes 0 with wrapping off.
  double width = wrap ? toNumber(args[2], /*nonNegative=*/true) : 0;
  double height = 0;
  // Needs a widget but no open drawing, so scripts can measure text outside "onDraw".
  font.measureText(&getWidget(), text, width, height, wrap);
  return makeRef<Dimension>(width, height);  // halves round up
}

Code UIGraphics::drawElement(const DrawState& state) {
  // The handler is a script and may drop the last other reference to this object or its element;
  // both are held until the function returns.
  const Ref self = this;
  const Ref element = &getElement();
  // Stays outside `catchErrors`, so that a widget which cannot draw makes this function throw
  // instead of answering a code.
  UIWidgetGraphicsInterface& backEnd = getBackEnd();

  return catchErrors(nullptr, [&] {
    // Each drawing starts with an empty path, whatever was built before it.
    newPath();
    // A count and not a flag: a nested drawing goes from 1 to 2 and back to 1, so the outer
    // handler may go on drawing. The old value is restored on an exception too.
    const KtCore::ScopedValue depth(drawingDepth_, drawingDepth_ + 1);
    // Declared after the depth and therefore destroyed first: the back end's drawing ends while
    // the depth is still raised.
    const UIWidgetGraphicsInterface::Drawing drawing(backEnd);
    Variant ignored;
    const Code code =
        element->fireEvent("onDraw", {makeRef<DrawStateObject>(state)}, ignored, nullptr);
    // Drops the handler's path, so it does not show up in `currentPath` after the drawing.
    newPath();
    return code;
  });
}

}  // namespace Wexel
