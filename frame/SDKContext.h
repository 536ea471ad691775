#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "coreclient/CoreConnection.h"
#include "frame/MessagingLink.h"
#include "frame/StartOptions.h"
#include "frame/ToolkitRoot.h"
#include "platform/ktscript/Engine.h"

namespace MVScripting {

class EngineHolder;

// What all of a process's engine holders share. The first holder creates it; it ends with Shutdown.
class SDKContext {
 public:
  // Null before the first holder and after the end.
  static SDKContext* get();

  // Throws when the context cannot be created, and then leaves nothing behind.
  static SDKContext& getOrCreate(const StartOptions& options);

  // No holder may be left.
  static void destroy();

  // Empty when there is no broker or no core.
  const orvex::q::QSession& session() const { return connection_.session(); }

  // The shared services run from the first holder's arrival to the last one's departure.
  void addHolder(EngineHolder& holder);
  void removeHolder(EngineHolder& holder);

  // An engine of the library's own, connected to the shared services. Null when none can be made.
  KtCore::Ref<KtScript::Engine> createOwnEngine();

  MessagingLink& messaging() { return messaging_; }

 private:
  // Keeps KtCore and KtScript started.
  struct ScriptLibraries {
    ScriptLibraries();
    ~ScriptLibraries();
  };

  explicit SDKContext(const StartOptions& options);
  ~SDKContext();

  void registerFactories();
  KtScript::Engine* findRemainingEngine() const;

  const StartOptions options_;
  CoreConnection connection_;  // outlives the class objects, which hold its session
  ScriptLibraries libraries_;
  std::shared_ptr<KtScript::FileDisp> fileDispatcher_;
  std::optional<ToolkitRoot> toolkit_;
  MessagingLink messaging_;
  std::vector<EngineHolder*> holders_;  // oldest first
};

}  // namespace MVScripting
