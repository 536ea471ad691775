#pragma once

#include "platform/ktcore/Error.h"

namespace KtScript {

// How an engine reaches script files.
class FileDisp {
 public:
  // Reads UTF-8, or what a byte-order mark says. A failure also goes to `errors`; malformed text
  // gives kMalformedText with the line.
  KtCore::Code readScript(const KtCore::String& path, KtCore::String& text,
                          KtCore::Error& errors) const;

  // The first file called `name` in the includer's folder or in one of `includePath`, a list
  // between semicolons; `name` itself when there is none.
  KtCore::String findInclude(const KtCore::String& name, const KtCore::String& includer,
                             KtCore::String includePath) const;
};

}  // namespace KtScript
