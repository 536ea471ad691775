// Resource text, which windows and dialogs are described in, read into an object and into an array.

#include "FuzzInput.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktcore/LiveObject.h"

using namespace KtCore;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitTerm::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String text(Fuzz::textOf(data, size));
  Error errors;
  const Ref object = makeRef<LiveObject>("Resource");
  ignoreCode(object->parse(text, &errors), "most texts are refused; the fuzzer looks for crashes");

  Array array{1, "two"};
  const Array before = array;
  if (array.parse(text, &errors) != kOk) {
    Fuzz::require(array.length() == before.length(), "a failed read changes the array");
  }
  return 0;
}
