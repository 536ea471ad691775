#include <morvane/morvane.h>

#include <cstdlib>

#include "frame/LibraryStartUp.h"
#include "frame/Shielded.h"
#include "frame/external/Tagged.h"

using MVScripting::LibraryStartUp;
using MVScripting::shielded;

namespace {

constexpr int32_t kPluginVersion = 1;

}  // namespace

const char* FDInitialize(TaggedValue*, int32_t) {
  shielded([] { LibraryStartUp::get().initialize(); });
  return "isValid";
}

void FDTerminate() {
  shielded([] { LibraryStartUp::get().terminate(); });
}

int32_t FDGetVersion() { return kPluginVersion; }

void FDFreeMem(void* block) { std::free(block); }

int32_t isValid(TaggedValue*, int32_t, TaggedValue* result) {
  const bool hasSession =
      shielded([] { return static_cast<bool>(LibraryStartUp::get().session()); });
  if (result) *result = KtObjects::Tagged::boolean(hasSession);
  return KtCore::kOk;
}
