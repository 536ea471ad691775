#pragma once

#include "ui/core/properties/ListBaseProperties.h"

namespace Wexel {

// A list's members for a tree, whose selection is found at any depth and given by item only.
class TreeViewProperties : public ListBaseProperties {
 protected:
  Variant resolveSelectionItem(ElementBase& tree, const Variant& value) override;
  Variant pullSelection(ElementBase& tree) override;
};

}  // namespace Wexel
