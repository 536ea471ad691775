#pragma once

#include "ui/elements/ElementClasses.h"
#include "ui/elements/StandardElement.h"

namespace Wexel {

// What list boxes, drop-down lists and tree views share. They are created with (items, properties),
// and their children are list items.
class ListElement : public StandardElement {
 public:
  using StandardElement::StandardElement;

  using StandardElement::hasGivenFlag;
  bool hasGivenFlag(ListFlags flags) const { return hasClassFlag(flags); }

  bool canAddChildType(const String& typeWord) const override;
  void applyCreationProperties() override;

  // Room for all its rows, and for one when it is empty.
  Size getPreferredSize() override;

 protected:
  using StandardElement::addGivenFlags;
  void addGivenFlags(ListFlags flags) { addClassFlags(flags); }

  void takeArguments(const Array& args) override;

  // The type word of the item that an entry of the initial items becomes.
  virtual const char* getTypeForEntry(const Variant& entry) const = 0;

  // Called after the common creation properties were applied, before the items are added.
  virtual void prepareForItems() {}

  Size getItemSize();

  // Hands the size of an item to the widget, and answers the size with that many rows and a frame.
  Size frameRows(Size itemSize, int32_t rows);

 private:
  void addItems(const Array& entries);
};

}  // namespace Wexel
