#pragma once

#include "platform/ktcore/LiveComponent.h"

namespace MVScripting {

// Added to an engine's global object, it gives scripts `print` and the product's constants. Every
// read of a name such as MVFlagConstants answers a new object. `print` writes a line to standard
// output, and hands it to the debugger of the engine that printed it.
class MVGlobals final : public KtCore::LiveComponent {
 public:
  MVGlobals();

  // The class names of the constant objects, which are also their global names.
  static std::vector<KtCore::String> getConstantClassNames();

  KtCore::Code get(KtCore::LiveObject& owner, int32_t id, KtCore::Variant& result,
                   KtCore::Error* errors) override;
  KtCore::Code call(KtCore::LiveObject& owner, int32_t id, const KtCore::Array& args,
                    KtCore::Variant& result, KtCore::Error* errors) override;
};

}  // namespace MVScripting
