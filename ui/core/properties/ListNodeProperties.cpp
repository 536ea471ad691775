#include "ui/core/properties/ListNodeProperties.h"

#include <ranges>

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
      {.info = method("add", MethodID::kAdd, "ListItem,type:string,text:string")},
      {.info = method("find", MethodID::kFind, "ListItem,text:string")},
      {.info = readOnly("items", PropertyID::kItems, "object;;;;true")},
      {.info = method("remove", MethodID::kRemove, "undefined,index:number")},
      {.info = method("removeAll", MethodID::kRemoveAll, "undefined")},
  };
  return table;
}

Variant add(ElementBase& list, const Array& args) {
  if (!list.hasCreationFlag(CreationFlag::kList)) {
    throw RuntimeError(kGeneralError, ": Can only add() to a list element");
  }
  if (args.empty()) throw RuntimeError(kItemTypeRequired);

  ChildRequest request{.type = readChildType(list, args[0]), .arguments = argumentsFrom(args, 1)};
  if (const Variant& index = args[2]; index.isDefined() && request.type.resource.empty()) {
    request.index = index.getInteger();
    if (request.index < 0) throw RuntimeError(kOutOfRange, index);
  }
  return addChild(list, request);
}

ElementBase* find(ElementBase& list, const Array& args) {
  const String text = firstArgument(args).getString();
  for (const Ref<ElementBase>& item : list.getChildren()) {
    Variant itemText;
    throwIfFailed(item->get(PropertyID::kText, itemText, nullptr));
    if (itemText.isDefined() && itemText.getString() == text) return item.get();
  }
  return nullptr;
}

ElementBase* identifyItem(ElementBase& list, const Array& args) {
  const Variant& which = firstArgument(args);
  if (which.isNumber()) return &childAt(list, which);
  if (which.isLiveObject() || which.isScriptObject()) return &requireChild(list, which, which);
  return find(list, args);
}

void removeAll(ElementBase& list);

// Deselecting may run "onChange", which may remove anything.
void remove(ElementBase& list, ElementBase& item) {
  if (item.isAlive())
    ignoreCode(item.put(PropertyID::kSelected, false, nullptr),
               "the item goes whatever its deselecting answers");
  removeAll(item);
  if (!item.isAlive()) return;

  auto* listWidget = list.getWidgetInterface<UIWidgetListInterface>();
  auto* itemWidget = widgetAs<UIWidgetListItem>(item.getWidget());
  if (listWidget && itemWidget) listWidget->removeItem(*itemWidget, /*removeNativeRow=*/true);
  list.removeChild(item);
}

// Item by item, what is left of a large selection would be written anew for each of them.
void clearMultipleSelection(ElementBase& list) {
  if (ListBaseProperties::itemsOf(list.getProperty(PropertyID::kSelection)).size() > 1) {
    writeMember(list, PropertyID::kSelection, nullptr);
  }
}

void removeAll(ElementBase& list) {
  const ElementList items = list.getChildren();
  for (const Ref<ElementBase>& item : items | std::views::reverse) remove(list, *item);
}

}  // namespace

ListNodeProperties::ListNodeProperties() : UIElementProperties(members()) {}

Variant ListNodeProperties::read(ElementBase& element, int32_t id) {
  return UIElementProperties::read(element, id == PropertyID::kItems ? PropertyID::kChildren : id);
}

Variant ListNodeProperties::invoke(ElementBase& element, int32_t id, const Array& args) {
  switch (id) {
    case MethodID::kAdd: return add(element, args);
    case MethodID::kFind: return find(element, args);
    case MethodID::kRemove:
      if (const Ref item = identifyItem(element, args)) remove(element, *item);
      return {};
    default:
      clearMultipleSelection(element);
      removeAll(element);
      return {};
  }
}

}  // namespace Wexel
