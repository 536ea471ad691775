/*
 * Implements the in-memory widget around two file-wide variables: a count of live widgets, and a
 * pointer to the one that holds the focus. The constructor and destructor keep both in step with
 * the widgets that exist. Most state is plain members that getState() copies out under script
 * names; the real logic is in notify(), which does what a native control would do on a click.
 */
#include "tests/ui/host/MemoryWidget.h"

#include "ui/core/Factory.h"
#include "ui/core/window/WindowElement.h"

namespace Wexel {
namespace {

int32_t widgetCount = 0;
MemoryWidget* focusedWidget = nullptr;

}  // namespace

int32_t MemoryWidget::count() { return widgetCount; }

MemoryWidget* MemoryWidget::focused() { return focusedWidget; }

MemoryWidget::MemoryWidget(ElementBase& element) : UIWidget(element) { ++widgetCount; }

MemoryWidget::~MemoryWidget() {
  // A real widget needs its platform to the last.
  if (!Factory::get()) std::abort();
  // Clears focusedWidget if it points here, so focused() cannot return a destroyed widget.
  MemoryWidget::setFocus(false);
  --widgetCount;
}

KtCore::PropertyList MemoryWidget::getState() {
  return {{"bounds", bounds_},
          {"enabled", enabled_},
          {"visible", visible_},
          {"title", title_},
          {"text", text_},
          {"helpTip", helpTip_},
          {"justify", justify_},
          {"image", image_},
          {"boolValue", boolValue_},
          {"value", value_.value},
          {"minimum", value_.minimum},
          {"maximum", value_.maximum},
          {"step", deltas_.step},
          {"jump", deltas_.jump}};
}

WidgetInterface* MemoryWidget::getInterface(WidgetInterfaceId id) {
  return id == MemoryGraphics::kID ? &graphics_ : nullptr;
}

Size MemoryWidget::getPreferredSize() {
  return Factory::require().getFrameworkInfo().getPreferredSize(getElement());
}

Insets MemoryWidget::getInsets() {
  const int32_t side = getElement().getCreationProperty("insets").getInteger();
  return {side, side, side, side};
}

void MemoryWidget::setFocus(bool focus) {
  // Taking the focus replaces any holder, but giving it up counts only for the holder itself. An
  // unfocused widget can thus be destroyed without disturbing another's focus.
  if (focus || focusedWidget == this) focusedWidget = focus ? this : nullptr;
}

void MemoryWidget::notify(const String& callback, const Array& args) {
  const Ref element = &getElement();
  const bool isClick = callback == "onClick";
  if (isClick && element->hasCreationFlag(CreationFlag::kBoolValue)) {
    const bool isRadioButton = element->hasTag(ElementTag::kRadioButton);
    // The value changes before the handler runs, so "onClick" sees the new one. A radio button
    // ends up true even if it was true already; a check box flips.
    ignoreCode(element->put(PropertyID::kValue, isRadioButton || !boolValue_, nullptr),
               "the click has happened; the value property takes any truth value");
  }

  Variant result;
  const bool isHandled = callHandler(callback, args, result, nullptr) != kNotAFunction;
  // A click closes the window only if no "onClick" function was found to call.
  WindowElement* window = isClick && !isHandled ? element->getWindow() : nullptr;
  if (window && element == window->getDefaultElement()) {
    ignoreCode(window->callMethod(MethodID::kClose, {WindowElement::kDefaultResult}),
               "a native close has nobody to answer to");
  } else if (window && element == window->getCancelElement()) {
    ignoreCode(window->callMethod(MethodID::kClose, {WindowElement::kCancelResult}),
               "a native close has nobody to answer to");
  }
}

KtCore::PropertyList MemoryPanel::getState() {
  auto state = MemoryWidget::getState();
  state.emplace_back("selection", getSelection());
  return state;
}

bool MemoryPanel::setSelection(ElementBase* page) {
  page_ = page;
  return true;
}

}  // namespace Wexel
