#pragma once

#include "platform/ktcore/Refcountable.h"
#include "platform/ktcore/ScriptObject.h"
#include "platform/ktcore/String.h"

namespace KtScript {

// A script under its identifier: its text, and once compiled, its program.
class ScriptContainer final : public KtCore::Refcountable {
 public:
  ScriptContainer(KtCore::String identifier, KtCore::String text,
                  KtCore::Ref<KtCore::ScriptObject> program = nullptr)
      : identifier_(std::move(identifier)), text_(std::move(text)), program_(std::move(program)) {}

  const KtCore::String& getIdentifier() const { return identifier_; }
  const KtCore::String& getText() const { return text_; }

  // Null for a script that has not been compiled.
  KtCore::ScriptObject* getProgram() const { return program_.get(); }

 private:
  KtCore::String identifier_;
  KtCore::String text_;
  KtCore::Ref<KtCore::ScriptObject> program_;
};

}  // namespace KtScript
