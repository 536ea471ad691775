#include "ui/core/properties/ControlProperties.h"

#include "ui/core/properties/MemberAccess.h"
#include "ui/core/properties/WidgetAccess.h"
#include "ui/core/window/WindowElement.h"
#include "ui/events/KeyState.h"

namespace Wexel {
namespace {

// One character stands for the key that types it. A key's name is kept as it was written.
Variant asKeyName(const Variant& value) {
  String name = value.getString();
  if (name.length() == 1) {
    name = KeyState::getKeyName(KeyState::keyCodeForChar(name[0]));
  } else if (KeyState::findKeyCode(name) == KeyCode::kNone) {
    name = {};
  }
  if (name.empty()) throw RuntimeError(kBadArgument, value);
  return name;
}

const MemberTable& members() {
  static const MemberTable table = {
      {.info = readWrite("active", PropertyID::kActive, "boolean"),
       .initial = false,
       .convert = asBoolean,
       .pull = pullWith<&UIWidget::hasFocus>,
       .push = pushWith<&UIWidget::setFocus>},
      {.info = method("notify", MethodID::kNotify, "undefined,event:string")},
      {.info = readWrite("shortcutKey", PropertyID::kShortcutKey, "string"), .convert = asKeyName},
  };
  return table;
}

void updateActiveControl(ElementBase& control, bool active) {
  const Ref window = control.getWindow();
  if (!window || window.get() == &control) return;

  const Ref previous = window->getActiveControl();
  if (!active) {
    if (previous == &control) window->setActiveControl(nullptr);
    return;
  }
  if (previous && previous != &control)
    ignoreCode(previous->put(PropertyID::kActive, false, nullptr),
               "the new control is active whatever the old one answers");

  // A handler of the control that lost the focus may have removed this one.
  if (control.isAlive()) window->setActiveControl(&control);
}

bool isEnabled(ElementBase& control) {
  UIWidget* widget = control.getWidget();
  return widget ? widget->isEnabled() : control.getProperty(PropertyID::kEnabled).getBool();
}

// Does what the widget would do.
Variant notifyWithoutWidget(ElementBase& control, const String& callback, const Array& args) {
  if (control.hasCreationFlag(CreationFlag::kBoolValue) &&
      callback == control.getDefaultEventName()) {
    writeMember(control, PropertyID::kValue, !control.getProperty(PropertyID::kValue).getBool());
  }
  if (callback == "onClose") return callMember(control, MethodID::kClose, args);
  return fireIfHandled(control, callback, args);
}

// A window that is not shown cannot become the active one, so "active" is left as it is.
bool isHiddenWindow(ElementBase& element) {
  UIWidget* widget = element.getWidget();
  return element.hasCreationFlag(CreationFlag::kWindow) && widget && !widget->isVisible();
}

}  // namespace

ControlProperties::ControlProperties() : UIElementProperties(members()) {}

void ControlProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  if (id == PropertyID::kActive && value.getBool() && isHiddenWindow(element)) return;
  if (id == PropertyID::kActive) updateActiveControl(element, value.getBool());
  UIElementProperties::write(element, id, value);
}

Variant ControlProperties::invoke(ElementBase& element, int32_t, const Array& args) {
  const String callback = callbackToNotify(element, args);
  if (callback.empty() || !isEnabled(element)) return {};

  UIWidget* widget = element.getWidget();
  if (!widget) return notifyWithoutWidget(element, callback, argumentsFrom(args, 1));
  widget->notify(callback, argumentsFrom(args, 1));
  return {};
}

}  // namespace Wexel
