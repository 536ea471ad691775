#include "frame/HostEvaluator.h"

#include "frame/SDKContext.h"
#include "platform/ktcore/Console.h"

namespace MVScripting {

using namespace KtCore;

namespace {

Code evaluateAndReport(KtScript::Engine& engine, String text) {
  if (text.startsWith("?")) text = String::print("loadNewInst ('%ls')", text.substr(1).strip());

  Variant result;
  engine.evaluate(text, &result);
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
