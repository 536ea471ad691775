#include "ui/mac/containers/workspace/RYX_ThemePaints.h"

#include "platform/carbon/Appearance.h"
#include "ui/core/Factory.h"
#include "ui/events/UIBrush.h"
#include "ui/events/UIPen.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/workspace/RYX_SuiteGuard.h"

namespace Wexel {
namespace {

constexpr int16_t kColourDepth = 32;
constexpr int32_t kSolidColour = 0;

RGBAColor toRGBA(const RGBColor& colour) {
  constexpr double kFull = 65535.0;
  return {static_cast<float>(colour.red / kFull), static_cast<float>(colour.green / kFull),
          static_cast<float>(colour.blue / kFull), 1.0f};
}

Array colourArguments(const RGBAColor& colour) {
  return {kSolidColour, Array{colour.red, colour.green, colour.blue, colour.alpha}};
}

}  // namespace

RYX_ThemePaints::RYX_ThemePaints() = default;
RYX_ThemePaints::~RYX_ThemePaints() = default;

RGBAColor RYX_ThemePaints::readColour(const char* key) {
  const RYX_SuiteGuard guard;
  RYX_Colour colour;
  guard.call(&RYX_Suite::getThemeColour, CFStringHolder(key).get(), &colour);
  if (colour.kind != RYX_Colour::kRGB) throw RuntimeError(kInternalError);
  return {colour.red, colour.green, colour.blue, colour.alpha};
}

UIBrush* RYX_ThemePaints::getBackgroundBrush() {
  const RGBAColor colour = readColour(kRYX_BackgroundKey);
  if (backgroundColour_ != colour || !backgroundBrush_) {
    backgroundColour_ = colour;
    backgroundBrush_ = Factory::require().newBrush(colourArguments(colour));
  }
  return backgroundBrush_.get();
}

UIPen* RYX_ThemePaints::getForegroundPen() {
  const RGBAColor colour = readColour(kRYX_ForegroundKey);
  if (foregroundColour_ != colour || !foregroundPen_) {
    foregroundColour_ = colour;
    Array arguments = colourArguments(colour);
    arguments.push(1.0);
    foregroundPen_ = Factory::require().newPen(arguments);
  }
  return foregroundPen_.get();
}

RGBAColor RYX_themeBrushRGBA(ThemeID id) {
  RGBColor colour;
  checkOSStatus(GetThemeBrushAsColor(static_cast<ThemeBrush>(id), kColourDepth, true, &colour));
  return toRGBA(colour);
}

RGBAColor RYX_themeTextRGBA(ThemeID id) {
  RGBColor colour;
  checkOSStatus(GetThemeTextColor(static_cast<ThemeTextColor>(id), kColourDepth, true, &colour));
  return toRGBA(colour);
}

}  // namespace Wexel
