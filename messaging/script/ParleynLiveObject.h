#pragma once

#include <memory>

#include "messaging/Message.h"
#include "platform/ktcore/LiveObject.h"
#include "platform/ktscript/Collectable.h"

namespace KtObjects {

class HeaderObject;

// The script class "Parleyn": one message. A script asks for replies by giving the object functions
// such as onResult before it calls `send`.
class ParleynLiveObject : public KtCore::LiveObject, public KtScript::Collectable {
 public:
  class GenericMsgHandler;
  class FaldraHandler;

  static constexpr char kClassName[] = "Parleyn";

  // The message that an object and its headers object show: their own, or a handler's for a while.
  struct Content {
    Parleyn::Message own;
    Parleyn::Message* shown = &own;
  };

  // A handler's argument. It shows `message` for as long as the loan lasts, and an empty one after.
  class Loan {
   public:
    explicit Loan(Parleyn::Message& message);
    ~Loan();
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;

    KtCore::Array asArguments() const { return {object_}; }

   private:
    const KtCore::Ref<ParleynLiveObject> object_;
  };

  ParleynLiveObject();

  // What else a script's `pump` does first, or null.
  static void setPumpHook(void (*hook)());

  // Takes the target, the body and headers from a URL such as
  // "orvex-parleyn:///editor/panel?body=1%2B1&Mode=quick". Escapes stay as they are.
  KtCore::Code initialize(const KtCore::Array& args, KtCore::Error* errors) override;

  KtCore::Code get(int32_t id, KtCore::Variant& result, KtCore::Error* errors) override;
  KtCore::Code put(int32_t id, const KtCore::Variant& value, KtCore::Error* errors) override;
  KtCore::Code call(int32_t id, const KtCore::Array& args, KtCore::Variant& result,
                    KtCore::Error* errors) override;

 protected:
  enum MemberID {
    kSender = 1,
    kTarget,
    kTimeout,
    kType,
    kBody,
    kHeaders,
    kSend = 101,
    kSendResult,
    kPump,
    kLaunch = 201,
    kIsRunning,
  };

  ~ParleynLiveObject() override;

 private:
  Parleyn::Message& message() const { return *content_->shown; }
  KoString* textField(int32_t id) const;

  KtCore::Variant send(int32_t waitSeconds, const KoString& launchParameters);
  bool sendResult(const KoString& result);
  void askForReplies(Parleyn& endpoint, KtScript::Engine& engine);

  const std::shared_ptr<Content> content_ = std::make_shared<Content>();
  KtCore::Ref<HeaderObject> headers_;
};

}  // namespace KtObjects
