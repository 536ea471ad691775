#include "DeskWorkspace.h"

#include "ui/core/window/ProxyWindowElement.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/window/MacOS_WindowWidget.h"

using namespace Wexel;

DeskWorkspace::DeskWorkspace(WindowRef window) : UIWorkspace("desk"), window_(window) {}

Rect DeskWorkspace::getBounds() {
  QDRect content;
  if (GetWindowBounds(window_, kWindowContentRgn, &content) != noErr) return {};
  return MacOS_fromQDRect(content);
}

Ref<ElementBase> DeskWorkspace::createContainer() {
  return ProxyWindowElement::findOrCreate(this, window_, MacOS_WindowWidget::create);
}
