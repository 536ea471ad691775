#include "messaging/debugger/CommandTable.h"

#include <algorithm>

#include "platform/ktscript/DebugAPI.h"

namespace KtObjects::CommandTable {
namespace {

using KtScript::DebugAPI;

constexpr Row kRows[] = {
    {"GetScript", kGetScript},
    {"PutScript", kPutScript},
    {"Connect", kConnect},
    {"RunFile", kRunFile},
    {"GetInfo", kGetInfo},
    {"User", kUser},
    {"ToFront", kToFront},
    {"ProfilerData", kProfilerData},
    {"UseXML", kUseXML},
    {"get-script", kGetScript},
    {"put-script", kPutScript},
    {"connect", kConnect},
    {"execute", kRunFile},
    {"GetTOC", kGetTOC},
    {"get-package", kGetPackage},
    {"GetClassInfo", kGetPackage},
    {"GetScripts", kGetScripts},
    {"Eval", kEval},
    {"Variables", kVariables},
    {"get-scripts", kGetScripts},
    {"get-breakpoints", kGetBreakpoints},
    {"breakpoints", kBreakpoints},
    {"get-properties", kGetProperties},
    {"eval", kEvalXML},
    {"SwitchFrame", kSwitchFrame},
    {"Continue", DebugAPI::kRun},
    {"Stop", DebugAPI::kBreak},
    {"Halt", DebugAPI::kHalt},
    {"StepInto", DebugAPI::kStepInto},
    {"StepOver", DebugAPI::kStepOver},
    {"StepOut", DebugAPI::kStepOut},
    {"continue", DebugAPI::kRun},
    {"break", DebugAPI::kBreak},
    {"halt", DebugAPI::kHalt},
    {"stepinto", DebugAPI::kStepInto},
    {"stepover", DebugAPI::kStepOver},
    {"stepout", DebugAPI::kStepOut},
};

}  // namespace

std::span<const Row> rows() { return kRows; }

int32_t find(std::string_view name) {
  const auto found = std::ranges::find(kRows, name, &Row::name);
  return found == std::end(kRows) ? kUnknown : found->code;
}

bool isStop(int32_t code) { return code == DebugAPI::kBreak || code == DebugAPI::kHalt; }

}  // namespace KtObjects::CommandTable
