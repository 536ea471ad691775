#pragma once

#include "scripting/model/MVLiveObject.h"

namespace MVScripting {

// The object that a script sees under a product class's name. It makes the class's objects, and its
// one method, `getInterface(object)`, answers the same core object as an object of this class, or
// null when it is none. Value classes answer null to everything.
class ClassObject : public KtCore::LiveObject {
 public:
  Code clone(KtCore::Ref<LiveObject>& result, bool copy) override;
  Code call(int32_t id, const Array& args, Variant& result, Error* errors) override;

 protected:
  ClassObject(const char* className, bool isValueClass);

  virtual KtCore::Ref<LiveObject> newObject() const = 0;
  virtual Variant newInterfaceObject(const orvex::q::QBase& object) const = 0;

 private:
  Code getInterface(const Array& args, Variant& result) const;

  bool isValueClass_;
};

template <class T>
class MVLiveObjectFactory final : public ClassObject {
 public:
  using Handle = typename T::Handle;

  MVLiveObjectFactory() : ClassObject(kScriptClass<Handle>.name, Handle::kIsValue) {}

  // Makes the class known to every engine, and answers its name.
  static KtCore::String registerFactory() {
    const auto factory = KtCore::makeRef<MVLiveObjectFactory>();
    ignoreCode(addFactory(*factory), "only a class without a name is refused");
    return factory->getClassName();
  }

 private:
  KtCore::Ref<LiveObject> newObject() const override { return KtCore::makeRef<T>(); }

  Variant newInterfaceObject([[maybe_unused]] const orvex::q::QBase& object) const override {
    if constexpr (!Handle::kIsValue) {
      if (const auto cast = orvex::q::QCast<Handle>(object)) return KtCore::makeRef<T>(cast);
    }
    return nullptr;
  }
};

}  // namespace MVScripting
