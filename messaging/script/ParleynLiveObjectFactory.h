#pragma once

#include <unordered_map>

#include "messaging/script/ParleynLiveObject.h"
#include "platform/ktscript/Engine.h"

namespace KtObjects {

// The class object "Parleyn", with the members `launch`, `isRunning` and `pump`. It also knows
// which engine each reply handler serves, and removes the handlers of an engine that ends.
class ParleynLiveObjectFactory final : public ParleynLiveObject {
 public:
  ParleynLiveObjectFactory();

  // Does nothing when there is a class object of that name already.
  static void registerFactory();

  // Null when none is registered, or a host's own.
  static ParleynLiveObjectFactory* find();

  KtCore::Code clone(KtCore::Ref<LiveObject>& result, bool copy) override;

  void addHandlerRecord(KtScript::Engine& engine, Parleyn& endpoint,
                        const Parleyn::MsgHandler& handler);
  void removeRecordsOfHandler(const Parleyn::MsgHandler& handler);

 private:
  struct MsgHandlerToEngine {
    const KtCore::Broadcaster* engine;
    const Parleyn* endpoint;
  };

  bool notify(KtCore::Message& message) override;

  std::unordered_map<const Parleyn::MsgHandler*, MsgHandlerToEngine> records_;
};

}  // namespace KtObjects
