#pragma once

#include "ui/core/Text.h"
#include "ui/core/element/ElementBase.h"

namespace Wexel {

// What `add` of a container or a list was asked for.
struct ChildRequest {
  TypeSpecification type;
  Array arguments = {};  // for the child's class; left out when there is resource text
  Variant bounds = {};
  int32_t index = -1;  // appends
};

// The type word and resource text in `specification`. Throws kUnknownElementType unless `parent`
// takes children of that type.
TypeSpecification readChildType(const ElementBase& parent, const Variant& specification);

// Makes the child, with widgets if its parent has one, and inserts it. A failure throws and leaves
// nothing of the child behind.
Variant addChild(ElementBase& parent, const ChildRequest& request);

// The child at a script's index; kOutOfRange when there is none.
ElementBase& childAt(const ElementBase& parent, const Variant& index);

// The element in `value`; kBadArgument, with `argument`, unless it is a direct child of `parent`.
ElementBase& requireChild(const ElementBase& parent, const Variant& value, const Variant& argument);

}  // namespace Wexel
