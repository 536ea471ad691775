#pragma once

#include <cstdint>

// The codes of the debugger protocol's commands. The codes of the commands that say how a script
// goes on from a break are those of KtScript::DebugAPI::command.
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

// The engine that a command works on, when the IDE has no data for the one that it names. Data
// that the IDE has is used by every command.
enum class EngineNeed {
  kNone,          // none: the command works without one
  kNamed,         // one found by its name, for this request only; error 32 when there is none
  kNamedIfGiven,  // the same when a name is given, else none
  kRunning,       // the engine that runs, when it has that name, for good; else error 32
};

// For the stepping codes.
bool isStop(int32_t code);

}  // namespace KtObjects::CommandTable
