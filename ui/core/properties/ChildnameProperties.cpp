#include "ui/core/properties/ChildnameProperties.h"

#include "ui/core/element/ElementBase.h"
#include "ui/core/properties/MemberAccess.h"

namespace Wexel {
namespace {

constexpr LivePropertyInfo kMethods[] = {
    method("", MethodID::kAddName, ""),
    method("", MethodID::kRemoveName, ""),
};

const MemberTable& noMembers() {
  static const MemberTable table(std::initializer_list<ElementMember>{});
  return table;
}

}  // namespace

ChildnameProperties::ChildnameProperties() : UIElementProperties(noMembers()), names_(kMethods) {
  setPropertyManager(&names_);
}

Variant ChildnameProperties::read(ElementBase& element, int32_t id) {
  Variant child;
  ignoreCode(element.getNamedChildren().get(id, child, nullptr),
             "a child that cannot be read is undefined");
  return child;
}

// Scripts commonly write `box.ok = box.add("button", undefined, "OK", {name: "ok"})`.
void ChildnameProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  writeMember(element.getNamedChildren(), id, value);
}

Variant ChildnameProperties::invoke(ElementBase& element, int32_t id, const Array& args) {
  if (id == MethodID::kAddName) {
    addName(element, args[0].getString(), args[1]);
  } else {
    removeName(element, args[0].getString());
  }
  return {};
}

void ChildnameProperties::addName(ElementBase& container, const String& name,
                                  const Variant& child) {
  LiveObject& children = container.getNamedChildren();
  int32_t id = 0;
  throwIfFailed(children.createIDForName(name, id));
  writeMember(children, id, child);
  names_.registerProperty(name, id, children.getType(id));
}

void ChildnameProperties::removeName(ElementBase& container, const String& name) {
  names_.unregisterProperty(name);
  LiveObject& children = container.getNamedChildren();
  if (Member member; children.getIDForName(name, member) == kOk)
    ignoreCode(children.deleteID(member.id), "a name that is not there needs no removing");
}

}  // namespace Wexel
