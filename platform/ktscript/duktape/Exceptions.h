#pragma once

#include <duktape.h>

#include "platform/ktcore/Error.h"

// Error codes to script exceptions and back.
namespace KtScript {

// Throws an Error whose `number` and `message` are those of the first entry of `errors`; without
// one, of `code` with `subject` as its argument.
[[noreturn]] void throwError(duk_context* context, KtCore::Code code, const KtCore::Error& errors,
                             const KtCore::String& subject);

// Notes where values are thrown that are no Errors, and so carry no place of their own.
void watchThrows(duk_context* context);

// The thrown value on top of the stack, always with a code. Does not throw.
KtCore::ErrorInfo describeThrown(duk_context* context);

}  // namespace KtScript
