#include "ui/core/properties/BoolValueProperties.h"

#include "ui/core/properties/WidgetAccess.h"

namespace Wexel {
namespace {

const MemberTable& members() {
  static const MemberTable table = {
      {.info = readWrite("value", PropertyID::kValue, "boolean;;;false"),
       .initial = false,
       .convert = asBoolean,
       .pull = pullWith<&UIWidget::getBoolValue>,
       .push = pushWith<&UIWidget::setBoolValue>},
  };
  return table;
}

}  // namespace

BoolValueProperties::BoolValueProperties() : UIElementProperties(members()) {}

}  // namespace Wexel
