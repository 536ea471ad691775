#include "ui/core/properties/ContainerProperties.h"

#include "ui/core/ElementServices.h"
#include "ui/core/Factory.h"
#include "ui/core/Scaling.h"
#include "ui/core/Values.h"
#include "ui/core/geometry/Margins.h"
#include "ui/core/layout/AlignmentValues.h"
#include "ui/core/properties/ChildCreation.h"
#include "ui/core/properties/MemberAccess.h"

namespace Wexel {
namespace {

Variant asChildAlignment(const Variant& value) {
  std::optional<Array> pair = arrayFromVariant(value);
  if (!pair) return asText(value);
  if (pair->length() != 2) throw RuntimeError(kBadArgument, value);
  return AlignmentValues::withNames(*std::move(pair));
}

Variant asLayoutManager(const Variant& value) {
  if (value.isNull() || value.isLiveObject() || value.isScriptObject()) return value;
  throw RuntimeError(kNoObject);
}

const MemberTable& members() {
  static const MemberTable table = {
      {.info = method("add", MethodID::kAdd, "object,type:string,bounds:object,optional:any")},
      {.info = readWrite("alignChildren", PropertyID::kAlignChildren, "string;;;center"),
       .convert = asChildAlignment},
      {.info = readOnly("children", PropertyID::kChildren, "object;;;;true")},
      {.info = readWrite("layout", PropertyID::kLayout, "LayoutManager"),
       .convert = asLayoutManager},
      {.info = readWrite("margins", PropertyID::kMargins, "number")},
      {.info = readWrite("orientation", PropertyID::kOrientation, "string"), .convert = asText},
      {.info = method("remove", MethodID::kRemove, "undefined,index:number")},
      {.info = readWrite("spacing", PropertyID::kSpacing, "number"),
       .convert = [](const Variant& value) -> Variant { return value.getUnsignedInteger(); }},
  };
  return table;
}

FrameworkInfo& platform() { return Factory::require().getFrameworkInfo(); }

int32_t platformSpacing(ElementBase& container) {
  const auto [horizontal, vertical] = platform().getSpacing(container);
  const Size spacing = unscaleSize({horizontal, vertical});
  const Variant orientation = container.getProperty(PropertyID::kOrientation);
  return !orientation.isDefined() || orientation == "row" ? spacing.width : spacing.height;
}

Variant platformValue(ElementBase& container, int32_t id) {
  switch (id) {
    case PropertyID::kAlignChildren: return platform().getAlignChildren(container);
    case PropertyID::kMargins:
      return makeRef<Margins>(unscaleMargins(platform().getMargins(container)));
    case PropertyID::kOrientation: return platform().getOrientation(container);
    case PropertyID::kSpacing: return platformSpacing(container);
    default: return {};
  }
}

Variant add(ElementBase& container, const Array& args) {
  if (!container.isContainer()) {
    throw RuntimeError(kGeneralError, ": Can only add() to a container element");
  }
  if (args.empty()) throw RuntimeError(kElementTypeRequired);
  return addChild(container, {.type = readChildType(container, args[0]),
                              .arguments = argumentsFrom(args, 2),
                              .bounds = args[1]});
}

// By index, by itself, or by a name: that of a property, or one that the container's `find` knows.
ElementBase& identifyChild(ElementBase& container, const Array& args) {
  const Variant& which = firstArgument(args);
  if (which.isNumber()) return childAt(container, which);
  if (which.isLiveObject()) return requireChild(container, which, which);

  Variant found;
  if (getNamedProperty(container, which.getString(), found) != kOk) {
    ignoreCode(container.call(MethodID::kFind, args, found, nullptr),
               "a name that find does not know is refused below");
  }
  return requireChild(container, found, which);
}

}  // namespace

ContainerProperties::ContainerProperties() : UIElementProperties(members()) {}

void ContainerProperties::attachToElement(ElementBase& element) {
  store(element, PropertyID::kLayout, ElementServices::get().createLayoutManager(element));
}

Variant ContainerProperties::read(ElementBase& element, int32_t id) {
  Variant value = UIElementProperties::read(element, id);
  if (!value.isDefined()) value = platformValue(element, id);
  return id == PropertyID::kMargins ? bindToProperty(value, element, id) : value;
}

void ContainerProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  if (id != PropertyID::kMargins) return UIElementProperties::write(element, id, value);
  store(element, id, makeReplacement<Margins>(value, element.getStoredValue(id)));
}

Variant ContainerProperties::invoke(ElementBase& element, int32_t id, const Array& args) {
  if (id == MethodID::kAdd) return add(element, args);
  element.removeChild(identifyChild(element, args));
  return {};
}

}  // namespace Wexel
