#pragma once

// The handlers that lead from an endpoint into scripts. Use and release them on the engine's
// thread.

#include "messaging/MsgHandler.h"
#include "messaging/script/ParleynLiveObjectFactory.h"

namespace KtObjects {

// Calls one function of a script object for one kind of reply: onResult, or onResultT for a request
// of the custom type T.
class ParleynLiveObject::GenericMsgHandler final : public Parleyn::MsgHandler {
 public:
  GenericMsgHandler(LiveObject& object, const KoString& replyKind, int32_t serial,
                    const KoString& suffix = {});
  ~GenericMsgHandler() override;

  static KtCore::String callbackName(std::string_view replyKind, std::string_view suffix);

  // Has the class object take this handler off `endpoint` when the engine ends.
  void endWith(KtScript::Engine& engine, Parleyn& endpoint);

  int32_t handle(MessageKind kind, Parleyn::Message& message, KoString& reply) override;
  KoString getType() const override { return replyKind_; }
  int32_t getSerialNumber() const override { return serial_; }

 private:
  const KtCore::Ref<LiveObject> object_;
  const KoString replyKind_;
  const KtCore::String callback_;
  const int32_t serial_;
  KtCore::Ref<ParleynLiveObjectFactory> recordKeeper_;
};

// An engine's default handler. A request goes to Parleyn.onReceive, whose value is the result; a
// reply that nobody awaits goes to the like of Parleyn.onResult.
class ParleynLiveObject::FaldraHandler final : public Parleyn::MsgHandler {
 public:
  explicit FaldraHandler(KtScript::Engine* engine) : engine_(engine) {}

  int32_t handle(MessageKind kind, Parleyn::Message& message, KoString& reply) override;

 private:
  int32_t passOnReply(const char* replyKind, MessageKind kind, Parleyn::Message& message,
                      KoString& reply);
  int32_t evaluate(const KtCore::Array& args, KoString& reply);

  const KtCore::Ref<KtScript::Engine> engine_;
};

}  // namespace KtObjects
