/*
 * Builds elements whose members are chosen at run time from creation flags. For the class "Custom"
 * the flags follow from the type word; for a class registered by the host they are given once and
 * copied from the prototype to each instance. Either way `typeChanged` turns them into components,
 * so the flags must be right before it attaches any.
 */
#include "ui/elements/CustomElement.h"

#include "ui/core/properties/BoolValueProperties.h"
#include "ui/core/properties/ComponentProperties.h"
#include "ui/core/properties/ContainerProperties.h"
#include "ui/core/properties/ControlProperties.h"
#include "ui/core/properties/DisplayProperties.h"
#include "ui/core/properties/GeometryProperties.h"
#include "ui/core/properties/ImageProperties.h"
#include "ui/core/properties/TextProperties.h"
#include "ui/core/properties/TextSelectProperties.h"
#include "ui/core/properties/ValueProperties.h"
#include "ui/elements/ElementClasses.h"

namespace Wexel {

using namespace CreationFlag;

namespace {

// These come on top of the flags of the class itself. An unknown type word adds none.
CreationFlags flagsOfKind(const String& typeWord) {
  if (typeWord == "customBoundedValue")
    return kBackground | kMnemonic | kTakesFocus | kSlidingValue;
  if (typeWord == "customButton") {
    return kBackground | kMnemonic | kTakesFocus | kShortcutActivates | kText | kImage | kBoolValue;
  }
  return typeWord == "customView" ? kBackground | kImage : CreationFlags();
}

}  // namespace

constexpr ElementClass kCustomElement = {
    .name = "Custom",
    .typeWords = {{"customView"}, {"customBoundedValue"}, {"customButton"}},
    .creationFlags = kControl | kGraphics,
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>},
    .make = make<CustomElement>,
};

void CustomElement::registerHostType(const String& className, const String& typeWord,
                                     CreationFlags creationFlags, LiveObject* notifier) {
  // Owns the characters that `registerPrototype` receives through `c_str`, so it has to outlive
  // that call.
  const std::string word = typeWord.utf8();
  // Host classes borrow the widget creator of "Custom". If that has none, the new class gets none
  // here either.
  const WidgetCreator creator = ElementRegistry::getWidgetCreator(kCustomElement.name, {});
  const auto prototype =
      create({kCustomElement, typeWord, nullptr, nullptr, className, creationFlags});
  // This is the step that can throw for a taken type word, so the creator is set only afterwards.
  prototype->registerPrototype({{word.c_str()}}, notifier);
  if (creator) prototype->setWidgetCreator({}, creator);
}

Ref<ElementBase> CustomElement::createInstance(ElementBase* parent, const String& typeWord,
                                               const Array& args) {
  // The class name and flags come from this prototype. Without them an instance of a host class
  // would start as a plain "Custom".
  return create({kCustomElement, typeWord, parent, nullptr, getClassName(), getCreationFlags()},
                args);
}

void CustomElement::typeChanged(const String& typeWord) {
  StandardElement::typeChanged(typeWord);
  // A host class keeps the flags it was registered with, whatever the type word.
  if (getClassName() == kCustomElement.name) {
    setCreationFlags(kCustomElement.creationFlags | flagsOfKind(typeWord));
  }

  // A container stays one, with its layout manager, whatever its type becomes.
  if (isContainer() && !getComponent(MethodID::kAdd)) attachComponent(shared<ContainerProperties>);

  // For "customButton" the tests from here on attach the control, text, image and boolean value
  // components, in that order.
  if (hasCreationFlag(kControl)) attachTypeComponent(shared<ControlProperties>);
  if (hasCreationFlag(kText)) attachTypeComponent(shared<TextProperties>);
  if (hasCreationFlag(kTextSelection)) attachTypeComponent(shared<TextSelectProperties>);
  if (hasCreationFlag(kImage)) attachTypeComponent(shared<ImageProperties>);
  // A numeric value goes before a boolean one: an element with flags for both gets only
  // `ValueProperties`.
  if (hasCreationFlag(kValueRange | kSlidingValue)) {
    attachTypeComponent(shared<ValueProperties>);
  } else if (hasCreationFlag(kBoolValue)) {
    attachTypeComponent(shared<BoolValueProperties>);
  }
}

}  // namespace Wexel
