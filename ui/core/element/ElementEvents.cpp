// Callbacks and events, the keyboard focus, and enabling and showing whole containers.

#include "platform/ktcore/ScopeGuard.h"
#include "ui/core/Values.h"
#include "ui/core/element/ElementBase.h"
#include "ui/events/KeyState.h"
#include "ui/events/WlEventTarget.h"
#include "ui/events/WlUIEventObject.h"

namespace Wexel {

Code ElementBase::fireEvent(const String& callback, const Array& args, Variant& result,
                            Error* errors) {
  const Ref self = this;
  const Ref root = &getRoot();
  if (root->isRestoring_) return kNotAFunction;

  if (const auto type = WlEventTarget::mapLegacyCallback(callback)) {
    const auto event = makeRef<WlUIEventObject>(*type, kBubblingAndCancelable, this, 0);
    const Code code = dispatchEvent(*event, result);
    event->invalidate();
    if (event->isDefaultPrevented()) return code;
  }

  const String name = callback.empty() ? getDefaultEventName() : callback;
  const KtCore::ScopedValue running(root->runningHandlers_, root->runningHandlers_ + 1);
  noteScriptCall();
  traceHandlerCall(name);
  const Code code = invoke(name, args, result, errors);
  traceHandlerCall(name, code == kOk ? "handled" : "not handled");
  return code;
}

Code ElementBase::fireEvent(const String& callback) {
  Variant result;
  return fireEvent(callback, {}, result, nullptr);
}

Code ElementBase::dispatchEvent(WlEventObject& event, Variant& result) {
  const Ref self = this;
  const Ref root = &getRoot();
  const KtCore::ScopedValue running(root->runningHandlers_, root->runningHandlers_ + 1);
  noteScriptCall();
  traceEventObject(event);
  const Code code = KtObjects::dispatchEvent(*this, event, result);
  if (event.isDefaultPrevented()) {
    traceEventObject(event, "default handling prevented by EventHandler");
  }
  return code;
}

Code ElementBase::putEnabled(bool enabled, Error* errors) {
  const Variant present = getProperty(PropertyID::kEnabled);
  const bool isEnabled = !present.isDefined() || present.getBool();
  return enabled == isEnabled ? kOk : setEnabled(enabled, errors);
}

// A window's widget calls this again from inside the put, so a second walk must change nothing.
Code ElementBase::setEnabled(bool enabled, Error* errors) {
  const Ref self = this;
  if (const Code code = LiveObject::put(PropertyID::kEnabled, enabled, errors)) return code;

  return forEachChild([&](ElementBase& child) {
    const bool follows =
        enabled ? child.disabledByParent_ : child.getProperty(PropertyID::kEnabled).getBool();
    if (!follows) return kOk;
    child.disabledByParent_ = !enabled;
    return child.put(PropertyID::kEnabled, enabled, errors);
  });
}

Code ElementBase::hideChildren(Error* errors) {
  if (hidesChildren_) return kOk;
  hidesChildren_ = hasChildren();
  return forEachChild([&](ElementBase& child) {
    child.hiddenByParent_ = child.getProperty(PropertyID::kVisible).getBool();
    Variant result;
    return child.hiddenByParent_ ? child.call(MethodID::kHide, {}, result, errors) : kOk;
  });
}

Code ElementBase::showChildren(Error* errors) {
  if (!std::exchange(hidesChildren_, false)) return kOk;
  return forEachChild([&](ElementBase& child) {
    if (!std::exchange(child.hiddenByParent_, false)) return kOk;
    Variant result;
    return child.call(MethodID::kShow, {}, result, errors);
  });
}

bool ElementBase::moveFocus(ElementBase* from, bool forward, bool ascend) {
  if (!isContainer() || !hasChildren()) return false;
  const Ref self = this;
  const ElementList children = getChildren();
  const int32_t count = getChildCount();
  const int32_t start = from ? indexOfChild(*from) : -1;
  const int32_t step = forward ? 1 : -1;
  const int32_t edge = forward ? 0 : count - 1;

  const auto offerFrom = [&](int32_t index) {
    for (; index >= 0 && index < count; index += step) {
      if (children[index]->offerFocus(forward)) return true;
    }
    return false;
  };
  if (offerFrom(start < 0 ? edge : start + step)) return true;
  if (hasCreationFlag(CreationFlag::kTabCycling)) return start >= 0 && offerFrom(edge);

  UIWidget* widget = getWidget();
  return ascend && parent_ && widget && widget->moveFocus(forward, ascend);
}

// A page of a tabbed panel that is not selected, like a hidden group, hides its controls without
// their own visibility changing, so the focus passes over the whole container.
bool ElementBase::offerFocus(bool forward) {
  if (!isContainer()) return canTakeFocus() && put(PropertyID::kActive, true, nullptr) == kOk;
  UIWidget* widget = getWidget();
  return widget && widget->isVisible() && moveFocus(nullptr, forward, false);
}

bool ElementBase::canTakeFocus() const {
  UIWidget* widget = getWidget();
  return hasCreationFlag(CreationFlag::kControl) && widget && widget->canTakeFocus();
}

bool ElementBase::handleShortcutKey(const KeyState& key) {
  const String keyName = key.getKeyName();
  const auto hasKey = [&](ElementBase& element) {
    const Variant shortcut = element.getProperty(PropertyID::kShortcutKey);
    return shortcut.isString() && shortcut.getString().ucmp(keyName) == 0;
  };
  const auto isShortcutCandidate = [](ElementBase& element) {
    UIWidget* widget = element.getWidget();
    return widget && widget->isEnabled() && widget->isVisible();
  };

  const Ref element = keyName.empty() ? nullptr : searchDescendants(hasKey, isShortcutCandidate);
  if (!element) return false;
  const Code code = element->fireEvent("onShortcutKey");
  return code == kNotAFunction ? element->activateByShortcut() : code == kOk;
}

// An element that takes no focus, such as a label, passes it on to the control after it.
bool ElementBase::activateByShortcut() {
  ElementBase* parent = getValidParent();
  const bool hasMoved = canTakeFocus() ? put(PropertyID::kActive, true, nullptr) == kOk
                                       : parent && parent->moveFocus(this, true, true);
  if (!hasMoved) return false;
  return !hasCreationFlag(CreationFlag::kShortcutActivates) || callMethod(MethodID::kNotify) == kOk;
}

}  // namespace Wexel
