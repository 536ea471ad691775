#pragma once

#include "platform/ktcore/LiveComponent.h"

namespace KtScript {

// The global functions `alert`, `confirm` and `prompt`, shown through KtCore::Dialogs.
class GlobalDialogs final : public KtCore::LiveComponent {
 public:
  GlobalDialogs();

  KtCore::Code call(KtCore::LiveObject& owner, int32_t id, const KtCore::Array& args,
                    KtCore::Variant& result, KtCore::Error* errors) override;
};

}  // namespace KtScript
