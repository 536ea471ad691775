#include "ui/mac/containers/menus/MacOS_MenuGState.h"

#include "ui/mac/containers/support/Theme.h"

namespace Wexel {
namespace {

const PortDepth kMenuDepth{32, true};

}  // namespace

MacOS_MenuGState::MacOS_MenuGState(UIWidget& owner) : UIWidgetGState(&owner, kMacOS_NoTheme) {}

void MacOS_MenuGState::getThemeBrushColor(ThemeID id, RGBAColor& color) {
  color = kMenuDepth.getThemeBrushRGBA(id);
}

void MacOS_MenuGState::getThemeTextColor(ThemeID id, RGBAColor& color) {
  color = kMenuDepth.getThemeTextRGBA(id);
}

}  // namespace Wexel
