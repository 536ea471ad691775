/*
 * Wraps one Duktape runtime as an engine whose operations report failures through a stored error
 * instead of throwing. Operations that touch the heap hand a lambda to the private `run`, which
 * executes it under the runtime's protection and gives the outcome to `finish`, the place where it
 * becomes `error_` and a bool. Programs first run their `#include` files, by way of
 * `evaluateIncludes`, `evaluateFile` and `evaluate` in turn. Calls and property reads on another
 * engine's values are passed on to that engine. A process-wide list, guarded by a mutex, holds the
 * engines from construction until `shutdown`.
 */
#include "platform/ktscript/Engine.h"

#include <algorithm>
#include <mutex>

#include "platform/ktcore/Context.h"
#include "platform/ktcore/ScopeGuard.h"
#include "platform/ktcore/ScriptObject.h"
#include "platform/ktscript/DebugAPI.h"
#include "platform/ktscript/Debugger.h"
#include "platform/ktscript/FileDisp.h"
#include "platform/ktscript/Includes.h"
#include "platform/ktscript/InitTerm.h"
#include "platform/ktscript/ParserAPI.h"
#include "platform/ktscript/duktape/GlobalObject.h"
#include "platform/ktscript/duktape/Internals.h"
#include "platform/ktscript/duktape/Runtime.h"
#include "platform/ktscript/duktape/Strings.h"
#include "platform/ktscript/duktape/Wrappers.h"
#include "platform/lifetime/Forever.h"

namespace KtScript {

using namespace KtCore;

namespace {

// A program may include a file that includes another, and so on, 32 files deep. The 32nd file's
// own includes would run at depth 33 and are refused, which also ends a file that includes itself.
constexpr int kDeepestInclude = 32;

// The pointers hold no reference, so being listed keeps no engine alive. Take `mutex` for every
// access to `engines`.
struct EngineList {
  std::mutex mutex;
  std::vector<Engine*> engines;  // oldest first
};

// Never destroyed: a host may exit without ending its engines.
EngineList& engineList() {
  static lifetime::Forever<EngineList> instance;
  return *instance;
}

// What a Variant of the value would call a function: a script object of class Function, not the
// wrapper of a live object.
bool isScriptFunction(const Runtime& runtime, duk_context* context, duk_idx_t index) {
  if (duk_get_type(context, index) != DUK_TYPE_OBJECT) return false;
  if (runtime.wrappers().find(Duktape::getProxyTarget(context, index))) return false;
  return std::string_view(Duktape::getClassName(context, index)) == "Function";
}

}  // namespace

// `previous_` is read before the body changes the current engine. It holds no reference, unlike
// `engine_`, and nested scopes must end in reverse order for the right engine to come back.
Engine::Scope::Scope(Engine& engine) : engine_(&engine), previous_(getCurrent()) {
  Context::setCurrentEngine(&engine);
}

Engine::Scope::~Scope() { Context::setCurrentEngine(previous_); }

// `Runtime` and `ParserAPI` receive an engine whose later members do not exist yet, so their
// constructors must not use those. The engine is listed last, when it is complete.
Engine::Engine()
    : runtime_(std::make_unique<Runtime>(*this)), parser_(std::make_unique<ParserAPI>(*this)) {
  std::scoped_lock lock(engineList().mutex);
  engineList().engines.push_back(this);
}

Engine::~Engine() {
  shutdown();
  broadcast(kObjectDeleted);
}

Ref<Engine> Engine::createEngine() {
  if (!InitTerm::isInitialized()) return nullptr;
  try {
    return Ref<Engine>::adopt(new Engine);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

Engine* Engine::getCurrent() { return Context::getCurrentEngine(); }

Engine* Engine::findEngine(const String& name) {
  // This test needs no lock and does not consult the list, so the current engine is found even
  // after it was shut down.
  if (Engine* current = getCurrent(); current && current->name_ == name) return current;
  std::scoped_lock lock(engineList().mutex);
  const auto found = std::ranges::find(engineList().engines, name, &Engine::name_);
  return found == engineList().engines.end() ? nullptr : *found;
}

// The references are taken under the lock, and callers then walk their own copy without it.
// `invalidateClassAll` can thus invalidate objects while engines come and go.
std::vector<Ref<Engine>> Engine::getAll() {
  std::scoped_lock lock(engineList().mutex);
  return {engineList().engines.begin(), engineList().engines.end()};
}

void Engine::invalidateClassAll(const String& className) {
  for (const Ref<Engine>& engine : getAll()) {
    for (const Ref<LiveObject>& object : engine->runtime_->wrappers().getAll()) {
      if (object->getClassName() == className) object->invalidate();
    }
  }
}

LiveObject& Engine::getGlobalObject() const { return runtime_->global(); }

template <class Operation>
bool Engine::run(Operation&& operation, int32_t timeLimit) {
  // The operation may run a script that drops the last other reference to this engine; `self`
  // keeps the members usable until `finish` is done.
  const Ref self = this;
  // While a script runs, the error is its own: a debugger reads it to tell an aborted one.
  if (!runtime_->isRunning()) error_.clear();
  // Kept apart from `error_`, which operations entered from the script overwrite meanwhile. If a
  // nested call fails and the outer one still succeeds, the outer one ends with no error.
  Error outcome;
  ignoreCode(runtime_->protectWithin(timeLimit, &outcome, operation),
             "the failure is read from its list");
  return finish(std::move(outcome));
}

bool Engine::finish(Error outcome) {
  error_ = std::move(outcome);
  return error_.empty();
}

bool Engine::evaluate(const String& text, Variant* result, const String& fileName,
                      LiveObject* thisObject) {
  const Ref self = this;
  const Program program = separateIncludes(text);
  const Variant thisValue = thisObject ? thisObject : &getGlobalObject();
  if (result) result->erase();
  if (!evaluateIncludes(program.includes, fileName)) return false;

  // Noted before the run, because a debugger may ask for the text at a break within it. It is the
  // full text, with its include lines.
  runtime_->debug().noteSource(fileName, text);
  return run([&](duk_context* context) {
    const std::string source = Duktape::encode(program.text);
    // Duktape takes the file name from the top of the stack and leaves the compiled function in
    // its place. Pushing `this` then gives the layout that `duk_call_method` expects.
    Duktape::pushString(context, fileName);
    duk_compile_lstring_filename(context, DUK_COMPILE_SHEBANG, source.data(), source.size());
    runtime_->push(thisValue);
    duk_call_method(context, 0);
    if (result) *result = runtime_->toVariant(-1);
  });
}

// Compiling runs no includes. The container keeps the whole source, so that `run` can separate
// them again and run them each time.
Ref<ScriptContainer> Engine::compile(const String& source, const String& identifier) {
  const Ref self = this;
  Ref<ScriptObject> program;
  const bool compiled = run([&](duk_context* context) {
    const std::string text = Duktape::encode(separateIncludes(source).text);
    Duktape::pushString(context, identifier);
    duk_compile_lstring_filename(context, DUK_COMPILE_SHEBANG, text.data(), text.size());
    program = runtime_->toVariant(-1).getScriptObject();
  });
  if (!compiled || !program) return nullptr;
  runtime_->debug().noteSource(identifier, source);
  return makeRef<ScriptContainer>(identifier, source, std::move(program));
}

bool Engine::run(const ScriptContainer& script, int32_t timeLimit, Variant* result) {
  const Ref self = this;
  if (result) result->erase();
  DebugAPI& debug = runtime_->debug();
  const Program program = separateIncludes(script.getText());
  // At a break the text is evaluated anew in the chosen frame, so the compiled program is not
  // needed here.
  if (debug.isAtBreak()) {
    // The files it includes run first, as they do for a program that runs on its own.
    if (!evaluateIncludes(program.includes, script.getIdentifier())) return false;
    return run(
        [&](duk_context*) {
          debug.evaluateHere(program.text, script.getIdentifier());
          if (result) *result = runtime_->toVariant(-1);
        },
        timeLimit);
  }
  if (!script.getProgram()) return finish(Error(kCannotExecute, script.getIdentifier()));
  if (!evaluateIncludes(program.includes, script.getIdentifier())) return false;
  return run([&](duk_context*) {
    // With 0, a limit that is already in force stays as it is. The includes ran before this and
    // were not given `timeLimit`.
    if (timeLimit > 0) runtime_->setTimeLimit(timeLimit);
    runtime_->push(script.getProgram());
    runtime_->push(&getGlobalObject());
    duk_call_method(runtime_->context(), 0);
    if (result) *result = runtime_->toVariant(-1);
  });
}

bool Engine::evaluateIncludes(const std::vector<String>& names, const String& includer) {
  // Only a program that has includes adds a level, so a file without any can still run at the
  // deepest one. The old depth returns on every way out.
  const ScopedValue depth(includeDepth_, includeDepth_ + !names.empty());
  for (const String& name : names) {
    if (includeDepth_ > kDeepestInclude) {
      return finish(Error(kSyntaxError, "#include is nested too deeply"));
    }
    const String path = files_ ? files_->findInclude(name, includer, includePath_) : name;
    if (!evaluateFile(path)) return false;
  }
  return true;
}

bool Engine::evaluateFile(const String& path, Variant* result) {
  if (!files_) return finish(Error(kPermissionDenied, path));
  String text;
  Error failure;
  if (files_->readScript(path, text, failure) != kOk) return finish(std::move(failure));
  // `path` becomes the file name, and so the includer from which the file's own includes are
  // looked up.
  return evaluate(text, result, path);
}

bool Engine::callFunction(const Variant& function, const Array& args, Variant* result,
                          const Variant& thisValue) {
  if (!function.isFunction()) return finish(Error(kNotAFunction));
  const Ref self = this;
  Variant answer;
  Error outcome;
  // The call bypasses `run`, since the function may belong to another engine. The temporary `Ref`
  // holds it until the call returns.
  const Code code = Ref(function.getScriptObject())->call(thisValue, args, answer, &outcome);
  if (result) *result = std::move(answer);
  // A failure that left no details is reported by its bare code.
  return finish(code != kOk && outcome.empty() ? Error(code) : std::move(outcome));
}

bool Engine::callMethod(const Variant& object, const String& name, const Array& args,
                        Variant* result) {
  const Ref self = this;
  if (Ref owner = object.getFaldraEngine(); owner && owner != this) {
    Variant method;
    // False without an error means that the property is absent; that case falls through to
    // kNotAFunction, which names the method.
    if (!getProperty(object, name, method) && !error_.empty()) return false;
    if (!method.isFunction()) return finish(Error(kNotAFunction, name));
    return callFunction(method, args, result, object);
  }

  // Looked up and called in one go: the method never leaves the heap, so it is not pinned.
  bool isFunction = false;
  Variant answer;
  const bool succeeded = run([&](duk_context* context) {
    runtime_->push(object);
    if (!duk_is_object(context, -1)) return;
    const std::string key = Duktape::encode(name);
    duk_get_prop_lstring(context, -1, key.data(), key.size());
    isFunction = isScriptFunction(*runtime_, context, -1);
    if (!isFunction) return;
    // The stack is now object, method, and the object again as `this`. With two arguments it grows
    // to five entries, and the call replaces the last four with its result.
    duk_dup(context, -2);
    runtime_->pushArguments(args);
    duk_call_method(context, args.length());
    answer = runtime_->toVariant(-1);
  });
  if (result) *result = std::move(answer);
  if (!succeeded) return false;
  // `run` has already recorded a success, so a missing method must replace that outcome with an
  // error.
  return isFunction || finish(Error(kNotAFunction, name));
}

bool Engine::getProperty(const Variant& object, const String& name, Variant& result) {
  if (Ref owner = object.getFaldraEngine(); owner && owner != this) {
    const bool found = owner->getProperty(object, name, result);
    // The owner recorded the outcome in itself; it is copied here because callers read this
    // engine's `getError`.
    return finish(owner->error_) && found;
  }

  bool found = false;
  Variant value;
  const bool succeeded = run([&](duk_context* context) {
    runtime_->push(object);
    if (!duk_is_object(context, -1)) return;
    const std::string key = Duktape::encode(name);
    duk_get_prop_lstring(context, -1, key.data(), key.size());
    value = runtime_->toVariant(-1);
    // An undefined value needs a second look: `{a: undefined}` has `a`, while `{}` does not,
    // though both read as undefined.
    found = value.isDefined() || duk_has_prop_lstring(context, -2, key.data(), key.size());
  });
  result = std::move(value);
  return succeeded && found;
}

bool Engine::setProperty(const Variant& object, const String& name, const Variant& value) {
  return run([&](duk_context* context) {
    runtime_->pushArguments({object, name, value});
    duk_put_prop(context, -3);
  });
}

Variant Engine::createObject(const PropertyList& properties) {
  Variant object;
  run([&](duk_context* context) {
    duk_push_object(context);
    for (const auto& [name, value] : properties) {
      runtime_->pushArguments({name, value});
      // Defines an own property rather than assigning one, so setters inherited from the prototype
      // do not run. SET_WEC makes it writable, enumerable and configurable, like one from an
      // object literal.
      duk_def_prop(context, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WEC);
    }
    object = runtime_->toVariant(-1);
  });
  return object;
}

// Fetches the whole array before picking. From four elements, `first` 2 and `count` 3 give the
// last two.
Array Engine::getArrayElements(const Variant& array, int32_t first, int32_t count) {
  const Array all = array.getArray().value_or(Array());
  Array elements;
  for (int32_t index = first; index < all.length() && elements.length() < count; ++index) {
    elements.push(all[index]);
  }
  return elements;
}

void Engine::setFileDispatcher(std::shared_ptr<FileDisp> dispatcher) {
  files_ = std::move(dispatcher);
}

uint64_t Engine::getRunNumber() const { return runtime_->runNumber(); }

void Engine::cleanup() {
  const Ref self = this;
  runtime_->collectGarbage();
}

DebugAPI& Engine::getDebugAPI() { return runtime_->debug(); }

ParserAPI& Engine::getParserAPI() { return *parser_; }

void Engine::notePrinted(const String& text) {
  const Ref self = this;
  if (debugger_) debugger_->print(*this, text);
}

void Engine::shutdown() {
  const Ref self = this;
  // The flag is set before the call, so a shutdown from within `onExit` does not report again.
  // Without a debugger it stays unset.
  if (debugger_ && !std::exchange(exitReported_, true)) debugger_->onExit(*this);
  {
    // The engine leaves the list before its runtime ends, so lookups in the list no longer give it
    // out. The lock is released first, as `runtime_->shutdown()` must not run under it if code it
    // reaches uses the list.
    std::scoped_lock lock(engineList().mutex);
    std::erase(engineList().engines, this);
  }
  runtime_->shutdown();
}

}  // namespace KtScript
