// The commands of the debugger protocol: each one's name, code, handler and the engine it needs.

#include "messaging/debugger/CommandTable.h"

#include <algorithm>

#include "messaging/debugger/IDEBackend.h"
#include "platform/ktscript/DebugAPI.h"

namespace KtObjects {

using namespace CommandTable;
using KtScript::DebugAPI;

namespace {

constexpr EngineNeed kNone = EngineNeed::kNone;
constexpr EngineNeed kNamed = EngineNeed::kNamed;
constexpr EngineNeed kNamedIfGiven = EngineNeed::kNamedIfGiven;
constexpr EngineNeed kRunning = EngineNeed::kRunning;

}  // namespace

std::span<const IDEBackend::Command> IDEBackend::commands() {
  using B = IDEBackend;
  static constexpr Command kCommands[] = {
      {"GetScript", kGetScript, &B::onGetScript, kNone},
      {"PutScript", kPutScript, &B::onPutScript, kNone},
      {"Connect", kConnect, &B::onConnect, kNone},
      {"RunFile", kRunFile, &B::onRunFile, kNamedIfGiven},
      {"GetInfo", kGetInfo, &B::onGetInfo, kNone},
      {"User", kUser, &B::onUser, kNone},
      {"ToFront", kToFront, &B::onToFront, kNone},
      {"ProfilerData", kProfilerData, &B::onProfilerData, kNone},
      {"UseXML", kUseXML, &B::onUseXML, kNone},
      {"get-script", kGetScript, &B::onGetScript, kNone},
      {"put-script", kPutScript, &B::onPutScript, kNone},
      {"connect", kConnect, &B::onConnect, kNone},
      {"execute", kRunFile, &B::onRunFile, kNamedIfGiven},
      {"GetTOC", kGetTOC, &B::onGetTOC, kNone},
      {"get-package", kGetPackage, &B::onGetPackage, kNone},
      {"GetClassInfo", kGetPackage, &B::onGetPackage, kNone},
      {"GetScripts", kGetScripts, &B::onGetScripts, kNamed},
      {"Eval", kEval, &B::onEval, kNamed},
      {"Variables", kVariables, &B::onVariables, kNamed},
      {"get-scripts", kGetScripts, &B::onGetScripts, kNamed},
      {"get-breakpoints", kGetBreakpoints, &B::onDocument, kNamed},
      {"breakpoints", kBreakpoints, &B::onDocument, kNamed},
      {"get-properties", kGetProperties, &B::onDocument, kNamed},
      {"eval", kEvalXML, &B::onEval, kNamed},
      {"SwitchFrame", kSwitchFrame, &B::onSwitchFrame, kRunning},
      {"Continue", DebugAPI::kRun, &B::onStep, kRunning},
      {"Stop", DebugAPI::kBreak, &B::onStep, kRunning},
      {"Halt", DebugAPI::kHalt, &B::onStep, kRunning},
      {"StepInto", DebugAPI::kStepInto, &B::onStep, kRunning},
      {"StepOver", DebugAPI::kStepOver, &B::onStep, kRunning},
      {"StepOut", DebugAPI::kStepOut, &B::onStep, kRunning},
      {"continue", DebugAPI::kRun, &B::onStep, kRunning},
      {"break", DebugAPI::kBreak, &B::onStep, kRunning},
      {"halt", DebugAPI::kHalt, &B::onStep, kRunning},
      {"stepinto", DebugAPI::kStepInto, &B::onStep, kRunning},
      {"stepover", DebugAPI::kStepOver, &B::onStep, kRunning},
      {"stepout", DebugAPI::kStepOut, &B::onStep, kRunning},
  };
  return kCommands;
}

const IDEBackend::Command& IDEBackend::findCommand(std::string_view name) {
  // An XML root that is not listed goes to the engine's debug interface, which may know it.
  static constexpr Command kUnlisted = {{}, kUnknown, &IDEBackend::onDocument, kNone};
  const std::span<const Command> listed = commands();
  const auto found = std::ranges::find(listed, name, &Command::name);
  return found == listed.end() ? kUnlisted : *found;
}

namespace CommandTable {

bool isStop(int32_t code) { return code == DebugAPI::kBreak || code == DebugAPI::kHalt; }

}  // namespace CommandTable
}  // namespace KtObjects
