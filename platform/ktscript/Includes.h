#pragma once

#include <vector>

#include "platform/ktcore/String.h"

namespace KtScript {

struct Program {
  std::vector<KtCore::String> includes;
  KtCore::String text;  // with the #include lines made comments, so that line numbers stay
};

// Finds the `#include "FILE"` lines among the blank lines and line comments that a text starts
// with.
Program separateIncludes(const KtCore::String& text);

}  // namespace KtScript
