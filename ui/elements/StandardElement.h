#pragma once

#include <vector>

#include "ui/core/element/ElementBase.h"
#include "ui/elements/ElementClass.h"

namespace Wexel {

// What an element is constructed from. A prototype has a creator and no parent.
struct ElementOrigin {
  const ElementClass& elementClass;
  String typeWord;
  ElementBase* parent = nullptr;
  WidgetCreator creator = nullptr;

  // They differ from those of the class only for the types of a host.
  String className = elementClass.name;
  CreationFlags creationFlags = elementClass.creationFlags;
};

// An element that is what its ElementClass says.
//
// It is made in three steps: it is constructed; it gets the components of its class and then,
// through `typeChanged`, those of its type word; and unless it is a prototype, `takeArguments`.
class StandardElement : public ElementBase {
 public:
  explicit StandardElement(const ElementOrigin& origin);

  // The first two steps, and all three.
  static Ref<StandardElement> create(const ElementOrigin& origin);
  static Ref<StandardElement> create(const ElementOrigin& origin, const Array& args);

  // Makes a prototype known under its class name and these words, or throws and changes nothing.
  void registerPrototype(std::initializer_list<ElementClass::TypeWord> typeWords,
                         LiveObject* notifier = nullptr);

  Ref<ElementBase> createInstance(ElementBase* parent, const String& typeWord,
                                  const Array& args) override;
  void applyCreationProperties() override;

  using ElementBase::getAs;
  void* getAs(int32_t tag) override;

 protected:
  ~StandardElement() override;

  // Puts the arguments of the class, then applies the creation properties, if there are any.
  virtual void takeArguments(const Array& args);

  void attachComponent(ComponentSource source);

  // For components that depend on the type word. An override of `typeChanged` calls this class's
  // first, which takes off those of the former type.
  void attachTypeComponent(ComponentSource source);
  void typeChanged(const String& typeWord) override;

 private:
  void putClassArgument(const ElementClass::Argument& argument, const Array& args);
  template <class Switches>
  auto readSwitches(const Switches& switches) const -> decltype(switches.begin()->flag);
  void attach(UIElementProperties& component);

  const ElementClass& class_;
  std::vector<Ref<UIElementProperties>> typeComponents_;
};

}  // namespace Wexel
