#pragma once

#include "ui/events/UIBrush.h"
#include "ui/events/UIPen.h"
#include "ui/mac/containers/support/Theme.h"

// The platform's brushes and pens. A plain colour has kMacOS_NoTheme as its theme id.
namespace Wexel {

class OS_UIBrush final : public UIBrush {
 public:
  explicit OS_UIBrush(const Array& args) : UIBrush(args, kMacOS_NoTheme) {}
  explicit OS_UIBrush(ThemeID themeId) : UIBrush(themeId, kMacOS_NoTheme) {}
};

class OS_UIPen final : public UIPen {
 public:
  explicit OS_UIPen(const Array& args) : UIPen(args, kMacOS_NoTheme) {}
  OS_UIPen(ThemeID themeId, double lineWidth) : UIPen(themeId, lineWidth, kMacOS_NoTheme) {}
};

}  // namespace Wexel
