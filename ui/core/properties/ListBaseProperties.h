#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// itemSize and selection of a list. The selection is null, one item, or an array of items. What
// cannot be selected is left out of a write without an error.
class ListBaseProperties : public UIElementProperties {
 public:
  ListBaseProperties();

  // The items in a value of the selection property.
  static std::vector<ElementBase*> itemsOf(const Variant& selection);

  // The list or tree that an item is in, at any depth. Null for what is no item of one.
  static ElementBase* listOf(ElementBase& item);

  void pullValue(ElementBase& element, int32_t id, Variant& result) override;
  bool pushValue(ElementBase& element, int32_t id, const Variant& value) override;

 protected:
  Variant read(ElementBase& element, int32_t id) override;
  void write(ElementBase& element, int32_t id, const Variant& value) override;

  // The item that one entry of a written selection stands for, or undefined.
  virtual Variant resolveSelectionItem(ElementBase& list, const Variant& value);

  // What the widget shows as selected; undefined when it cannot say.
  virtual Variant pullSelection(ElementBase& list);

 private:
  Variant resolveSelection(ElementBase& list, const Variant& value);
};

}  // namespace Wexel
