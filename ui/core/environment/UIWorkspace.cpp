#include "ui/core/environment/UIWorkspace.h"

#include "ui/core/Factory.h"
#include "ui/core/WexelBase.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/geometry/Bounds.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/geometry/Point.h"
#include "ui/core/properties/MemberAccess.h"

namespace Wexel {
namespace {

constexpr LivePropertyInfo kTable[] = {
    {"add", MethodID::kAdd, MemberKind::kMethod, "object,type:string,title:string,optional:any"},
    {"bounds", PropertyID::kBounds, MemberKind::kReadOnly, "Bounds"},
    {"findElement", MethodID::kFindElement, MemberKind::kMethod, "object,name:string"},
    {"location", PropertyID::kLocation, MemberKind::kReadOnly, "Point"},
    {"name", PropertyID::kName, MemberKind::kReadOnly, "string"},
    {"remove", MethodID::kRemove, MemberKind::kMethod, "undefined,object"},
    {"size", PropertyID::kSize, MemberKind::kReadOnly, "Dimension"},
};

}  // namespace

UIWorkspace::UIWorkspace(String name) : LiveObject("Workspace"), name_(std::move(name)) {
  static const LivePropertyManager manager(kTable);
  setPropertyManager(&manager);
  if (WexelBase* toolkit = WexelBase::get()) toolkit->addListener(*this, kToolkitTerminating);
}

UIWorkspace::~UIWorkspace() = default;

Rect UIWorkspace::getBounds() { return Factory::require().getFrameworkInfo().getScreenBounds(); }

KtCore::Point UIWorkspace::getLocation() {
  const Rect bounds = getBounds();
  return {bounds.left, bounds.top};
}

KtCore::Point UIWorkspace::getSize() {
  const Rect bounds = getBounds();
  return {bounds.width(), bounds.height()};
}

ElementBase* UIWorkspace::getContainer() {
  if (!container_ && attached_) container_ = createContainer();
  return container_.get();
}

Ref<ElementBase> UIWorkspace::createContainer() { return nullptr; }

Ref<ElementBase> UIWorkspace::addElement(const Array& args) {
  Array withBounds = {args[0], Variant()};
  for (const Variant& argument : argumentsFrom(args, 1)) withBounds.push(argument);
  return toElement(callMember(require(getContainer(), kNotSupported), MethodID::kAdd, withBounds));
}

void UIWorkspace::removeElement(const Variant& element) {
  callMember(require(getContainer(), kNotSupported), MethodID::kRemove, {element});
}

std::vector<UIWorkspace::Child> UIWorkspace::getElements(const String& type) {
  std::vector<Child> children;
  for (const Ref<ElementBase>& child : require(getContainer()).getChildren()) {
    if (type.empty() || child->getTypeWord() == type) children.push_back({child, child->getName()});
  }
  return children;
}

Ref<ElementBase> UIWorkspace::findElement(const String& name) {
  return toElement(callMember(require(getContainer()), MethodID::kFindElement, {name}));
}

ElementBase* UIWorkspace::findElementForNativeHandle(void* nativeHandle) {
  for (const Ref<ElementBase>& child : require(getContainer()).getChildren()) {
    UIWidget* widget = child->getWidget();
    if (widget && widget->getNativeHandle() == nativeHandle) return child.get();
  }
  return nullptr;
}

UIWorkspace::Placement UIWorkspace::queryElement(const String&, const String&) { return {}; }

String UIWorkspace::getElementType(LiveObject& object) {
  return readElementText(object, PropertyID::kType);
}

String UIWorkspace::getElementText(LiveObject& object) {
  return readElementText(object, PropertyID::kText);
}

String UIWorkspace::readElementText(LiveObject& object, int32_t id) {
  return containsElement(object) ? textOrEmpty(toElement(&object)->getProperty(id)) : String();
}

bool UIWorkspace::containsElement(LiveObject& object) {
  const ElementBase* element = toElement(&object);
  return element && require(getContainer()).isDescendant(*element);
}

void UIWorkspace::setConfiguration(LiveObject& object, const String& configuration) {
  Error errors;
  Variant result;
  throwIfFailed(object.callByName("setConfiguration", {configuration}, result, &errors), errors);
}

void UIWorkspace::detach() {
  attached_ = false;
  name_ = {};
  container_ = nullptr;
  stopListening();
}

Code UIWorkspace::get(int32_t id, Variant& result, Error* errors) {
  if (!findRow(id)) return LiveObject::get(id, result, errors);
  return catchErrors(errors, [&] {
    result = read(id);
    return kOk;
  });
}

Variant UIWorkspace::read(int32_t id) {
  switch (id) {
    case PropertyID::kName: return getName();
    case PropertyID::kBounds: return makeRef<Bounds>(getBounds());
    case PropertyID::kLocation: return makeRef<Point>(getLocation());
    case PropertyID::kSize: {
      const auto [width, height] = getSize();
      return makeRef<Dimension>(width, height);
    }
    default: return {};
  }
}

Code UIWorkspace::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  if (getType(id) != MemberKind::kMethod) return LiveObject::call(id, args, result, errors);
  return catchErrors(errors, [&] {
    result = runMethod(id, args);
    return kOk;
  });
}

Variant UIWorkspace::runMethod(int32_t id, const Array& args) {
  const Variant& first = firstArgument(args);
  if (id == MethodID::kRemove) {
    removeElement(first);
    return {};
  }
  const Ref element = id == MethodID::kAdd ? addElement(args) : findElement(first.getString());
  if (!element) throw RuntimeError(kUnknownElementType, first);
  return element;
}

bool UIWorkspace::notify(KtCore::Message& message) {
  if (message.getID() != kToolkitTerminating) return LiveObject::notify(message);
  detach();
  return true;
}

}  // namespace Wexel
