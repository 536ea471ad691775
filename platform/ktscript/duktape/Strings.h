#pragma once

#include <duktape.h>

#include <string>

#include "platform/ktcore/String.h"

// Text crosses unit by unit, each written like a UTF-8 character of its own. Real UTF-8 would
// change a text's length, and raw bytes could become symbols.
namespace KtScript::Duktape {

std::string encode(const KtCore::String& text);
KtCore::String decode(std::string_view bytes);
void pushString(duk_context* context, const KtCore::String& text);

// Converts the value in place, as a script would.
KtCore::String toString(duk_context* context, duk_idx_t index);

}  // namespace KtScript::Duktape
