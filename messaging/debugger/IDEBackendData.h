#pragma once

#include <map>
#include <memory>
#include <vector>

#include "messaging/Specifier.h"
#include "platform/ktcore/Context.h"
#include "platform/ktcore/FileSpec.h"
#include "platform/ktscript/DebugAPI.h"
#include "platform/ktscript/Engine.h"

namespace KtObjects {

class IDEBackend;

// An engine that the IDE works with.
class IDEEngineData {
 public:
  // Without a back end, the data was made at a break and nobody is told of its end.
  IDEEngineData(IDEBackend* backend, KtScript::Engine& engine);
  ~IDEEngineData();
  IDEEngineData(const IDEEngineData&) = delete;
  IDEEngineData& operator=(const IDEEngineData&) = delete;

  KtScript::Engine& engine() const { return *engine_; }
  const KtCore::String& name() const { return name_; }
  KtScript::DebugAPI& debug() const { return engine_->getDebugAPI(); }

  // Asks the context callback to end the run that is under way, and only that one.
  void requestStop();
  bool isStopRequested() const;
  bool takeStopRequest();  // true only during the run that was to end
  void clearStopRequest() { stopRun_ = 0; }

  bool inBreakLoop = false;

 private:
  IDEBackend* const backend_;
  const KtCore::Ref<KtScript::Engine> engine_;
  const KtCore::String name_;
  const intptr_t cookie_;
  uint64_t stopRun_ = 0;  // the run to end, 0 for none
};

// What a back end keeps.
struct IDEBackendData {
  std::vector<std::unique_ptr<IDEEngineData>> engines;
  std::map<KtCore::String, std::vector<KtScript::ProfilerData>> profiles;  // by engine name
  KtCore::String ownName;
  KoString ideSpecifier;
  KtCore::String ideProtocolVersion;
  KtCore::FileSpec scriptsFolder;  // empty without a start-up folder
  std::unique_ptr<Parleyn::Message> lastBreak;
  std::unique_ptr<Parleyn> endpoint;
  KtCore::Context::Callback savedCallback;
  int32_t pumpingForbidden = 0;  // open NoPumping scopes
  int64_t lastIDECheck = 0;      // in ticks, while an engine waits at a break
  bool waitEnded = false;
  bool shutdown = false;
  bool xmlMode = false;
};

// While one is in scope the back end does not pump. It is held around the back end's calls of its
// own overridable operations, which may pump themselves; scopes nest.
class NoPumping {
 public:
  explicit NoPumping(IDEBackendData& data) : data_(data) { ++data_.pumpingForbidden; }
  ~NoPumping() { --data_.pumpingForbidden; }
  NoPumping(const NoPumping&) = delete;
  NoPumping& operator=(const NoPumping&) = delete;

 private:
  IDEBackendData& data_;
};

}  // namespace KtObjects
