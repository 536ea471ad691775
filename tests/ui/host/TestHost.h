#pragma once

#include "platform/ktscript/Engine.h"
#include "tests/ui/host/MemoryToolkit.h"

namespace Wexel {

// A running toolkit, and an engine whose scripts have `print` and `probe`. As in the SDK, the
// toolkit ends before the engine.
class TestHost {
 public:
  TestHost();
  ~TestHost();

  MemoryToolkit& toolkit() { return *toolkit_; }
  KtScript::Engine& engine() { return *engine_; }

  // The script's value. Throws its error.
  Variant run(const String& script);

  // The script's value as text, or the number of its error.
  String outcome(const String& script);

  // Ends the toolkit and starts another, under the same engine.
  void restartToolkit();

 private:
  Ref<MemoryToolkit> toolkit_;
  Ref<KtScript::Engine> engine_;
};

}  // namespace Wexel
