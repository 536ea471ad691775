/*
 * Reports the window's content rectangle in the toolkit's terms and finds or makes the proxy
 * element that serves as the workspace's container.
 */
#include "DeskWorkspace.h"

#include "ui/core/window/ProxyWindowElement.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/window/MacOS_WindowWidget.h"

using namespace Wexel;

DeskWorkspace::DeskWorkspace(WindowRef window) : UIWorkspace("desk"), window_(window) {}

// When Carbon reports an error the answer is a default Rect, so callers see no failure.
Rect DeskWorkspace::getBounds() {
  QDRect content;
  if (GetWindowBounds(window_, kWindowContentRgn, &content) != noErr) return {};
  return MacOS_fromQDRect(content);
}

// A proxy that cannot be made fails the script's call with the reason.
Ref<ElementBase> DeskWorkspace::createContainer() {
  Error errors;
  ProxyWindowElement* proxy =
      ProxyWindowElement::findOrCreate(this, window_, MacOS_WindowWidget::create, &errors);
  if (!proxy) throw RuntimeError(errors);
  return proxy;
}
