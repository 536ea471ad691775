/*
 * Defines the tree view as a list whose initial entries become nodes. The small class supplies
 * just that type word; adding items and measuring come from ListElement, and the descriptor below
 * is how the class gets made.
 */
#include "ui/core/properties/ComponentProperties.h"
#include "ui/core/properties/ControlProperties.h"
#include "ui/core/properties/DisplayProperties.h"
#include "ui/core/properties/GeometryProperties.h"
#include "ui/core/properties/ListNodeProperties.h"
#include "ui/core/properties/TreeViewProperties.h"
#include "ui/elements/ElementClasses.h"
#include "ui/elements/lists/ListElement.h"

namespace Wexel {

using namespace CreationFlag;

namespace {

class TreeViewElement final : public ListElement {
 public:
  using ListElement::ListElement;

 protected:
  // Nodes rather than plain items, because a list item accepts children only while it is a node.
  const char* getTypeForEntry(const Variant&) const override { return "node"; }
};

}  // namespace

// As with other lists, the items are argument 0 and the properties argument 1.
constexpr ElementClass kTreeViewElement = {
    .name = "TreeView",
    .typeWords = {{"treeview"}},
    .creationFlags = kControl | kList | kGraphics | kTakesFocus,
    .tag = ElementTag::kTreeView,
    .defaultEvent = "onChange",
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<ControlProperties>, shared<TreeViewProperties>,
                   shared<ListNodeProperties>},
    .propertiesIndex = 1,
    .make = make<TreeViewElement>,
};

}  // namespace Wexel
