/*
 * Implements the entries of lists and trees, and the sub items that fill a list box's further
 * columns. The parent decides the shape of an item: under a list box, a plain item owns one sub
 * item for each column after the first, while a node takes child items instead. Sub items are kept
 * in subItems_, created when arguments are taken or when the list box settles its columns, and
 * released on invalidation. Narrowed component classes limit which members scripts can look up or
 * enumerate.
 */
#include "ui/elements/lists/ListItemElement.h"

#include <algorithm>

#include "ui/core/properties/ComponentProperties.h"
#include "ui/core/properties/ImageProperties.h"
#include "ui/core/properties/ListItemProperties.h"
#include "ui/core/properties/ListNodeProperties.h"
#include "ui/core/properties/SubItemProperties.h"
#include "ui/core/properties/TextProperties.h"
#include "ui/elements/ElementClasses.h"
#include "ui/elements/lists/ListBoxElement.h"

namespace Wexel {
namespace {

// A component of which scripts see the given members only. C++ still reaches all of them by id.
template <class Component, int32_t... ids>
class Narrowed final : public Component {
 public:
  Code getIDForName(LiveObject& owner, const String& name, Member& member) override {
    // Looked up into a local, so the caller's member stays untouched when the name is unknown or
    // hidden. Both cases answer kUndefined.
    Member found;
    if (Component::getIDForName(owner, name, found) != kOk || !isShown(found.id)) return kUndefined;
    member = found;
    return kOk;
  }

  // Lists members in the order of the template arguments. Each id must have a row in the
  // component, since the result of findRow is dereferenced unchecked.
  void enumerate(LiveObject&, std::vector<NamedMember>& members) override {
    (members.push_back(*this->findRow(ids)), ...);
  }

 private:
  static bool isShown(int32_t id) { return ((id == ids) || ...); }
};

using ListItemComponentProperties =
    Narrowed<ComponentProperties, PropertyID::kCreationProperties, PropertyID::kParent,
             MethodID::kToSource, PropertyID::kType, PropertyID::kEnabled>;
using ListItemTextProperties = Narrowed<TextProperties, PropertyID::kText>;

// Never registered: only an item makes these.
constexpr ElementClass kListItemSubItem = {
    .name = "",
    .typeWords = {},
    .creationFlags = CreationFlag::kText,
    .components = {shared<SubItemProperties>, shared<SubItemTextProperties>,
                   shared<SubItemImageProperties>},
};

}  // namespace

// Each type word is paired with the class of a parent that accepts it, so a separator fits only a
// drop-down list, and a node only a tree view or another list item. The text is argument 0 and the
// properties are argument 2; takeArguments reads the index between them.
constexpr ElementClass kListItemElement = {
    .name = "ListItem",
    .typeWords = {{"item", "DropDownList"},
                  {"item", "ListBox"},
                  {"item", "TreeView"},
                  {"item", "ListItem"},
                  {"separator", "DropDownList"},
                  {"node", "TreeView"},
                  {"node", "ListItem"}},
    .creationFlags = CreationFlag::kText,
    .tag = ElementTag::kListItem,
    .components = {shared<ListItemComponentProperties>, shared<ListItemTextProperties>,
                   shared<ImageProperties>, shared<ListItemProperties>, shared<ListNodeProperties>},
    .arguments = {{PropertyID::kText, 0}},
    .propertiesIndex = 2,
    .make = make<ListItemElement>,
};

void ListItemElement::takeArguments(const Array& args) {
  // Sub items and the requested index are set before the base class takes the arguments, so
  // whatever it triggers finds both in place.
  createSubItems();
  if (args[1].isDefined()) requestedIndex_ = args[1].getInteger();
  StandardElement::takeArguments(args);
}

// Every item has the members of a list, but only a node holds items: `add` refuses the others.
void ListItemElement::typeChanged(const String& typeWord) {
  StandardElement::typeChanged(typeWord);
  setItemType(typeWord);
  // Only kList is recomputed and the other flags survive; an item that stops being a node loses it
  // again.
  const CreationFlags others = getCreationFlags() & ~CreationFlag::kList;
  setCreationFlags(itemType_ == ItemType::kNode ? others | CreationFlag::kList : others);
}

// An unknown word leaves the item what it was.
void ListItemElement::setItemType(const String& typeWord) {
  if (typeWord == "item") itemType_ = ItemType::kItem;
  if (typeWord == "separator") itemType_ = ItemType::kSeparator;
  if (typeWord == "node") itemType_ = ItemType::kNode;
}

int32_t ListItemElement::getIndex() const {
  const ElementBase* parent = getValidParent();
  const int32_t position = parent ? parent->indexOfChild(*this) : -1;
  // A real position wins over the requested one. An item asked for at 2 that ends up first among
  // the children answers 0.
  return position >= 0 ? position : requestedIndex_;
}

Array ListItemElement::getSubItems() const {
  Array subItems;
  for (const Ref<ElementBase>& subItem : subItems_) subItems.push(subItem);
  return subItems;
}

void ListItemElement::createSubItems() {
  // Without a valid parent the cast gives null, so a detached item gets no sub items.
  const auto* listBox = dynamic_cast<ListBoxElement*>(getValidParent());
  if (!listBox || !isPlainItem()) return;
  // Counts up from what exists: four columns need three sub items, so an item with one gets two
  // more and a second call adds none. The signed size keeps the comparison with an int32_t free of
  // conversion.
  while (std::ssize(subItems_) < listBox->getColumnCount() - 1) {
    subItems_.push_back(create({kListItemSubItem, {}, this}));
  }
}

bool ListItemElement::canAddChildType(const String& typeWord) const {
  return isTypeRegistered(typeWord, getClassName());
}

void ListItemElement::detachWidget() {
  // Children let go of their widgets before the widget of this item is detached.
  for (const Ref<ElementBase>& child : getChildren()) child->detachWidget();
  StandardElement::detachWidget();
}

// The widget goes first: its row may be drawn until then.
void ListItemElement::invalidate() {
  // Keeps the item alive until the end, even if invalidation drops the last other reference.
  const Ref self = this;
  StandardElement::invalidate();
  // The member is emptied before the loop, so code called by removeChild cannot alter the list
  // being walked and finds no sub items left.
  for (const Ref<ElementBase>& subItem : std::exchange(subItems_, {})) removeChild(*subItem);
}

}  // namespace Wexel
