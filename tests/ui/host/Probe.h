#pragma once

#include "ui/core/Types.h"

namespace Wexel {

class TestHost;

// The script object `probe`, through which tests look at widgets and play the user:
//
//   widget(element)            what its widget was told (see the getState functions), or null
//   widgetCount()              how many widgets exist, list items aside
//   focused()                  the element whose widget has the focus, or null
//   click(element)             "onClick" through the widget
//   type(element, text)        replaces the widget's text, and fires "onChange" if that changed it
//   selectText(element, a, b)  selects that range of the widget's text
//   tab(forward)               moves the focus on from where it is; answers whether it moved
//   shortcut(window, key)      presses a key such as "F5"; answers whether a shortcut used it
//   activate(window, active)   says that the window became active or inactive
//   fire(element, callback)    fires a callback from the widget; answers the code
//   draw(element)              runs "onDraw"; answers what was drawn (see MemoryGraphics)
//   whileModal(function)       what the user does in the next modal dialog, which is its `this`
//   collect()                  releases what no script holds any more
//   restart()                  ends the toolkit and starts another
//   readFile(path)
//
// An element with the creation property "failToCreate" gets no widget, but error 506.
Ref<LiveObject> makeProbe(TestHost& host);

}  // namespace Wexel
