#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/ktcore/Error.h"
#include "platform/ktcore/XML.h"
#include "platform/ktscript/ScriptContainer.h"
#include "platform/ktscript/duktape/Frames.h"

namespace KtScript {

class Runtime;

// Time and hits of one line, as the profiler counted them.
struct ProfilerData {
  int32_t fileSymbol = 0;      // see DataPool
  int32_t functionSymbol = 0;  // 0 outside named functions
  uint32_t line = 0;           // from 1
  int64_t microseconds = 0;    // spent on the line
  uint32_t hits = 0;           // times the line was entered
};

// An engine's debugging: breakpoints, stepping, the frames of a script that waits at a break, and
// the profiler. docs/debugger.md has its XML requests. Use it on the engine's thread.
//
// While the engine's debug level is above 0 a script stops at breakpoints, after steps, at
// `debugger` statements and at errors that no script catches, and the engine's debugger is told
// (Debugger::onBreak). While its profiling level is above 0, every line is timed and counted.
class DebugAPI {
 public:
  // The codes of `command`.
  static constexpr int32_t kRun = 'r';
  static constexpr int32_t kBreak = 'b';  // end the script with kStopped
  static constexpr int32_t kHalt = '!';   // end it with kAborted
  static constexpr int32_t kStepInto = 's';
  static constexpr int32_t kStepOver = 'o';
  static constexpr int32_t kStepOut = 'i';

  explicit DebugAPI(Runtime& runtime);

  // How to go on from a break. With `ignoreErrors` uncaught errors do not stop the script until
  // it has stopped for another reason. An unknown code is ignored.
  void command(int32_t code, bool ignoreErrors);

  bool isAtBreak() const { return atBreak_; }

  // The frame that evaluations and properties use at a break: 0 is the innermost. Set back to 0 at
  // every break; a level beyond the outermost frame is taken as the outermost.
  void setContextLevel(int32_t level);
  int32_t getContextLevel() const { return contextLevel_; }

  // Of the frame at the context level; 0 (no file), -1 and 0 when there is no break.
  int32_t getSourceFileID() const;
  int32_t getSourceLine() const;  // from 0
  int32_t getStackDepth() const;

  // The text of the frame's file, when the engine has run that text under its name. Else null.
  KtCore::Ref<ScriptContainer> getScript() const;

  // Appends the lines counted so far to `list`, when given, and then forgets them if `clear`.
  void getProfilerData(std::vector<ProfilerData>* list, bool clear);

  // Answers a request document; errors go to `errors`, and the answer is then empty.
  KtCore::XML executeXML(const KtCore::XML& request, KtCore::Error* errors);

  // The requests that need no engine.
  static KtCore::XML executeStaticXML(const KtCore::XML& request, KtCore::Error* errors);

  // Type names of values, as debuggers show them: "undefined", "null", "boolean", "number",
  // "string", an object's class name, "invalid " before an object that is no longer valid.
  static KtCore::String typeName(const KtCore::Variant& value);

  // For the runtime.
  void noteSource(const KtCore::String& identifier, const KtCore::String& text);
  bool wantsEveryInstruction() const;
  void atInstruction();
  void atDebuggerStatement();
  void atThrow(bool uncaught);
  void runEnded();

  // Runs `text` in the frame at the context level, or globally when there is no break. Inside the
  // runtime's `protect`; may throw.
  void evaluateHere(const KtCore::String& text, const KtCore::String& fileName);

 private:
  enum class Step { kNone, kInto, kOver, kOut };
  struct LineKey {
    int32_t file;
    int32_t function;
    uint32_t line;
    auto operator<=>(const LineKey&) const = default;
  };
  struct LineCount {
    int64_t microseconds = 0;
    uint32_t hits = 0;
  };

  bool mayBreak() const;
  // `hasRun` when the instruction that stops has run already.
  void enterBreak(const KtCore::ErrorInfo* error, bool hasRun);
  void profile(const Duktape::Position& position);
  bool shouldBreakAt(const Duktape::Position& position) const;
  const Duktape::Frame* contextFrame() const;

  KtCore::XML answerBreak() const;
  KtCore::XML answerEval(const KtCore::XML& request, KtCore::Error* errors);
  KtCore::XML answerProperties(const KtCore::XML& request, KtCore::Error* errors);
  KtCore::XML answerBreakpoints() const;
  void setBreakpoints(const KtCore::XML& request);

  Runtime& runtime_;
  std::map<KtCore::String, KtCore::String> sources_;          // by identifier
  std::map<KtCore::String, std::set<uint32_t>> breakpoints_;  // lines by file

  bool atBreak_ = false;
  std::vector<Duktape::Frame> frames_;  // at the break
  KtCore::ErrorInfo breakError_;
  bool breakForError_ = false;
  int32_t contextLevel_ = 0;

  Step step_ = Step::kNone;
  const void* stepActivation_ = nullptr;
  size_t stepDepth_ = 0;
  uint32_t stepLine_ = 0;
  bool pauseRequested_ = false;
  bool ignoreErrors_ = false;

  std::map<LineKey, LineCount> profile_;
  LineKey profiledLine_{};
  const void* profiledActivation_ = nullptr;
  int64_t profiledSince_ = 0;
};

}  // namespace KtScript
