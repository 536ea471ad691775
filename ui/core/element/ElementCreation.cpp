// How elements are made and filled.

#include "ui/core/Values.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/element/ElementRegistry.h"

namespace Wexel {
namespace {

String describeResourceFault(Code code, const Error& errors, const String& text) {
  if (const KtCore::ErrorInfo* fault = errors.getErrorInfo(); fault && fault->getLine() > 0) {
    return String::print(
        ": Invalid resource format. Error in line %d, at character offset %d, in '%ls'",
        fault->getLine(), fault->getOffset(), fault->getSourceText());
  }
  return String::print(": Invalid resource format. Error: %ls in '%ls'",
                       Error::getErrorDefinition(code), text);
}

}  // namespace

ElementBase* ElementBase::findChildPrototype(const String& typeWord) const {
  ElementBase* prototype = ElementRegistry::findPrototype(getClassName(), typeWord);
  return prototype ? prototype
                   : ElementRegistry::findPrototype(ElementRegistry::kAnyParent, typeWord);
}

bool ElementBase::canAddChildType(const String& typeWord) const {
  return isTypeRegistered(typeWord, ElementRegistry::kAnyParent);
}

Ref<ElementBase> ElementBase::createChild(const String& typeWord, const Array& args) {
  const Ref prototype = findChildPrototype(typeWord);
  if (!prototype) throw RuntimeError(kUnknownElementType, typeWord);
  Ref<ElementBase> child = prototype->createInstance(this, typeWord, args);
  if (child) child->notifyHost(kElementCreated);
  return child;
}

Code ElementBase::createLocal(const String& className, Ref<LiveObject>& result) {
  ElementBase* prototype = findPrototype(className);
  if (!prototype) return LiveObject::createLocal(className, result);

  Variant child;
  const Code code = call(MethodID::kAdd, {prototype->getTypeWord()}, child, nullptr);
  result = child.getLiveObject();
  return code == kOk && !result ? kInternalError : code;
}

void ElementBase::applyResource(const String& text) {
  Error errors;
  const Code code = text.contains("{") ? parse(text, &errors) : kBadArgument;
  if (code != kOk) throw RuntimeError(kBadArgument, describeResourceFault(code, errors, text));
  applyAllCreationProperties();
}

void ElementBase::applyAllCreationProperties() {
  for (const Ref<ElementBase>& child : getChildren()) child->applyAllCreationProperties();
  applyCreationProperties();
}

bool ElementBase::putArgument(int32_t id, int32_t index, const Array& args, Code* code) {
  if (!args[index].isDefined()) return false;
  const Code outcome = put(id, args[index], nullptr);
  if (code) *code = outcome;
  return true;
}

bool ElementBase::setCreationPropertiesFromArgument(int32_t index, const Array& args) {
  const Ref properties = toLiveObject(args[index]);
  return properties && put(PropertyID::kCreationProperties, properties, nullptr) == kOk;
}

void ElementBase::applyCreationProperties() {
  const auto given = getProperty(PropertyID::kCreationProperties).getObjectProperties();
  if (!given) return;
  for (const auto& [name, value] : *given) creationProperties_[name] = value;

  if (const Variant name = getCreationProperty("name"); name.isDefined() && name_.empty()) {
    setStoredValue(PropertyID::kName, name);
    addGivenFlags(GivenFlag::kName);
  }
  if (creationProperties_.contains("style")) addGivenFlags(GivenFlag::kStyle);
  if (creationProperties_.contains("theme")) addGivenFlags(GivenFlag::kTheme);
}

Variant ElementBase::getCreationProperty(const String& name, GivenFlags givenMask) const {
  if (givenMask && !hasGivenFlag(givenMask)) return {};
  const auto found = creationProperties_.find(name);
  return found == creationProperties_.end() ? Variant() : found->second;
}

}  // namespace Wexel
