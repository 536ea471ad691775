#pragma once

#include "coreclient/q/QContainer.h"
#include "scripting/model/MVLiveObject.h"

namespace MVScripting {

extern const PropertyTable gContainerProperties;

// Declares the script class "MV<Element>Container", a list of MV<Element> with the class id `id`;
// MV<Element>Container is its type.
#define MV_CONTAINER_CLASS(Element, id)                                     \
  template <>                                                               \
  inline constexpr ScriptClass kScriptClass<orvex::q::Q##Element##List> = { \
      "MV" #Element "Container", id, &gContainerProperties};                \
  using MV##Element##Container = MVTypedContainer<orvex::q::Q##Element>

// What the members of gContainerProperties need to know of a list's elements.
class ContainerObject : public MVLiveObject<orvex::q::QContainer> {
 public:
  virtual int32_t getElementClassID() const = 0;

  // A new script object each time; an empty one for an index outside the list.
  virtual Variant getAt(int32_t index) = 0;

 protected:
  explicit ContainerObject(const ScriptClass& scriptClass) : MVLiveObject(scriptClass) {}
  ContainerObject(const ScriptClass& scriptClass, const orvex::q::QContainer& list)
      : MVLiveObject(scriptClass, list) {}
};

// A script's list of one kind of product object. It is a value: it owns a duplicate of the list
// that it was made from, while the elements are shared.
template <class Element>
class MVTypedContainer final : public ContainerObject {
 public:
  using Handle = orvex::q::QTypedContainer<Element>;

  MVTypedContainer() : ContainerObject(kScriptClass<Handle>) {}
  explicit MVTypedContainer(const Handle& list) : ContainerObject(kScriptClass<Handle>, list) {}

  int32_t getElementClassID() const override { return kScriptClass<Element>.id; }

  Variant getAt(int32_t index) override {
    return KtCore::makeRef<MVLiveObject<Element>>(share<Element>(handle().GetAt(index)));
  }
};

}  // namespace MVScripting
