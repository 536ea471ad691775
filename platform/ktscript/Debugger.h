#pragma once

#include "platform/ktcore/String.h"

namespace KtScript {

class Engine;

// What an engine reports to. Each call comes on the engine's thread, and must not throw. Unset a
// debugger on its engines before it is destroyed.
class Debugger {
 public:
  virtual ~Debugger() = default;

  // A script stopped, at a debug level above 0: at a breakpoint, after a step, at a `debugger`
  // statement or at an error that no script catches. It goes on when this returns, as the
  // engine's DebugAPI was told meanwhile.
  virtual void onBreak(Engine&) {}

  // The engine is ending; its scripts can still be used.
  virtual void onExit(Engine&) {}

  // Now and then while a script runs at a debug level above 0.
  virtual void poll() {}

  // Text for the debugger's console: what a script printed (Engine::notePrinted), and log lines.
  virtual void print(Engine& engine, const KtCore::String& text) = 0;
};

}  // namespace KtScript
