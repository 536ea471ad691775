// The XML that a movie in a player sends: as a request and as a returned value. What reads must
// also write.

#include "FuzzInput.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktcore/LiveObject.h"
#include "ui/elements/player/PlayerCall.h"

using Wexel::PlayerCall;

namespace {

// Sparse arrays are written out in full, so a short text may stand for megabytes of XML. Those
// the fuzzer does not write back, or it would spend its time there.
constexpr int32_t kLongestWritten = 4096;

bool isShort(const KtCore::Variant& value, int depth = 0) {
  if (depth > PlayerCall::kDeepestNesting) return true;
  if (KtCore::LiveObject* object = value.getLiveObject()) {
    for (const KtCore::NamedMember& member : object->enumerate()) {
      KtCore::Variant property;
      object->getByName(member.name, property);
      if (!isShort(property, depth + 1)) return false;
    }
    return true;
  }
  const std::optional<KtCore::Array> array = value.getArray();
  if (!array) return true;
  if (array->length() > kLongestWritten) return false;
  for (const KtCore::Variant& item : *array) {
    if (!isShort(item, depth + 1)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  KtCore::InitTerm::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const KtCore::String xml(Fuzz::textOf(data, size));
  try {
    PlayerCall request(xml, true);
    request.getFunctionName();
    if (isShort(request.getArguments()))
      PlayerCall(request.getFunctionName(), request.getArguments()).toXML();
  } catch (const Wexel::RuntimeError&) {
  }
  try {
    PlayerCall returned(xml, false);
    if (isShort(returned.getReturnValue())) PlayerCall::valueToXML(returned.getReturnValue());
  } catch (const Wexel::RuntimeError&) {
  }
  return 0;
}
