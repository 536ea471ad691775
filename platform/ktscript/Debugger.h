#pragma once

#include "platform/ktcore/String.h"

namespace KtScript {

class Engine;

// What an engine reports to. Unset it on its engines before it is destroyed.
class Debugger {
 public:
  virtual ~Debugger() = default;

  // Text for the debugger's console.
  virtual void print(Engine& engine, const KtCore::String& text) = 0;
};

}  // namespace KtScript
