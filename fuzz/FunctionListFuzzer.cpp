// The list of functions that a plug-in hands over when it is loaded, "name_letters,...", and the
// conversion of script values by each function's letters.

#include "FuzzInput.h"
#include "frame/external/FunctionValues.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktcore/LiveObject.h"

using namespace KtCore;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitTerm::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Array arguments{true,    -1,       4294967295.0,
                        2.5,     "text",   Variant(),
                        nullptr, Array{1}, makeRef<LiveObject>("Other")};
  for (const auto& [name, letters] :
       KtObjects::parseFunctionList(String(Fuzz::textOf(data, size)))) {
    Fuzz::require(!name.empty() && !name.contains(u"_") && !name.contains(u","),
                  "a function name holds a separator");
    KtObjects::FunctionArguments converted(arguments, letters);
    Fuzz::require(converted.count() == arguments.length(), "an argument is lost");
  }
  return 0;
}
