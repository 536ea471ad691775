#pragma once

#include "platform/ktcore/String.h"

namespace KtCore::Console {

// Write UTF-8 to the standard output and the standard error, and flush.
void write(const String& text);
void writeError(const String& text);

}  // namespace KtCore::Console
