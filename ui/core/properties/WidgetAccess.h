#pragma once

#include <type_traits>

#include "ui/core/RuntimeError.h"
#include "ui/core/widget/UIWidget.h"

// Makes the `pull` and `push` of an ElementMember out of a widget's getter and setter:
//
//   .pull = pullWith<&UIWidget::isEnabled>, .push = pushWith<&UIWidget::setEnabled>
//
// They may also be those of a subclass or an interface; a widget that has none is passed over.

namespace Wexel {

// The widget as a T, which is a widget class or one of the interfaces; or null.
template <class T>
T* widgetAs(UIWidget* widget) {
  if constexpr (std::is_base_of_v<UIWidget, T>) {
    return dynamic_cast<T*>(widget);
  } else {
    return widget ? widget->getInterface<T>() : nullptr;
  }
}

template <class T, class Value>
Variant callGetter(UIWidget& widget, Value (T::*getter)()) {
  T* target = widgetAs<T>(&widget);
  if (!target) return {};
  if constexpr (std::is_same_v<Value, String>) {
    return (target->*getter)().convertLF(KtCore::LineEnd::kLineFeed);
  } else {
    return (target->*getter)();
  }
}

template <class T, class Value>
void callSetter(UIWidget& widget, void (T::*setter)(Value), const Variant& value) {
  T* target = widgetAs<T>(&widget);
  if (!target) return;
  if constexpr (std::is_same_v<Value, bool>) {
    (target->*setter)(value.getBool());
  } else if constexpr (std::is_same_v<Value, double>) {
    (target->*setter)(value.getDouble());
  } else {
    (target->*setter)(value.getString());
  }
}

// A text comes back with the line ends that scripts use.
template <auto kGetter>
Variant pullWith(UIWidget& widget) {
  return callGetter(widget, kGetter);
}

// For setters of a boolean, a number or a text.
template <auto kSetter>
void pushWith(UIWidget& widget, const Variant& value) {
  callSetter(widget, kSetter, value);
}

}  // namespace Wexel
