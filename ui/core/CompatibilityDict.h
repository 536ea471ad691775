#pragma once

#include "ui/core/Types.h"

namespace Wexel {

// `Wexel.compatibility`: switches that bring back older behaviour. Each can be set once.
class CompatibilityDict final : public LiveObject {
 public:
  Code put(int32_t id, const Variant& value, Error* errors) override;
};

}  // namespace Wexel
