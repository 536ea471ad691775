#include "ui/mac/containers/support/Theme.h"

#include <algorithm>

#include "platform/carbon/QuickDraw.h"
#include "ui/core/Text.h"
#include "ui/core/element/ElementBase.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {
namespace {

constexpr float kFullComponent = 65535;

RGBAColor toRGBA(RGBColor color) {
  return {color.red / kFullComponent, color.green / kFullComponent, color.blue / kFullComponent, 1};
}

}  // namespace

PortDepth::PortDepth(CGrafPtr port) : depth(GetPortPixelDepth(port)), isColor(IsPortColor(port)) {}

RGBAColor PortDepth::getThemeBrushRGBA(ThemeID id) const {
  RGBColor color;
  checkOSStatus(GetThemeBrushAsColor(static_cast<ThemeBrush>(id), depth, isColor, &color));
  return toRGBA(color);
}

RGBAColor PortDepth::getThemeTextRGBA(ThemeID id) const {
  RGBColor color;
  checkOSStatus(GetThemeTextColor(static_cast<ThemeTextColor>(id), depth, isColor, &color));
  return toRGBA(color);
}

RGBColor MacOS_toRGBColor(const RGBAColor& color) {
  const auto scale = [](float component) {
    return static_cast<uint16_t>(
        std::clamp<int32_t>(saturate(component * kFullComponent), 0, UINT16_MAX));
  };
  return {scale(color.red), scale(color.green), scale(color.blue)};
}

CFRef<CGColorRef> MacOS_createCGColor(const BrushSpec& spec, bool useTheme) {
  if (!useTheme)
    return CFRef(CGColorCreateGenericRGB(spec.color.red, spec.color.green, spec.color.blue, 1));
  CFRef<CGColorRef> color;
  checkOSStatus(HIThemeBrushCreateCGColor(static_cast<ThemeBrush>(spec.themeId), color.out()));
  return color;
}

int32_t MacOS_getThemeMetric(ThemeMetric metric) {
  int32_t value = 0;
  checkOSStatus(GetThemeMetric(metric, &value));
  return value;
}

Insets MacOS_getThemeButtonInsets(ThemeButtonKind kind) {
  constexpr QDRect kProbe{100, 100, 120, 180};
  QDRect outer;
  checkOSStatus(GetThemeButtonBackgroundBounds(&kProbe, kind, &outer));
  return {kProbe.left - outer.left, kProbe.top - outer.top, outer.right - kProbe.right,
          outer.bottom - kProbe.bottom};
}

bool MacOS_usesNativeLook(const ElementBase& element) {
  const Variant style = element.getCreationProperty("style");
  return !style.isDefined() || !isInCommaList(style.getString(), "OrvexPolished");
}

}  // namespace Wexel
