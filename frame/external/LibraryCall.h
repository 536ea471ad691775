#pragma once

#include <vector>

#include "platform/ktcore/Variant.h"

namespace KtObjects {

// Spans one call into a plug-in, and keeps the objects that are lent to it meanwhile alive.
class LibraryCall {
 public:
  LibraryCall();
  ~LibraryCall();
  LibraryCall(const LibraryCall&) = delete;
  LibraryCall& operator=(const LibraryCall&) = delete;

  // Holds the value until the innermost call returns. Outside any call it does nothing.
  static void keep(const KtCore::Variant& value);

 private:
  LibraryCall* outer_;
  std::vector<KtCore::Variant> kept_;
};

// The value of a script text in the current engine. Throws KtCore::Error when it fails.
KtCore::Variant evaluateForLibrary(const KtCore::String& text);

}  // namespace KtObjects
