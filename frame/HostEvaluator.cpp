#include "frame/HostEvaluator.h"

#include "frame/SDKContext.h"
#include "platform/ktcore/Console.h"

namespace MVScripting {

using namespace KtCore;

namespace {

// A text of the form "?NAME" asks the host's own `loadNewInst` for the custom script NAME. The
// name is the host's input and reaches the function as a string, never as code.
void run(KtScript::Engine& engine, const String& text, Variant& result) {
  if (text.startsWith("?")) {
    engine.callMethod(&engine.getGlobalObject(), "loadNewInst", {text.substr(1).strip()}, &result);
  } else {
    engine.evaluate(text, &result);
  }
}

Code evaluateAndReport(KtScript::Engine& engine, const String& text) {
  Variant result;
  run(engine, text, result);
  const Error error = engine.getError();
  if (error.empty() && result.isDefined()) {
    Console::write(String::print("Result: %ls\n", result.getString()));
  } else if (!error.empty() && error.getCode() != kStopped) {
    Console::write(String::print("Error: %ls\n", error.getFullText()));
  }
  return error.getCode();
}

}  // namespace

Code evaluateForHost(const EngineHolder& holder, std::string_view script) {
  const SDKContext* context = SDKContext::get();
  if (!context || !context->session() || !holder.ok()) return kOk;

  const Ref engine = holder.engine();
  try {
    return evaluateAndReport(*engine, script);
  } catch (...) {
    Console::write("*** Out of memory ***\n");
    engine->cleanup();
    return kOutOfMemory;
  }
}

Code runCustomScript(Morvane& handle, const orvex::q::QCustomScript& script,
                     const orvex::q::QProject& project, HostCall::Purpose purpose) {
  const Ref engine = handle.prepareHostCall();
  if (!engine) return kOk;

  const Morvane::Call call(handle, project, purpose);
  const char* text = script.GetData();
  const Code code =
      evaluateForHost(*handle.holder(), {text, text ? static_cast<size_t>(script.GetLength()) : 0});
  engine->cleanup();
  return code;
}

}  // namespace MVScripting
