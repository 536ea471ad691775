#include "ui/core/properties/ComponentProperties.h"

#include "ui/core/Values.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/layout/AlignmentValues.h"
#include "ui/core/properties/WidgetAccess.h"

namespace Wexel {
namespace {

Variant normalizeAlignment(const Variant& value) {
  std::optional<Array> pair = arrayFromVariant(value);
  if (!pair) return asText(value);
  if (pair->length() < 2) throw RuntimeError(kBadArgument, value);
  return AlignmentValues::withNames(*std::move(pair));
}

Variant asCreationProperties(const Variant& value) {
  const Ref object = toLiveObject(value);
  if (!object) throw RuntimeError(kWrongArgumentType);
  return object;
}

const MemberTable& members() {
  static const MemberTable table = {
      {.info = readWrite("alignment", PropertyID::kAlignment, "string;;;center"),
       .convert = normalizeAlignment},
      {.info = readOnly("children", PropertyID::kChildren, "object;;;;true")},
      {.info = readWrite("properties", PropertyID::kCreationProperties, "object"),
       .convert = asCreationProperties},
      {.info = readWrite("enabled", PropertyID::kEnabled, "boolean;;;true"),
       .initial = true,
       .convert = asBoolean,
       .pull = pullWith<&UIWidget::isEnabled>,
       .push = pushWith<&UIWidget::setEnabled>},
      {.info = readWrite("helpTip", PropertyID::kHelpTip, "string"),
       .initial = "",
       .convert = [](const Variant& tip) { return tip.isNull() ? "" : asText(tip); },
       .push = pushWith<&UIWidget::setHelpTip>},
      {.info = readWrite("indent", PropertyID::kIndent, "number;0;;0"), .convert = asCount},
      {.info = readOnly("parent", PropertyID::kParent, "object")},
      {.info = readOnly("window", PropertyID::kWindow, "object")},
      {.info = method("toSource", MethodID::kToSource, "string")},
      {.info = readWrite("type", PropertyID::kType, "string"), .convert = asText},
      {.info = readOnly("", PropertyID::kName, "")},
  };
  return table;
}

}  // namespace

ComponentProperties::ComponentProperties() : UIElementProperties(members()) {}

void ComponentProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  if (id == PropertyID::kType && element.isPropertyDefined(id)) {
    throw RuntimeError(kGeneralError, "Can not redefine an element's type");
  }
  UIElementProperties::write(element, id, value);
}

Variant ComponentProperties::invoke(ElementBase& element, int32_t, const Array&) {
  String source = String::print("%ls { ", element.getTypeWord());
  element.appendPropertiesSource(source);
  return source + " }";
}

}  // namespace Wexel
