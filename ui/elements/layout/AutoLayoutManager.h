#pragma once

#include "ui/elements/layout/LayoutManagerBase.h"

namespace Wexel {

// The layout that every container starts with. Scripts call its `layout(mode, strict)` and
// `resize(strict)`.
class AutoLayoutManager final : public LayoutManagerBase {
 public:
  explicit AutoLayoutManager(ElementBase& container);

  Code call(int32_t id, const Array& args, Variant& result, Error* errors) override;

 private:
  Code layoutFromScript(const Array& args, Error* errors);
  bool wantsOlderLayout() const;
};

}  // namespace Wexel
