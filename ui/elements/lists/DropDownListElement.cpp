/*
 * Defines the drop-down list element: a `ListElement` that measures itself as a single framed row
 * and types its entries by their text. The class record at the end names it for scripts, lists its
 * property components and supplies the function that creates it.
 */
#include "ui/core/properties/ComponentProperties.h"
#include "ui/core/properties/ControlProperties.h"
#include "ui/core/properties/DisplayProperties.h"
#include "ui/core/properties/GeometryProperties.h"
#include "ui/core/properties/ListBaseProperties.h"
#include "ui/core/properties/ListNodeProperties.h"
#include "ui/elements/ElementClasses.h"
#include "ui/elements/lists/ListElement.h"

namespace Wexel {

using namespace CreationFlag;

namespace {

class DropDownListElement final : public ListElement {
 public:
  using ListElement::ListElement;

  // Room for one row. With nothing to measure, that is as large as the native control likes.
  Size getPreferredSize() override {
    // The native size counts only while there is a widget, no child and no item size set. As soon
    // as one of these fails, the row is measured from `getItemSize`.
    UIWidget* widget = getWidget();
    const bool asksWidget = widget && !hasChildren() && !isPropertyDefined(PropertyID::kItemSize);
    return frameRows(asksWidget ? widget->getPreferredSize() : getItemSize(), 1);
  }

 protected:
  // Only an entry that is exactly "-" becomes a separator; "--" is an ordinary item.
  const char* getTypeForEntry(const Variant& entry) const override {
    return entry.getString() == "-" ? "separator" : "item";
  }
};

}  // namespace

constexpr ElementClass kDropDownListElement = {
    .name = "DropDownList",
    .typeWords = {{"dropdownlist"}},
    .creationFlags = kControl | kList | kMnemonic | kGraphics | kBackground | kTakesFocus | kTitled,
    .tag = ElementTag::kDropDownList,
    .defaultEvent = "onChange",
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<ControlProperties>, shared<ListBaseProperties>,
                   shared<ListNodeProperties>, title<0>},
    .propertiesIndex = 1,
    .make = make<DropDownListElement>,
};

}  // namespace Wexel
