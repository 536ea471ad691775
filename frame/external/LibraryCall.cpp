#include "frame/external/LibraryCall.h"

#include <utility>

#include "platform/ktscript/Engine.h"

namespace KtObjects {

using namespace KtCore;

namespace {

thread_local LibraryCall* innermost = nullptr;

}  // namespace

LibraryCall::LibraryCall() : outer_(std::exchange(innermost, this)) {}

LibraryCall::~LibraryCall() { innermost = outer_; }

void LibraryCall::keep(const Variant& value) {
  if (innermost) innermost->kept_.push_back(value);
}

Variant evaluateForLibrary(const String& text) {
  const Ref engine = KtScript::Engine::getCurrent();
  if (!engine) throw Error(kCannotExecute);
  Variant value;
  if (!engine->evaluate(text, &value)) throw engine->getError();
  return value;
}

}  // namespace KtObjects
