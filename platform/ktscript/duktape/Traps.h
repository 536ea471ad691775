#pragma once

#include <duktape.h>

#include <optional>

#include "platform/ktcore/LiveObject.h"

namespace KtScript {
class Runtime;
}

// What happens when a script touches a live object.
namespace KtScript::Traps {

// The handler that all proxies of live objects share.
void pushHandler(duk_context* context);

// The body of every method function.
duk_ret_t callMethod(duk_context* context);

// Pushes the value of `object.name`.
void pushMember(Runtime& runtime, KtCore::LiveObject& object, const KtCore::String& name);

// Assigns the value at `index` to `object.name`.
void assignMember(Runtime& runtime, KtCore::LiveObject& object, const KtCore::String& name,
                  duk_idx_t index);

// See Duktape::Hooks.
std::optional<bool> compareLoosely(Runtime& runtime);
// A name that a component of the global object serves with a property is called as that
// component's member, which answers for itself (a method that it does not have, as a rule).
void offerGlobalCall(Runtime& runtime);

}  // namespace KtScript::Traps
