#pragma once

#include "platform/ktcore/Error.h"

namespace KtScript {

// Reads the script file at `path` (resolving links) whole, for a debugger that names a file to
// run. A byte-order mark of UTF-8, UTF-16 or UTF-32 says the encoding; other files are read as
// UTF-8 or, when that is not valid, as the system's encoding, which takes any bytes. Answers the
// code of the step that failed; the text is then not to be used.
KtCore::Code readScriptFile(const KtCore::String& path, KtCore::String& text);

}  // namespace KtScript
