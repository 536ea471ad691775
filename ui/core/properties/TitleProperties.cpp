#include "ui/core/properties/TitleProperties.h"

#include "ui/core/element/ElementBase.h"
#include "ui/core/properties/MemberAccess.h"
#include "ui/core/properties/TextProperties.h"
#include "ui/core/properties/WidgetAccess.h"

namespace Wexel {
namespace {

// text and title are stored apart, but show in the same label.
const MemberTable& members() {
  static const MemberTable table = {
      {.info = readWrite("justify", PropertyID::kJustify, "string"),
       .convert = asText,
       .pull = pullWith<&UIWidget::getJustify>,
       .push = pushWith<&UIWidget::setJustify>},
      {.info = readWrite("titleLayout", PropertyID::kTitleLayout, "Object")},
      {.info = readWrite("text", PropertyID::kText, "string"),
       .pull = pullWith<&UIWidget::getText>,
       .push = pushWith<&UIWidget::setText>},
      {.info = readWrite("title", PropertyID::kTitle, "string"),
       .initial = "",
       .pull = pullWith<&UIWidget::getText>,
       .push = pushWith<&UIWidget::setText>},
  };
  return table;
}

}  // namespace

TitleProperties::TitleProperties() : UIElementProperties(members()) {
  setPropertyManager(&published_);
  publish(PropertyID::kText);
  publish(PropertyID::kTitle);
}

void TitleProperties::setDefaultLayout(const Ref<TitleLayoutValue>& layout) {
  if (!layout) return;
  publish(PropertyID::kTitleLayout);
  setDefault(PropertyID::kTitleLayout, layout);

  if (layout->getJustify() == Alignment::kNone) return;
  publish(PropertyID::kJustify);
  setDefault(PropertyID::kJustify, justifyName(layout->getJustify()));
}

void TitleProperties::publish(int32_t id) {
  const LivePropertyInfo& row = members().find(id)->info;
  published_.registerProperty(row.name, row.id, row.kind, row.signature);
}

// Scripts change a layout in place, so they never get the one that the class shares.
Variant TitleProperties::read(ElementBase& element, int32_t id) {
  if (id == PropertyID::kTitleLayout && !element.isPropertyDefined(id)) {
    element.setStoredValue(id, require(getDefault(id).as<TitleLayoutValue>()).copy());
  }
  return UIElementProperties::read(element, id);
}

void TitleProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  if (id == PropertyID::kJustify) return UIElementProperties::write(element, id, value);
  if (id == PropertyID::kTitleLayout) {
    const Variant current = read(element, id);
    const Ref layout = require(current.as<TitleLayoutValue>()).withSettings(value, element);
    return store(element, id, inheritObjectID(layout, current));
  }
  const String text = value.getString();
  TextProperties::adoptMnemonic(element, text);
  store(element, id, text);
}

}  // namespace Wexel
