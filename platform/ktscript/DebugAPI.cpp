#include "platform/ktscript/DebugAPI.h"

#include <algorithm>
#include <limits>

#include "platform/ktcore/ScopeGuard.h"
#include "platform/ktcore/Time.h"
#include "platform/ktscript/DataPool.h"
#include "platform/ktscript/Debugger.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/ScriptFile.h"
#include "platform/ktscript/duktape/Exceptions.h"
#include "platform/ktscript/duktape/Runtime.h"
#include "platform/ktscript/duktape/Strings.h"

namespace KtScript {

using namespace KtCore;

namespace {

const String kTrue = u"true";

// The roots that say how to go on from a break, in both spellings.
struct StepRoot {
  const char16_t* name;
  int32_t code;
};
constexpr StepRoot kStepRoots[] = {
    {u"continue", DebugAPI::kRun},      {u"Continue", DebugAPI::kRun},
    {u"break", DebugAPI::kBreak},       {u"Stop", DebugAPI::kBreak},
    {u"halt", DebugAPI::kHalt},         {u"Halt", DebugAPI::kHalt},
    {u"stepinto", DebugAPI::kStepInto}, {u"StepInto", DebugAPI::kStepInto},
    {u"stepover", DebugAPI::kStepOver}, {u"StepOver", DebugAPI::kStepOver},
    {u"stepout", DebugAPI::kStepOut},   {u"StepOut", DebugAPI::kStepOut},
};

String describeFrame(const Duktape::Frame& frame) {
  const String function =
      frame.function.empty() ? String(u"(anonymous)") : Duktape::decode(frame.function);
  return String::print("%ls (%ls:%d)", function, Duktape::decode(frame.file),
                       static_cast<int32_t>(frame.line));
}

// A comma-separated list of names.
bool listHolds(const String& list, const String& name) {
  for (String rest = list; !rest.empty();) {
    if (rest.split(u",").strip() == name) return true;
  }
  return false;
}

}  // namespace

DebugAPI::DebugAPI(Runtime& runtime) : runtime_(runtime) {}

String DebugAPI::typeName(const Variant& value) {
  switch (value.getType()) {
    case Variant::Type::kUndefined: return u"undefined";
    case Variant::Type::kNull: return u"null";
    case Variant::Type::kBoolean: return u"boolean";
    case Variant::Type::kNumber: return u"number";
    case Variant::Type::kString: return u"string";
    case Variant::Type::kScriptObject:
    case Variant::Type::kLiveObject:
      return (value.isValidObject() ? String() : String(u"invalid ")) + value.getClassName();
    default: return value.getString();
  }
}

void DebugAPI::noteSource(const String& identifier, const String& text) {
  if (!identifier.empty()) sources_[identifier] = text;
}

bool DebugAPI::mayBreak() const {
  const Engine& engine = runtime_.engine();
  return !atBreak_ && engine.getDebugLevel() > 0 && engine.getDebugger();
}

bool DebugAPI::wantsEveryInstruction() const {
  if (atBreak_) return false;
  const Engine& engine = runtime_.engine();
  if (engine.getProfilingLevel() > 0) return true;
  return engine.getDebugLevel() > 0 &&
         (step_ != Step::kNone || pauseRequested_ || !breakpoints_.empty());
}

void DebugAPI::atInstruction() {
  if (!wantsEveryInstruction()) return;
  const Duktape::Position position = Duktape::getPosition(runtime_.context(), profiledActivation_);
  if (!position.activation) return;
  if (runtime_.engine().getProfilingLevel() > 0) profile(position);
  if (mayBreak() && shouldBreakAt(position)) enterBreak(nullptr, false);
}

bool DebugAPI::shouldBreakAt(const Duktape::Position& position) const {
  if (pauseRequested_) return true;
  // Every step ends when the function that it began in returns.
  if (step_ != Step::kNone && position.depth < stepDepth_) return true;
  if (!position.lineChanged) return false;
  const bool elsewhere = position.activation != stepActivation_ || position.line != stepLine_;
  if (step_ == Step::kInto && elsewhere) return true;
  if (step_ == Step::kOver && position.depth == stepDepth_ && elsewhere) return true;
  const auto lines = breakpoints_.find(Duktape::decode(position.file));
  return lines != breakpoints_.end() && lines->second.contains(position.line);
}

void DebugAPI::atDebuggerStatement() {
  if (mayBreak()) enterBreak(nullptr, true);
}

void DebugAPI::atThrow(bool uncaught) {
  if (!uncaught || ignoreErrors_ || !mayBreak()) return;
  const ErrorInfo error = describeThrown(runtime_.context());
  enterBreak(&error, true);
}

void DebugAPI::enterBreak(const ErrorInfo* error, bool hasRun) {
  std::vector<Duktape::Frame> frames = Duktape::getFrames(runtime_.context(), hasRun);
  if (frames.empty()) return;

  frames_ = std::move(frames);
  contextLevel_ = 0;
  breakForError_ = error != nullptr;
  breakError_ = error ? *error : ErrorInfo();
  step_ = Step::kNone;
  pauseRequested_ = false;
  ignoreErrors_ = false;
  stepActivation_ = frames_.front().activation;
  stepDepth_ = frames_.front().depth;
  stepLine_ = frames_.front().line;

  {
    const ScopedValue atBreak(atBreak_, true);
    const Duktape::NestedInterrupts interrupts(runtime_.context());
    Engine& engine = runtime_.engine();
    const Code code = catchErrors(nullptr, [&] {
      engine.getDebugger()->onBreak(engine);
      return kOk;
    });
    ignoreCode(code, "the script goes on whatever the debugger made of the break");
  }
  frames_.clear();
  // Waiting at the break is no time of the script's.
  profiledSince_ = Time::getHiResTimer();
  if (wantsEveryInstruction()) Duktape::interruptNow(runtime_.context());
}

void DebugAPI::command(int32_t code, bool ignoreErrors) {
  step_ = Step::kNone;
  pauseRequested_ = false;
  switch (code) {
    case kRun: break;
    case kHalt: runtime_.stop(kAborted); break;
    case kBreak: runtime_.stop(kStopped); break;
    case kStepInto: step_ = Step::kInto; break;
    case kStepOver: step_ = Step::kOver; break;
    case kStepOut: step_ = Step::kOut; break;
    default: return;
  }
  ignoreErrors_ = ignoreErrors;
  // Outside a break there is no line to step from: a step stops at the next one.
  if (step_ != Step::kNone && !atBreak_) {
    step_ = Step::kNone;
    pauseRequested_ = true;
  }
  if (pauseRequested_ && runtime_.isRunning()) Duktape::interruptNow(runtime_.context());
}

void DebugAPI::runEnded() {
  step_ = Step::kNone;
  pauseRequested_ = false;
  ignoreErrors_ = false;
  if (profiledActivation_) {
    profile_[profiledLine_].microseconds += Time::getHiResTimer() - profiledSince_;
    profiledActivation_ = nullptr;
  }
}

void DebugAPI::profile(const Duktape::Position& position) {
  if (position.activation == profiledActivation_ && !position.lineChanged) return;
  const int64_t now = Time::getHiResTimer();
  if (profiledActivation_) profile_[profiledLine_].microseconds += now - profiledSince_;
  profiledLine_ = {.file = DataPool::getSymbol(Duktape::decode(position.file)),
                   .function = DataPool::getSymbol(Duktape::decode(position.function)),
                   .line = position.line};
  if (position.lineChanged) ++profile_[profiledLine_].hits;
  profiledActivation_ = position.activation;
  profiledSince_ = now;
}

void DebugAPI::getProfilerData(std::vector<ProfilerData>* list, bool clear) {
  if (list) {
    for (const auto& [key, count] : profile_) {
      list->push_back({.fileSymbol = key.file,
                       .functionSymbol = key.function,
                       .line = key.line,
                       .microseconds = count.microseconds,
                       .hits = count.hits});
    }
  }
  if (clear) profile_.clear();
}

const Duktape::Frame* DebugAPI::contextFrame() const {
  if (frames_.empty()) return nullptr;
  return &frames_[std::min<size_t>(static_cast<size_t>(contextLevel_), frames_.size() - 1)];
}

void DebugAPI::setContextLevel(int32_t level) {
  if (frames_.empty()) return;
  contextLevel_ = std::clamp<int32_t>(level, 0, static_cast<int32_t>(frames_.size()) - 1);
}

int32_t DebugAPI::getSourceFileID() const {
  const Duktape::Frame* frame = contextFrame();
  return frame ? DataPool::getSymbol(Duktape::decode(frame->file)) : 0;
}

int32_t DebugAPI::getSourceLine() const {
  const Duktape::Frame* frame = contextFrame();
  return frame ? static_cast<int32_t>(frame->line) - 1 : -1;
}

int32_t DebugAPI::getStackDepth() const { return static_cast<int32_t>(frames_.size()); }

Ref<ScriptContainer> DebugAPI::getScript() const {
  const Duktape::Frame* frame = contextFrame();
  if (!frame) return nullptr;
  const String identifier = Duktape::decode(frame->file);
  const auto source = sources_.find(identifier);
  if (source == sources_.end()) return nullptr;
  return makeRef<ScriptContainer>(identifier, source->second);
}

void DebugAPI::evaluateHere(const String& text, const String& fileName) {
  duk_context* context = runtime_.context();
  if (const Duktape::Frame* frame = atBreak_ ? contextFrame() : nullptr) {
    Duktape::pushString(context, text);
    Duktape::evaluateIn(context, frame->activation);
    return;
  }
  const std::string source = Duktape::encode(text);
  Duktape::pushString(context, fileName);
  duk_compile_lstring_filename(context, 0, source.data(), source.size());
  duk_push_global_object(context);
  duk_call_method(context, 0);
}

XML DebugAPI::executeXML(const XML& request, Error* errors) {
  const String& name = request.getName();
  for (const StepRoot& root : kStepRoots) {
    if (name != root.name) continue;
    command(root.code, request.getAttribute(u"ignoreerrors") == kTrue);
    return XML(name);
  }
  if (name == u"get-break") return answerBreak();
  if (name == u"eval") return answerEval(request, errors);
  if (name == u"get-properties") return answerProperties(request, errors);
  if (name == u"breakpoints") setBreakpoints(request);
  if (name == u"breakpoints" || name == u"get-breakpoints") return answerBreakpoints();
  return executeStaticXML(request, errors);
}

XML DebugAPI::executeStaticXML(const XML& request, Error* errors) {
  const String& name = request.getName();
  // Nothing here is organised in maps or packages, and the engine has no window of its own.
  if (name == u"get-map") return XML(u"map");
  if (name == u"get-package") return XML(u"package");
  if (name == u"tofront") {
    XML answer(name);
    answer.setAttribute(u"id", request.getAttribute(u"id"));
    return answer;
  }
  if (errors) errors->push(kCannotExecute, name);
  return {};
}

XML DebugAPI::answerBreak() const {
  XML answer(u"break");
  if (const Duktape::Frame* frame = contextFrame()) {
    const String file = Duktape::decode(frame->file);
    XML& place = answer.appendChild(XML(u"frame"));
    place.setAttribute(u"file", file).setAttribute(u"line", String::fromNumber(frame->line));
    if (const auto source = sources_.find(file); source != sources_.end())
      place.appendChild(XML(u"source", source->second));
  }
  XML& stack = answer.appendChild(XML(u"stack"));
  for (const Duktape::Frame& frame : frames_)
    stack.appendChild(XML(u"frameinfo", describeFrame(frame)));
  if (breakForError_) {
    answer.appendChild(XML(u"error", breakError_.getText()))
        .setAttribute(u"id", String::fromNumber(breakError_.code));
  }
  return answer;
}

XML DebugAPI::answerEval(const XML& request, Error* errors) {
  const String file = request.getAttribute(u"file");
  // A file named by its path is read, as the header form reads it and in its encodings: what ran
  // under that name before may have been another text.
  const bool isPath = file.startsWith(u"/") || file.startsWith(u"~");
  String text;
  if (const XML* source = request.findChild(u"source")) {
    text = source->getText();
  } else if (const auto kept = sources_.find(file); !isPath && kept != sources_.end()) {
    text = kept->second;
  } else if (!file.empty()) {
    if (const Code code = readScriptFile(file, text); code != kOk) {
      if (errors) errors->push(code, file);
      return {};
    }
  }

  // Compiled and run as every program of the engine is, its includes first. A failure goes to
  // `errors`, and the engine keeps none.
  Engine& engine = runtime_.engine();
  Variant result;
  const Ref<ScriptContainer> script = engine.compile(text, file);
  if (!script || !engine.run(*script, 0, &result)) {
    if (errors) errors->push(engine.getError());
    engine.clearErrors();
    return {};
  }
  XML answer(u"result", result.getString());
  answer.setAttribute(u"type", typeName(result));
  return answer;
}

XML DebugAPI::answerProperties(const XML& request, Error* errors) {
  const String object = request.getAttribute(u"object");
  const String exclude = request.getAttribute(u"exclude");
  const double max = request.getAttribute(u"max").toNumber();
  const bool all = request.getAttribute(u"all") == kTrue;

  XML answer(u"properties");
  answer.setAttribute(u"object", object);
  Error failure;
  const Code code = runtime_.protect(&failure, [&](duk_context* context) {
    const Duktape::Frame* frame = atBreak_ ? contextFrame() : nullptr;
    if (!object.empty()) {
      evaluateHere(object, {});
    } else if (frame) {
      Duktape::pushVariables(context, frame->activation);
    } else {
      duk_push_global_object(context);
    }
    if (!duk_is_object(context, -1)) return;
    const bool isArray = duk_is_array(context, -1);
    duk_enum(context, -1,
             DUK_ENUM_OWN_PROPERTIES_ONLY | (all ? DUK_ENUM_INCLUDE_NONENUMERABLE : 0));
    // [ ... object enumerator ]
    while (duk_next(context, -1, 1)) {
      const String name = Duktape::toString(context, -2);
      const double index = name.toNumber();
      if (listHolds(exclude, name) || (isArray && max > 0 && index >= max)) {
        duk_pop_2(context);
        continue;
      }
      const Variant value = runtime_.toVariant(-1);
      duk_safe_to_string(context, -1);
      const String text = Duktape::toString(context, -1);
      duk_pop(context);
      // [ ... object enumerator name ]
      const duk_idx_t top = duk_get_top(context);
      duk_dup(context, -1);
      duk_get_prop_desc(context, -4, 0);
      bool writable = true;
      if (duk_is_object(context, -1)) {
        if (duk_get_prop_string(context, -1, "writable")) {
          writable = duk_to_boolean(context, -1);
        } else {
          duk_get_prop_string(context, -2, "set");
          writable = duk_is_function(context, -1);
        }
      }
      duk_set_top(context, top - 1);
      XML& property = answer.appendChild(XML(u"property", text));
      property.setAttribute(u"type", typeName(value)).setAttribute(u"name", name);
      property.setAttribute(u"readonly", writable ? u"false" : u"true");
    }
  });
  if (code != kOk) {
    if (errors) errors->push(failure);
    return {};
  }
  return answer;
}

void DebugAPI::setBreakpoints(const XML& request) {
  breakpoints_.clear();
  for (const XML& child : request.getChildren()) {
    if (child.getName() != u"breakpoint") continue;
    // Whatever is no line of a file is dropped.
    const double line = child.getAttribute(u"line").toNumber();
    if (line >= 1 && line <= std::numeric_limits<uint32_t>::max())
      breakpoints_[child.getAttribute(u"file")].insert(static_cast<uint32_t>(line));
  }
  if (wantsEveryInstruction() && runtime_.isRunning()) Duktape::interruptNow(runtime_.context());
}

XML DebugAPI::answerBreakpoints() const {
  XML answer(u"breakpoints");
  for (const auto& [file, lines] : breakpoints_) {
    for (uint32_t line : lines) {
      answer.appendChild(XML(u"breakpoint"))
          .setAttribute(u"file", file)
          .setAttribute(u"line", String::fromNumber(line));
    }
  }
  return answer;
}

}  // namespace KtScript
