#pragma once

#include "platform/ktcore/LiveObject.h"

// The scripts' `robot`: a user at the screen. Each gesture has been played out when it returns.
//
// A point is [x, y] from the element's corner, and its middle when left out; of a panel,
// only the inside counts. `keys` is a text that
// mentions any of "Shift", "Ctrl", "Alt", "Right" and "Middle" (the mouse buttons).
//
//   click(element, point, keys)   doubleClick(element, point)   drag(element, points, keys)
//   hover(element, point)         leave(element)                wheel(element, notches, point)
//   key(element, name...)         type(element, text)           input(element, text, confirmed)
//   resize(window, w, h)          move(window, x, y)            close(window)
//
// Keys are named as in "Ctrl+A", and go to the element's window; for null, to the open menu.
//
//   pixel(element, point)                       0xRRGGBB
//   count(element, color, tolerance, [l,t,r,b]) how many of its pixels, or of those there, match
//   frame(element)                              where its view is in the window, as [l, t, r, b]
//   helpTag(element)                            screenshot(element, path)
//   cursor(element)                             the pointer's shape: "arrow", "ibeam" or "other"
//
//   settle()            dispatches all that waits
//   whenIdle(function)  runs it once the input is used up: from inside a modal loop or a menu.
//                       If it throws, the test ends at once.
class RobotObject final : public KtCore::LiveObject {
 public:
  RobotObject();

  KtCore::Code call(int32_t id, const KtCore::Array& args, KtCore::Variant& result,
                    KtCore::Error* errors) override;
};
