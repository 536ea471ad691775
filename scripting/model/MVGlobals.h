#pragma once

#include "platform/ktcore/LiveComponent.h"

namespace MVScripting {

// The library's globals, as a component of an engine's global object.
class MVGlobals final : public KtCore::LiveComponent {
 public:
  MVGlobals();

  KtCore::Code call(KtCore::LiveObject& owner, int32_t id, const KtCore::Array& args,
                    KtCore::Variant& result, KtCore::Error* errors) override;
};

}  // namespace MVScripting
