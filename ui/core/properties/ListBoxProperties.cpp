#include "ui/core/properties/ListBoxProperties.h"

#include "ui/core/Values.h"
#include "ui/core/properties/ChildCreation.h"
#include "ui/core/properties/ListBaseProperties.h"
#include "ui/core/properties/MemberAccess.h"
#include "ui/core/properties/WidgetAccess.h"
#include "ui/core/widget/UIWidgetListInterface.h"
#include "ui/core/widget/UIWidgetListItem.h"

namespace Wexel {
namespace {

const MemberTable& members() {
  static const MemberTable table = {
      {.info = method("revealItem", MethodID::kRevealItem, "undefined,ListItem")},
      {.info = readOnly("columns", PropertyID::kColumns, "Object")},
  };
  return table;
}

ElementBase& identifyItem(ElementBase& list, const Array& args) {
  const Variant& which = getRequiredArgument(args, 0);
  if (which.isNumber()) return childAt(list, which);

  ElementBase* item =
      toElement(which.isLiveObject() ? which : callMember(list, MethodID::kFind, args));
  if (!item || ListBaseProperties::listOf(*item) != &list) throw RuntimeError(kBadArgument, which);
  return *item;
}

void revealItem(ElementBase& list, ElementBase& item) {
  require(list.getWidgetInterface<UIWidgetListInterface>())
      .revealItem(require(widgetAs<UIWidgetListItem>(item.getWidget())));
}

}  // namespace

ListBoxProperties::ListBoxProperties() : UIElementProperties(members()) {}

Variant ListBoxProperties::invoke(ElementBase& element, int32_t, const Array& args) {
  revealItem(element, identifyItem(element, args));
  return {};
}

}  // namespace Wexel
