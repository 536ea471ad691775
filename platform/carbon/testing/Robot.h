// A user for tests: it feeds input into Qt where a window system would, and looks at the pixels
// that Qt would put on the screen.
//
// Input only joins the queue, so a whole gesture can be made before anything is dispatched; then
// `settle`, or whatever loop is running, plays it. Points are relative to the window's content.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/carbon/EventCodes.h"
#include "platform/carbon/Types.h"

namespace robot {

// Dispatches events and draws until nothing is left to do.
void settle();

// The middle of a view, or a point counted from its top left corner, in its window's content.
HIPoint centerOf(HIViewRef view);
HIPoint pointIn(HIViewRef view, HIPoint local);

// `modifiers` are cmdKey, shiftKey and so on.
struct Mouse {
  EventMouseButton button = kEventMouseButtonPrimary;
  uint32_t modifiers = 0;
};

void moveMouse(WindowRef window, HIPoint point);
void pressMouse(WindowRef window, HIPoint point, Mouse mouse = {});
void releaseMouse(WindowRef window, HIPoint point, Mouse mouse = {});
void click(WindowRef window, HIPoint point, Mouse mouse = {});
void doubleClick(WindowRef window, HIPoint point);
void leaveWindow(WindowRef window);

// Positive notches turn the wheel away from the user.
void turnWheel(WindowRef window, HIPoint point, int notches);

// A key is named as on this desktop: "Return", "Esc", "Shift+Tab", "Ctrl+A", "Alt+N", "Left".
// For a null window, keys go at once to the menu or standard box that is open.
void pressKey(WindowRef window, std::string_view key);
void holdKey(WindowRef window, std::string_view key);
void releaseKey(WindowRef window, std::string_view key);
void type(WindowRef window, std::string_view utf8);

// Text from an input method, confirmed or still being composed.
void inputText(WindowRef window, std::string_view utf8, bool confirmed);

// What the user does through the window manager.
void resize(WindowRef window, int width, int height);
void move(WindowRef window, int left, int top);
void close(WindowRef window);

// The middle of a menu's title in the menu bar that the window shows. Throws when it has none.
HIPoint menuTitleIn(WindowRef window, std::string_view title);

// Rests the mouse there and answers the help tag that appears.
std::string helpTagAt(WindowRef window, HIPoint point);

// Runs `action` from a loop, be it ours or that of a menu or a standard box, once all input has
// left the queue: the way to go on with a test while something modal is open or the mouse is
// tracked.
void whenIdle(std::function<void()> action);

// The colour as 0xRRGGBB, once everything that needs display is drawn.
uint32_t pixelAt(WindowRef window, HIPoint point);

// How many pixels of the rectangle are within `tolerance` of the colour in every component.
int countPixels(WindowRef window, HIRect area, uint32_t color, int tolerance = 0);

bool saveScreenshot(WindowRef window, const std::string& pngPath);

// The pointer's shape over the window: "arrow", "ibeam" or "other".
std::string cursorOf(WindowRef window);

}  // namespace robot
