/*
 * Turns a script's calls on `robot` into mouse, key and window input, and into questions about
 * what the screen shows. Two tables hold the members: the constructor registers their names under
 * consecutive ids, and call() turns an id back into a table index. The small functions on top
 * translate script values into windows, points, areas and mouse states, and throw when an element
 * has no view. A gesture is followed by robot::settle(), a question is not. Standard exceptions
 * from either become a script error in call().
 */
#include "RobotObject.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/carbon/Controls.h"
#include "platform/carbon/Views.h"
#include "platform/carbon/Windows.h"
#include "platform/carbon/testing/Robot.h"
#include "platform/ktcore/Console.h"
#include "platform/ktscript/Engine.h"

using namespace KtCore;

namespace {

// The id by which an element is asked for its native handle, which viewOf() takes as either a
// window or a view.
constexpr int32_t kNativeHandle = 'M  7';

// For a window, its content.
HIViewRef viewOf(const Variant& element) {
  // A value that is no object gives a null handle, which passes through to the validity check
  // below and throws there.
  void* handle = element.isLiveObject() ? element.getLiveObject()->getAs(kNativeHandle) : nullptr;
  auto view = static_cast<HIViewRef>(handle);
  // The handle may be a window, and then the cast above is wrong until the root control replaces
  // it.
  if (IsValidWindowPtr(handle)) GetRootControl(static_cast<WindowRef>(handle), &view);
  if (!HIViewIsValid(view)) throw std::logic_error("the element has no view");
  return view;
}

// Only null gives a null window, which the key functions accept. Any other value without a view
// throws in viewOf().
WindowRef windowOf(const Variant& element) {
  return element.isNull() ? nullptr : HIViewGetWindow(viewOf(element));
}

HIPoint pointOf(const Variant& element, const Variant& point) {
  const std::optional<Point> given = point.getPoint();
  if (!given) return robot::centerOf(viewOf(element));
  return robot::pointIn(viewOf(element), {float(given->x), float(given->y)});
}

// `part` counts from the element's corner, while the origin of the result has gone through
// robot::pointIn(). The size is kept: [10, 20, 40, 60] gives 30 by 40. Without a part it is the
// whole view.
HIRect areaOf(const Variant& element, const Variant& part) {
  HIRect bounds;
  HIViewGetBounds(viewOf(element), &bounds);
  const Rect area = part.getRect().value_or(Rect(0, 0, bounds.size.width, bounds.size.height));
  return {robot::pointIn(viewOf(element), {float(area.left), float(area.top)}),
          {float(area.width()), float(area.height())}};
}

// Looks for the words anywhere in the text, so "Ctrl+Shift" sets both modifiers. "Ctrl" means the
// Mac's command key. With both "Right" and "Middle", the later test wins.
robot::Mouse mouseOf(const Variant& keys) {
  const String text = keys.getString();
  robot::Mouse mouse;
  if (text.contains("Right")) mouse.button = kEventMouseButtonSecondary;
  if (text.contains("Middle")) mouse.button = kEventMouseButtonTertiary;
  if (text.contains("Shift")) mouse.modifiers |= shiftKey;
  if (text.contains("Ctrl")) mouse.modifiers |= cmdKey;
  if (text.contains("Alt")) mouse.modifiers |= optionKey;
  return mouse;
}

std::string textOf(const Variant& value) { return value.getString().utf8(); }

// Presses at the first point, moves through the rest and releases at the last, so a single point
// gives no move. Each point is worked out at its turn, and counts from where the element is by
// then. An argument that is no array makes value() throw, which call() reports.
void drag(const Array& a) {
  const Array points = a[1].getArray().value();
  robot::pressMouse(windowOf(a[0]), pointOf(a[0], points[0]), mouseOf(a[2]));
  for (int32_t i = 1; i < points.length(); ++i)
    robot::moveMouse(windowOf(a[0]), pointOf(a[0], points[i]));
  robot::releaseMouse(windowOf(a[0]), pointOf(a[0], points[points.length() - 1]), mouseOf(a[2]));
}

void pressKeys(const Array& a) {
  for (int32_t i = 1; i < a.length(); ++i) robot::pressKey(windowOf(a[0]), textOf(a[i]));
}

void whenIdle(const Variant& function) {
  // The function is captured by value, since it runs after this call has returned.
  robot::whenIdle([function] {
    KtScript::Engine* engine = function.getFaldraEngine();
    if (!engine || engine->callFunction(function, {})) return;
    Console::writeError(engine->getError().getFullText() + "\n");
    // Ends the process without running destructors or exit handlers: the script may still be
    // waiting inside a modal loop, where the error could not reach it.
    std::_Exit(EXIT_FAILURE);
  });
}

struct Gesture {
  const char* name;
  void (*make)(const Array&);
};

// An entry's position gives its id, so entries can be added or moved without other changes.
// "settle" is empty because call() settles after every gesture anyway.
constexpr Gesture kGestures[] = {
    {"click",
     [](const Array& a) { robot::click(windowOf(a[0]), pointOf(a[0], a[1]), mouseOf(a[2])); }},
    {"doubleClick",
     [](const Array& a) { robot::doubleClick(windowOf(a[0]), pointOf(a[0], a[1])); }},
    {"drag", drag},
    {"hover", [](const Array& a) { robot::moveMouse(windowOf(a[0]), pointOf(a[0], a[1])); }},
    {"leave", [](const Array& a) { robot::leaveWindow(windowOf(a[0])); }},
    {"wheel",
     [](const Array& a) {
       // The notches come before the point here, unlike in the other mouse gestures.
       robot::turnWheel(windowOf(a[0]), pointOf(a[0], a[2]), a[1].getInteger());
     }},
    {"key", pressKeys},
    {"type", [](const Array& a) { robot::type(windowOf(a[0]), textOf(a[1])); }},
    {"input",
     [](const Array& a) { robot::inputText(windowOf(a[0]), textOf(a[1]), a[2].getBool()); }},
    {"resize",
     [](const Array& a) { robot::resize(windowOf(a[0]), a[1].getInteger(), a[2].getInteger()); }},
    {"move",
     [](const Array& a) { robot::move(windowOf(a[0]), a[1].getInteger(), a[2].getInteger()); }},
    {"close", [](const Array& a) { robot::close(windowOf(a[0])); }},
    {"settle", [](const Array&) {}},
};

struct Question {
  const char* name;
  Variant (*ask)(const Array&);
};

// Numbered by position like the gestures. "whenIdle" is listed here although it answers nothing,
// so that handing over a function is not followed by robot::settle().
constexpr Question kQuestions[] = {
    {"pixel",
     [](const Array& a) -> Variant { return robot::pixelAt(windowOf(a[0]), pointOf(a[0], a[1])); }},
    {"count",
     [](const Array& a) -> Variant {
       return robot::countPixels(windowOf(a[0]), areaOf(a[0], a[3]), a[1].getUnsignedInteger(),
                                 a[2].getInteger());
     }},
    {"frame",
     [](const Array& a) -> Variant {
       const auto [origin, size] = areaOf(a[0], {});
       // From origin and size to edges: a view at 20, 30 of 100 by 50 gives [20, 30, 120, 80].
       return Array{origin.x, origin.y, origin.x + size.width, origin.y + size.height};
     }},
    {"helpTag",
     [](const Array& a) -> Variant {
       return String(robot::helpTagAt(windowOf(a[0]), pointOf(a[0], {})));
     }},
    {"screenshot",
     [](const Array& a) -> Variant { return robot::saveScreenshot(windowOf(a[0]), textOf(a[1])); }},
    {"cursor", [](const Array& a) -> Variant { return String(robot::cursorOf(windowOf(a[0]))); }},
    {"whenIdle", [](const Array& a) { return whenIdle(a[0]), Variant(); }},
};

// Ids from 200 up are questions, so at most 100 gestures fit below them. For example, 103 is
// kGestures[3], "hover", and 201 is kQuestions[1], "count".
constexpr int32_t kFirstGesture = 100;
constexpr int32_t kFirstQuestion = 200;

}  // namespace

RobotObject::RobotObject() : LiveObject("Robot") {
  // Static because every RobotObject points to this one table, which must outlive them.
  static LivePropertyManager members;
  for (int32_t id = kFirstGesture; const Gesture& gesture : kGestures)
    members.registerProperty(gesture.name, id++, MemberKind::kMethod);
  for (int32_t id = kFirstQuestion; const Question& question : kQuestions)
    members.registerProperty(question.name, id++, MemberKind::kMethod);
  setPropertyManager(&members);
}

// `id` must be one that the constructor registered, as it indexes the tables directly.
Code RobotObject::call(int32_t id, const Array& args, Variant& result, Error*) {
  try {
    if (id >= kFirstQuestion) {
      result = kQuestions[id - kFirstQuestion].ask(args);
    } else {
      kGestures[id - kFirstGesture].make(args);
      robot::settle();
    }
    return kOk;
  } catch (const std::exception& failure) {
    throw Error(kGeneralError, failure.what());
  }
}
