#pragma once

#include "scripting/model/ProductObject.h"

namespace MVScripting {

// The script class that shows handles of this type. ValueClasses.h and ObjectClasses.h list them.
template <class Handle>
inline constexpr std::nullptr_t kScriptClass = nullptr;

// Declares the script class "MV<Name>" over orvex::q::Q<Name>, with the class id `id` and the
// members of g<Name>Properties, which the class's own source file defines; MV<Name> is its type.
#define MV_SCRIPT_CLASS(Name, id)                                                        \
  extern const PropertyTable g##Name##Properties;                                        \
  template <>                                                                            \
  inline constexpr ScriptClass kScriptClass<orvex::q::Q##Name> = {"MV" #Name, id,        \
                                                                  &g##Name##Properties}; \
  using MV##Name = MVLiveObject<orvex::q::Q##Name>

// A handle of the given type on the very object that `ref` names, also for a value class.
template <class Handle>
Handle share(QRef ref) {
  return Handle(static_cast<decltype(std::declval<Handle>().GetRef())>(ref));
}

// A product object with a handle of one type. It copies handles as they copy themselves: objects of
// a reference class share the core's object, those of a value class each own a duplicate.
template <class Q>
class MVLiveObject : public ProductObject {
 public:
  using Handle = Q;

  // Empty for a reference class, a new value for a value class.
  MVLiveObject() : ProductObject(kScriptClass<Handle>) {}
  explicit MVLiveObject(const Handle& handle) : MVLiveObject(kScriptClass<Handle>, handle) {}

  Handle& handle() override { return handle_; }

 protected:
  explicit MVLiveObject(const ScriptClass& scriptClass) : ProductObject(scriptClass) {}
  MVLiveObject(const ScriptClass& scriptClass, const Handle& handle)
      : ProductObject(scriptClass), handle_(handle) {}

  void reset() override { handle_ = Handle(); }

  // The copy of an empty value is empty too: a missing status must not turn into a success.
  void assign(const orvex::q::QBase& other) override {
    if (other) {
      handle_ = share<Handle>(other.GetRef());
    } else {
      handle_.Adopt(nullptr);
    }
  }

 private:
  Handle handle_;
};

}  // namespace MVScripting
