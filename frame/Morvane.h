#pragma once

#include <memory>

#include "frame/EngineHolder.h"
#include "scripting/objects/HostCall.h"

namespace MVScripting {

// An SDK handle: an engine, and the menu handlers that scripts in it have registered.
//
// One more object of the class, without an engine, is the scripts' "Morvane". Its members act on
// the handle whose host call is running.
class Morvane final : public KtCore::LiveObject {
 public:
  static constexpr const char* kClassName = "Morvane";

  // Makes a handle the current one, for a script that concerns `project`. Calls may nest, since a
  // modal dialog lets the host go on.
  class Call {
   public:
    Call(Morvane& handle, const orvex::q::QProject& project, HostCall::Purpose purpose);

   private:
    KtCore::Ref<Morvane> handle_;
    KtCore::ScopedValue<Morvane*> isCurrent_;
    HostCall call_;
  };

  static void registerFactory();

  // Null outside host calls.
  static Morvane* getCurrent();

  explicit Morvane(std::unique_ptr<EngineHolder> holder = nullptr);

  // Null for the class object, and after `endEngine`.
  EngineHolder* holder() const { return holder_.get(); }
  KtCore::Ref<KtScript::Engine> prepareHostCall() const;
  void endEngine();

  // In the order of their registration.
  const KtCore::Array& menuHandlers() const { return menuHandlers_; }

  KtCore::Code get(int32_t id, KtCore::Variant& result, KtCore::Error* errors) override;
  KtCore::Code put(int32_t id, const KtCore::Variant& value, KtCore::Error* errors) override;
  KtCore::Code call(int32_t id, const KtCore::Array& args, KtCore::Variant& result,
                    KtCore::Error* errors) override;

 private:
  static KtCore::Code registerMenuHandler(const KtCore::Array& args);

  std::unique_ptr<EngineHolder> holder_;
  KtCore::Array menuHandlers_;
};

}  // namespace MVScripting
