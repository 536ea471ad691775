#include "ui/core/properties/ChildCreation.h"

#include "ui/core/Values.h"

namespace Wexel {
namespace {

// The toolkit and the widgets' own library walk element trees one native call deeper for each
// level, so a tree may grow no deeper than the stack can follow. No window comes near this.
constexpr int32_t kDeepestNesting = 1000;

void requireRoomBelow(const ElementBase& parent) {
  int32_t depth = 0;
  for (const ElementBase* level = &parent; level; level = level->getValidParent()) {
    if (++depth > kDeepestNesting) {
      throw RuntimeError(kCannotExecute, "elements are nested too deeply");
    }
  }
}

void prepareChild(ElementBase& parent, ElementBase& child, const ChildRequest& request) {
  if (!request.type.resource.empty()) child.applyResource(request.type.resource);
  if (parent.hasWidget()) {
    Error errors;
    throwIfFailed(child.createWidgets(&errors), errors);
  }
  if (request.bounds.isDefined()) {
    throwIfFailed(child.put(PropertyID::kBounds, request.bounds, nullptr), request.bounds);
  }
  // Handlers may have run meanwhile.
  if (!parent.isAlive() || !child.isAlive()) throw RuntimeError(kInvalidObject);
}

}  // namespace

TypeSpecification readChildType(const ElementBase& parent, const Variant& specification) {
  TypeSpecification type = splitTypeWord(specification.getString());
  if (!parent.canAddChildType(type.typeWord)) {
    throw RuntimeError(kUnknownElementType, type.typeWord);
  }
  return type;
}

Variant addChild(ElementBase& parent, const ChildRequest& request) {
  requireRoomBelow(parent);
  const Ref child = parent.createChild(request.type.typeWord,
                                       request.type.resource.empty() ? request.arguments : Array());
  if (!child) return {};
  try {
    prepareChild(parent, *child, request);
    parent.insertChild(child, request.index);
  } catch (...) {
    parent.removeChild(*child);
    throw;
  }
  return child;
}

ElementBase& childAt(const ElementBase& parent, const Variant& index) {
  return parent.getChild(toIntegerInRange(index, 0, parent.getChildCount() - 1));
}

ElementBase& requireChild(const ElementBase& parent, const Variant& value,
                          const Variant& argument) {
  ElementBase* child = toElement(value);
  if (!child || parent.indexOfChild(*child) < 0) throw RuntimeError(kBadArgument, argument);
  return *child;
}

}  // namespace Wexel
