#pragma once

#include "ui/core/properties/ElementRoles.h"
#include "ui/elements/StandardElement.h"

namespace Wexel {

// One entry of a list box, a drop-down list or a tree view. A node holds further entries.
// It is created with (text, index, properties).
class ListItemElement final : public StandardElement, public ListItemRole {
 public:
  enum class ItemType { kItem, kSeparator, kNode };

  using StandardElement::StandardElement;

  ItemType getItemType() const { return itemType_; }
  bool isPlainItem() const { return itemType_ == ItemType::kItem; }

  // Where its row belongs: its place among its parent's children or, while it is being added, the
  // place that was asked for. -1 is the end.
  int32_t getIndex() const;

  // The text and image of each column after the first. They are not among its children.
  Array getSubItems() const override;
  const ElementList& getSubItemElements() const { return subItems_; }

  // Makes those that are missing for the columns of its list box.
  void createSubItems();

  bool canAddChildType(const String& typeWord) const override;
  void detachWidget() override;
  void invalidate() override;

 protected:
  void takeArguments(const Array& args) override;
  void typeChanged(const String& typeWord) override;

 private:
  void setItemType(const String& typeWord);

  ItemType itemType_ = ItemType::kItem;
  int32_t requestedIndex_ = -1;
  ElementList subItems_;
};

}  // namespace Wexel
