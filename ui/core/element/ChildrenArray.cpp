/*
 * Presents an element's children to scripts as a read-only collection. The constructor copies the
 * list of children, while names are passed on to the element's naming component at each access.
 * When the element is invalidated, `notify` lets go of everything and ends the collection too.
 */
#include "ui/core/element/ChildrenArray.h"

#include "ui/core/element/ElementBase.h"

namespace Wexel {

ChildrenArray::ChildrenArray(ElementBase& element)
    : LiveArray("Collection"),
      element_(&element),
      names_(element.getComponent(MethodID::kAddName)) {
  for (int32_t index = 0; index < element.getChildCount(); ++index) {
    elements().push(&element.getChild(index));
  }
  element.addListener(*this, KtCore::kObjectInvalidated);
}

// Ours may be the element's last reference, whose release would notify us.
ChildrenArray::~ChildrenArray() { stopListening(); }

Code ChildrenArray::getIDForName(const String& name, Member& member) {
  // Child names come first, so a child hides an array member of the same name.
  if (names_ && names_->getIDForName(*element_, name, member) == kOk) return kOk;
  return LiveArray::getIDForName(name, member);
}

Code ChildrenArray::getNameForID(int32_t id, String& name) {
  if (names_ && names_->getNameForID(*element_, id, name) == kOk) return kOk;
  return LiveArray::getNameForID(id, name);
}

MemberKind ChildrenArray::getType(int32_t) { return MemberKind::kReadOnly; }

Code ChildrenArray::get(int32_t id, Variant& result, Error* errors) {
  const bool isName = names_ && names_->getType(*element_, id) != MemberKind::kNone;
  // Errors are not collected here, since a failed read by name is tried again as an array member.
  if (isName && names_->get(*element_, id, result, nullptr) == kOk) return kOk;
  return LiveArray::get(id, result, errors);
}

bool ChildrenArray::notify(KtCore::Message& message) {
  if (message.getID() != KtCore::kObjectInvalidated) return false;
  // Ending the listening or dropping the element may release the last other reference to this
  // collection.
  const Ref self = this;
  stopListening();
  names_ = nullptr;
  element_ = nullptr;
  elements().clear();
  invalidate();
  return true;
}

}  // namespace Wexel
