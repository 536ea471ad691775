/*
 * Builds elements from their ElementClass tables and lets a registered prototype create further
 * ones. `createInstance` passes the prototype's table to `create`, which constructs the element,
 * attaches its components and only then hands the arguments to `takeArguments`. The arguments are
 * put in table order, and the creation properties come last; their switches are read back from the
 * element and become flags.
 */
#include "ui/elements/StandardElement.h"

namespace Wexel {

StandardElement::StandardElement(const ElementOrigin& origin)
    : ElementBase(origin.className, origin.typeWord, {}, origin.creationFlags, origin.parent,
                  origin.elementClass.defaultEvent, origin.creator),
      class_(origin.elementClass) {}

StandardElement::~StandardElement() { traceLifecycle("Begin destruction"); }

Ref<StandardElement> StandardElement::create(const ElementOrigin& origin) {
  const ElementClass& elementClass = origin.elementClass;
  const auto element = (elementClass.make ? elementClass.make : make<StandardElement>)(origin);
  for (const ComponentSource source : elementClass.components) element->attachComponent(source);
  // Called on the finished object, so that the override of a derived class runs; from the
  // constructor it would not.
  element->typeChanged(origin.typeWord);
  return element;
}

Ref<StandardElement> StandardElement::create(const ElementOrigin& origin, const Array& args) {
  const auto element = create(origin);
  element->takeArguments(args);
  return element;
}

void StandardElement::registerPrototype(std::initializer_list<ElementClass::TypeWord> typeWords,
                                        LiveObject* notifier) {
  // All words are checked before the first is registered, so that a taken one throws with the
  // registry unchanged.
  for (const auto& [word, parentClass] : typeWords) {
    if (isTypeRegistered(word, parentClass)) throw RuntimeError(kTypeAlreadyRegistered, word);
  }
  ElementRegistry::registerClass(*this);
  for (const auto& [word, parentClass] : typeWords) {
    ElementRegistry::registerTypeWord(word, getClassName(), notifier, parentClass);
  }
}

Ref<ElementBase> StandardElement::createInstance(ElementBase* parent, const String& typeWord,
                                                 const Array& args) {
  return create({class_, typeWord, parent}, args);
}

void StandardElement::takeArguments(const Array& args) {
  for (const ElementClass::Argument& argument : class_.arguments) putClassArgument(argument, args);
  if (setCreationPropertiesFromArgument(class_.propertiesIndex, args)) applyCreationProperties();
}

void StandardElement::putClassArgument(const ElementClass::Argument& argument, const Array& args) {
  Code code = kOk;
  // The fallback is only for an argument that `putArgument` reports as not put. The code of one
  // that was put matters only with mustBeAccepted.
  if (putArgument(argument.property, argument.index, args, &code)) {
    if (argument.mustBeAccepted) throwIfFailed(code, args[argument.index]);
  } else if (argument.fallback) {
    ignoreCode(put(argument.property, *argument.fallback, nullptr),
               "a fallback is a value that the property takes");
  }
}

void StandardElement::applyCreationProperties() {
  ElementBase::applyCreationProperties();
  addGivenFlags(readSwitches(class_.givenFlagSwitches));
  // Switches only add: one that reads false leaves the flag as it was.
  setCreationFlags(getCreationFlags() | readSwitches(class_.creationFlagSwitches));
}

template <class Switches>
auto StandardElement::readSwitches(const Switches& switches) const
    -> decltype(switches.begin()->flag) {
  decltype(switches.begin()->flag) flags;
  for (const auto& [name, flag] : switches) {
    if (getCreationProperty(name).getBool()) flags |= flag;
  }
  return flags;
}

void* StandardElement::getAs(int32_t tag) {
  // The cast decides which base's address goes into the void*, as it cannot be adjusted
  // afterwards.
  return tag == class_.tag ? static_cast<ElementBase*>(this) : ElementBase::getAs(tag);
}

void StandardElement::attach(UIElementProperties& component) {
  addComponent(component);
  component.attachToElement(*this);
}

void StandardElement::attachComponent(ComponentSource source) { attach(*source()); }

void StandardElement::attachTypeComponent(ComponentSource source) {
  attach(*typeComponents_.emplace_back(source()));
}

void StandardElement::typeChanged(const String&) {
  // The exchange empties the member first and keeps the former components alive until the loop is
  // done.
  for (const auto& component : std::exchange(typeComponents_, {})) removeComponent(*component);
}

}  // namespace Wexel
