#pragma once

#include "platform/ktcore/String.h"

namespace KtCore::Console {

// Write UTF-8 to the standard output and the standard error, after all that the program has
// buffered for them. The bytes go to the stream's file itself, so that they reach it whatever
// orientation the program gave the stream, wide or narrow, and give one to none.
void write(const String& text);
void writeError(const String& text);

}  // namespace KtCore::Console
