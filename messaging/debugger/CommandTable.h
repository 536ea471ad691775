#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The commands of the debugger protocol and their codes. The codes of the commands that say how a
// script goes on from a break are those of KtScript::DebugAPI::command.
namespace KtObjects::CommandTable {

enum Command : int32_t {
  kSwitchFrame = 258,
  kUnknown = 4097,
  kGetScript = 4098,
  kPutScript = 4099,
  kConnect = 4100,
  kRunFile = 4101,
  kGetInfo = 4102,
  kUser = 4103,
  kToFront = 4104,
  kProfilerData = 4105,
  kUseXML = 4112,
  kGetPackage = 4354,
  kGetTOC = 4355,
  kGetScripts = 8193,
  kEval = 8194,
  kVariables = 8195,
  kGetBreakpoints = 8449,
  kBreakpoints = 8450,
  kGetProperties = 8452,
  kEvalXML = 8453,
};

// Commands above this need an engine that may be found by name; those up to kHighestStep need
// the engine that runs.
inline constexpr int32_t kHighestStep = 4095;
inline constexpr int32_t kLowestEngineCommand = 8192;

struct Row {
  std::string_view name;
  int32_t code;
};

// In the order in which "GetInfo" lists them.
std::span<const Row> rows();

// Exact and case-sensitive; kUnknown for a name that is not listed.
int32_t find(std::string_view name);

// For the stepping codes.
bool isStop(int32_t code);

}  // namespace KtObjects::CommandTable
