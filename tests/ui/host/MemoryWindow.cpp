/*
 * Plays the native window for the toolkit, including the title bar offset and the modal run of a
 * dialog. Showing a dialog leads into runModal(), which calls the stored script once and expects
 * close() or endModal() to be reached from there. Other windows only become visible or hidden.
 */
#include "tests/ui/host/MemoryWindow.h"

#include "platform/ktcore/ScopeGuard.h"
#include "platform/ktcore/ScriptObject.h"
#include "ui/core/window/WindowElement.h"

namespace Wexel {
namespace {

constexpr int32_t kTitleBarHeight = 22;

Variant modalScript;

WindowElement& windowOf(UIWidget& widget) { return *widget.getElement().getWindow(false); }

Variant elementOf(UIWidget* widget) { return widget ? &widget->getElement() : nullptr; }

}  // namespace

void MemoryWindow::setModalScript(const Variant& function) { modalScript = function; }

KtCore::PropertyList MemoryWindow::getState() {
  auto state = MemoryWidget::getState();
  state.insert(state.end(), {{"defaultButton", elementOf(defaultButton_)},
                             {"cancelButton", elementOf(cancelButton_)},
                             {"maximized", maximized_},
                             {"minimized", minimized_},
                             {"opacity", opacity_}});
  return state;
}

// A native window has no disabled state, so its widget has the element disable the controls.
void MemoryWindow::setEnabled(bool enabled) {
  // The comparison has to come before the base class stores the new state, or no change would ever
  // be seen.
  if (enabled != isEnabled())
    ignoreCode(getElement().setEnabled(enabled, nullptr),
               "the native window's state is noted whatever the elements answer");
  MemoryWidget::setEnabled(enabled);
}

void MemoryWindow::show(bool visible) {
  if (visible && windowOf(*this).isDialog()) {
    runModal();
  } else {
    setVisible(visible);
  }
}

void MemoryWindow::notify(const String& callback, const Array& args) {
  if (callback == "onClose") return close();
  MemoryWidget::notify(callback, args);
}

Rect MemoryWindow::getFrameBounds() {
  Rect frame = getBounds();
  // The frame reaches 22 above the content: a content top of 100 gives a frame top of 78. The
  // other three edges are the same.
  frame.top -= kTitleBarHeight;
  return frame;
}

Position MemoryWindow::getFrameLocation() {
  const Position location = getLocation();
  return {location.x, location.y - kTitleBarHeight};
}

void MemoryWindow::setFrameLocation(Position location) {
  setLocation({location.x, location.y + kTitleBarHeight});
}

void MemoryWindow::setBounds(const Rect& bounds) {
  MemoryWidget::setBounds(bounds);
  for (const int32_t id :
       {PropertyID::kLocation, PropertyID::kFrameLocation, PropertyID::kFrameSize}) {
    // One that is pending is about to arrive here.
    if (getElement().isPropertyApplied(id)) getElement().refreshProperty(id);
  }
}

// Unlike a control, a window can be sized before it is placed.
void MemoryWindow::setSize(Size size) {
  MemoryWidget::setSize(size);
  // Without cached bounds the base class's setSize() is followed by storing the bounds directly,
  // so the size is not lost.
  if (!hasCachedBounds()) MemoryWidget::setBounds(getCachedBounds());
}

void MemoryWindow::close() {
  const Ref window = &windowOf(*this);
  Variant answer;
  ignoreCode(callHandler("onClose", {}, answer, nullptr), "only the handler's answer is looked at");
  // Only a defined answer that is false keeps the window open, and it also resets the modal result
  // to 0. A handler that returns nothing lets the close go on.
  if (answer.isDefined() && !answer.getBool()) return window->setModalResult(0);
  if (window->isDialog()) return endModal(window->getModalResult());
  ignoreCode(window->callMethod(MethodID::kHide), "a native close has nobody to answer to");
}

int32_t MemoryWindow::runModal() {
  // Runs on every way out, a throw included, so the next run starts with ended_ false.
  const KtCore::ScopeGuard reset([&] { ended_ = false; });
  // endModal() was called before the run began, so the dialog is not shown at all.
  if (ended_) return 0;
  setVisible(true);
  getElement().refreshProperty(PropertyID::kVisible);

  // The exchange empties modalScript before the call, so a second dialog opened by the script does
  // not run it again.
  if (const Variant script = std::exchange(modalScript, {}); script.isFunction()) {
    Variant result;
    Error errors;
    throwIfFailed(script.getScriptObject()->call(&getElement(), {}, result, &errors), errors);
  }
  // A window that is no longer valid after the script counts as closed.
  if (!ended_ && isValid()) throw RuntimeError(kGeneralError, "Nothing closed the dialog");
  return 0;
}

void MemoryWindow::endModal(int32_t result) {
  windowOf(*this).setModalResult(result);
  ended_ = true;
  setVisible(false);
}

}  // namespace Wexel
