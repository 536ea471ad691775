#pragma once

#include <memory>
#include <vector>

#include "platform/ktcore/LiveObject.h"

namespace KtScript {

class DebugAPI;
class Debugger;
class FileDisp;
class ParserAPI;
class Runtime;
class ScriptContainer;

// Broadcast by an engine that is about to end, while its objects can still be used.
inline constexpr int32_t kEngineShuttingDown = 'enSh';

// One JavaScript world, with its own globals. Use it on the thread that made it.
//
// Every operation may be entered again from a running script, and none throws. Those that answer
// a bool leave their outcome in `getError`: the failure, or nothing after a success.
// An engine broadcasts kEngineShuttingDown and KtCore::kObjectDeleted.
class Engine final : public KtCore::Refcountable, public KtCore::Broadcaster {
 public:
  // Makes an engine the current one for a scope, as running a script in it does.
  class Scope {
   public:
    explicit Scope(Engine& engine);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    KtCore::Ref<Engine> engine_;
    Engine* previous_;
  };

  // Null before InitTerm::init, and when memory is exhausted.
  static KtCore::Ref<Engine> createEngine();

  // The engine of the innermost script that this thread is running, or null.
  static Engine* getCurrent();

  // Names need not be unique: the current engine goes first, then the oldest.
  static Engine* findEngine(const KtCore::String& name);

  // Those that have not ended, oldest first.
  static std::vector<KtCore::Ref<Engine>> getAll();

  // Invalidates every object of the class that a script of any engine holds.
  static void invalidateClassAll(const KtCore::String& className);

  const KtCore::String& getName() const { return name_; }
  void setName(const KtCore::String& name) { name_ = name; }

  // Its properties are the script's globals; a component added to it adds globals.
  KtCore::LiveObject& getGlobalObject() const;

  // Runs `text` as a program; its value is that of its last statement. `fileName` appears in
  // errors. Without `thisObject`, `this` is the global object.
  //
  // Lines of the form `#include "FILE"` before the first statement run those files first.
  bool evaluate(const KtCore::String& text, KtCore::Variant* result = nullptr,
                const KtCore::String& fileName = {}, KtCore::LiveObject* thisObject = nullptr);

  // Compiles `source` as a program named `identifier`. Null, with the error, when it does not
  // compile.
  KtCore::Ref<ScriptContainer> compile(const KtCore::String& source,
                                       const KtCore::String& identifier);

  // Runs a compiled program, ending it with kAborted after `timeLimit` milliseconds unless that
  // is 0. A script that waits at a break runs it in the frame that its debugger has chosen, and
  // then the time limit ends that evaluation alone: the script waits on.
  bool run(const ScriptContainer& script, int32_t timeLimit, KtCore::Variant* result = nullptr);

  // Evaluates a UTF-8 file that the file dispatcher reads.
  bool evaluateFile(const KtCore::String& path, KtCore::Variant* result = nullptr);

  // A function of another engine runs in its own.
  bool callFunction(const KtCore::Variant& function, const KtCore::Array& args,
                    KtCore::Variant* result = nullptr, const KtCore::Variant& thisValue = {});
  bool callMethod(const KtCore::Variant& object, const KtCore::String& name,
                  const KtCore::Array& args, KtCore::Variant* result = nullptr);

  // Of a script object or a live object. False, without an error, for an absent property.
  bool getProperty(const KtCore::Variant& object, const KtCore::String& name,
                   KtCore::Variant& result);
  bool setProperty(const KtCore::Variant& object, const KtCore::String& name,
                   const KtCore::Variant& value);

  // A new plain object with these properties; undefined when that fails.
  KtCore::Variant createObject(const KtCore::PropertyList& properties = {});

  // At most `count` elements from `first` on; none of a value that is no array.
  KtCore::Array getArrayElements(const KtCore::Variant& array, int32_t first, int32_t count);

  const KtCore::Error& getError() const { return error_; }
  void setError(KtCore::Error error) { error_ = std::move(error); }
  void clearErrors() { error_.clear(); }

  // Reads the files of `evaluateFile` and `#include`; an engine without one reads none.
  void setFileDispatcher(std::shared_ptr<FileDisp> dispatcher);

  // The folders, between semicolons, that `#include` searches after the script's own.
  const KtCore::String& getIncludePath() const { return includePath_; }
  void setIncludePath(const KtCore::String& path) { includePath_ = path; }

  // Not owned; may be null. It is told when the engine ends, and what its scripts print.
  Debugger* getDebugger() const { return debugger_; }
  void setDebugger(Debugger* debugger) { debugger_ = debugger; }

  // A script printed `text`, which went to the host's output: the debugger gets it too.
  void notePrinted(const KtCore::String& text);

  // 0 runs at full speed; 1 and 2 stop in the debugger (see DebugAPI).
  int32_t getDebugLevel() const { return debugLevel_; }
  void setDebugLevel(int32_t level) { debugLevel_ = level; }

  // Above 0, every line is timed and counted (see DebugAPI).
  int32_t getProfilingLevel() const { return profilingLevel_; }
  void setProfilingLevel(int32_t level) { profilingLevel_ = level; }

  // Kept for debuggers, whose own business they are.
  int32_t getDebugFlags() const { return debugFlags_; }
  void setDebugFlags(int32_t flags) { debugFlags_ = flags; }

  // What a debugger uses of the engine. Both live as long as the engine.
  DebugAPI& getDebugAPI();
  ParserAPI& getParserAPI();

  // Counts the outermost runs of scripts from 1; 0 while no script runs.
  uint64_t getRunNumber() const;

  // Collects garbage, which releases the live objects that no script holds any more.
  void cleanup();

  // Ends the engine: its script objects become invalid, and later operations fail with
  // kCannotExecute. Called from a script, it stops the script and takes effect when that returns.
  void shutdown();

 private:
  Engine();
  ~Engine() override;

  template <class Operation>
  bool run(Operation&& operation, int32_t timeLimit = 0);
  bool finish(KtCore::Error outcome);
  bool evaluateIncludes(const std::vector<KtCore::String>& names, const KtCore::String& includer);

  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<ParserAPI> parser_;
  std::shared_ptr<FileDisp> files_;
  KtCore::String name_;
  KtCore::String includePath_;
  KtCore::Error error_;
  Debugger* debugger_ = nullptr;
  int32_t debugLevel_ = 0;
  int32_t profilingLevel_ = 0;
  int32_t debugFlags_ = 0;
  bool exitReported_ = false;
  int includeDepth_ = 0;
};

}  // namespace KtScript
