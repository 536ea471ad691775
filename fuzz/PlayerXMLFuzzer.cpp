// The XML that a movie in a player sends: as a request and as a returned value. What reads must
// also write.

#include "FuzzInput.h"
#include "platform/ktcore/InitTerm.h"
#include "ui/elements/player/PlayerCall.h"

using Wexel::PlayerCall;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  KtCore::InitTerm::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const KtCore::String xml(Fuzz::textOf(data, size));
  try {
    PlayerCall request(xml, true);
    request.getFunctionName();
    PlayerCall(request.getFunctionName(), request.getArguments()).toXML();
  } catch (const Wexel::RuntimeError&) {
  }
  try {
    PlayerCall returned(xml, false);
    PlayerCall::valueToXML(returned.getReturnValue());
  } catch (const Wexel::RuntimeError&) {
  }
  return 0;
}
