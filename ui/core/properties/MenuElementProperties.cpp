#include "ui/core/properties/MenuElementProperties.h"

#include "ui/core/Values.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/properties/ElementRoles.h"
#include "ui/core/properties/MemberAccess.h"
#include "ui/core/properties/WidgetAccess.h"
#include "ui/core/widget/UIWidgetMenu.h"
#include "ui/events/KeyState.h"

namespace Wexel {
namespace {

// The empty text is no key.
KeyState parseShortcut(const String& text) {
  KeyState key;
  if (!text.empty() && !key.parseShortcut(text)) throw RuntimeError(kBadArgument, text);
  return key;
}

Variant asShortcut(const Variant& value) {
  const String text = value.getString();
  parseShortcut(text);
  return text;
}

void pushShortcut(UIWidget& widget, const Variant& text) {
  if (auto* menu = widgetAs<UIWidgetMenu>(&widget)) {
    menu->setShortcutKey(parseShortcut(text.getString()));
  }
}

const MemberTable& members() {
  static const MemberTable table = {
      {.info = readWrite("checked", PropertyID::kChecked, "boolean;;;false"),
       .initial = false,
       .convert = asBoolean,
       .pull = pullWith<&UIWidgetMenu::isChecked>,
       .push = pushWith<&UIWidgetMenu::setChecked>},
      {.info = readWrite("enabled", PropertyID::kEnabled, "boolean;;;true"),
       .initial = true,
       .convert = asBoolean,
       .pull = pullWith<&UIWidget::isEnabled>,
       .push = pushWith<&UIWidget::setEnabled>},
      {.info = method("find", MethodID::kFind, "MenuElement")},
      {.info = method("remove", MethodID::kRemove, "")},
      {.info = readOnly("id", PropertyID::kID, "string")},
      {.info = readOnly("location", PropertyID::kLocation, "string"), .initial = ""},
      {.info = method("notify", MethodID::kNotify, "undefined,event:string")},
      {.info = readOnly("separatorAfter", PropertyID::kSeparatorAfter, "boolean"),
       .initial = false},
      {.info = readOnly("separatorBefore", PropertyID::kSeparatorBefore, "boolean"),
       .initial = false},
      {.info = method("show", MethodID::kShow, "undefined")},
      {.info = readWrite("text", PropertyID::kText, "string"),
       .initial = "",
       .convert = asText,
       .pull = pullWith<&UIWidget::getText>,
       .push = pushWith<&UIWidget::setText>},
      {.info = readOnly("type", PropertyID::kType, "string")},
      {.info = readWrite("shortcutKey", PropertyID::kShortcutKey, "string"),
       .initial = "",
       .convert = asShortcut,
       .push = pushShortcut},
  };
  return table;
}

MenuRole& asMenu(ElementBase& element) { return require(dynamic_cast<MenuRole*>(&element)); }

void notify(ElementBase& menu, const Array& args) {
  const String callback = callbackToNotify(menu, args);
  UIWidget* widget = menu.getWidget();
  if (callback.empty() || !widget || !widget->isEnabled()) return;
  widget->notify(callback, argumentsFrom(args, 1));
}

void popUp(ElementBase& menu, const Array& args) {
  if (menu.getTypeWord() != "popupmenu") {
    throw RuntimeError(kGeneralError, "Can only show a menu of type 'popupmenu'");
  }
  const Position corner{toInteger(args[0]), toInteger(args[1])};
  require(widgetAs<UIWidgetMenu>(menu.getWidget())).popUp(corner);
}

}  // namespace

MenuElementProperties::MenuElementProperties() : UIElementProperties(members()) {}

Variant MenuElementProperties::read(ElementBase& element, int32_t id) {
  return id == PropertyID::kID ? asMenu(element).getId() : UIElementProperties::read(element, id);
}

Variant MenuElementProperties::invoke(ElementBase& element, int32_t id, const Array& args) {
  switch (id) {
    case MethodID::kFind: return asMenu(element).findById(args[0].getString());
    case MethodID::kRemove: asMenu(element).removeFromMenu(); break;
    case MethodID::kNotify: notify(element, args); break;
    case MethodID::kShow: popUp(element, args); break;
  }
  return {};
}

}  // namespace Wexel
