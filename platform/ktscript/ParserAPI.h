#pragma once

#include "platform/ktscript/Engine.h"

namespace KtScript {

// What a debugger may change about how an engine finds the files of `#include`.
class ParserAPI {
 public:
  explicit ParserAPI(Engine& engine) : engine_(engine) {}

  const KtCore::String& getIncludePath() const { return engine_.getIncludePath(); }
  void setIncludePath(const KtCore::String& path) { engine_.setIncludePath(path); }

 private:
  Engine& engine_;
};

}  // namespace KtScript
