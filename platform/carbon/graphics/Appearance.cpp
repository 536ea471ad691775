/*
 * Answers theme questions about colours, metrics and bounds, and draws field frames and focus
 * rings. A brush or text colour number passes through one switch to an optional colour, which
 * withBrush or withTextColor either turns into an error status or hands to a small function. That
 * function stores the colour in the caller's record, in a context's fill ink or in the current
 * port, so a number without a colour changes nothing.
 */
#include "platform/carbon/Appearance.h"

#include <optional>

#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/qt/Context.h"
#include "platform/carbon/qt/Port.h"
#include "platform/carbon/qt/Style.h"

namespace {

namespace colors = carbon::colors;

// A push button keeps this much room around itself.
constexpr int16_t kPushButtonOutset = 2;

// Active and inactive backgrounds share one colour here, so a window does not change its
// background with activation. An unlisted brush gives no colour, which withBrush reports as
// appearanceBadBrushIndexErr.
std::optional<QColor> brushColor(ThemeBrush brush) {
  switch (brush) {
    case kThemeBrushBlack: return Qt::black;
    case kThemeBrushWhite:
    case kThemeBrushBevelActiveLight: return Qt::white;
    case kThemeBrushBevelActiveDark: return colors::kOutline;
    case kThemeBrushPrimaryHighlightColor: return colors::kSelection;
    case kThemeBrushSecondaryHighlightColor: return colors::kInactiveSelection;
    case kThemeBrushListViewBackground: return colors::kField;
    case kThemeBrushDialogBackgroundActive:
    case kThemeBrushDialogBackgroundInactive:
    case kThemeBrushModelessDialogBackgroundActive:
    case kThemeBrushModelessDialogBackgroundInactive:
    case kThemeBrushUtilityWindowBackgroundActive:
    case kThemeBrushUtilityWindowBackgroundInactive:
    case kThemeBrushMovableModalBackground: return colors::kWindow;
    default: return std::nullopt;
  }
}

// Text does differ by state, unlike the backgrounds: inactive dialogs, inactive push buttons and
// disabled menu items get the disabled colour.
std::optional<QColor> textColor(ThemeTextColor id) {
  switch (id) {
    case kThemeTextColorBlack: return Qt::black;
    case kThemeTextColorWhite:
    case kThemeTextColorMenuItemSelected: return Qt::white;
    case kThemeTextColorDialogActive:
    case kThemeTextColorModelessDialogActive:
    case kThemeTextColorListView:
    case kThemeTextColorMenuItemActive: return colors::kText;
    case kThemeTextColorDialogInactive:
    case kThemeTextColorModelessDialogInactive:
    case kThemeTextColorPushButtonInactive:
    case kThemeTextColorMenuItemDisabled: return colors::kDisabledText;
    default: return std::nullopt;
  }
}

template <typename Use>
OSStatus withBrush(ThemeBrush brush, Use use) {
  const auto color = brushColor(brush);
  if (!color) return appearanceBadBrushIndexErr;
  use(*color);
  return noErr;
}

template <typename Use>
OSStatus withTextColor(ThemeTextColor id, Use use) {
  const auto color = textColor(id);
  if (!color) return appearanceBadTextColorIndexErr;
  use(*color);
  return noErr;
}

RGBColor toRGBColor(const QColor& color) {
  // Channels are 16 bits wide here, so an 8-bit level of 128 becomes 128 * 257 = 32896, and 255
  // becomes the full 65535.
  const QRgba64 wide = color.rgba64();
  return {wide.red(), wide.green(), wide.blue()};
}

}  // namespace

// The two unnamed arguments have no influence on the answer.
OSStatus GetThemeBrushAsColor(ThemeBrush brush, int16_t, bool, RGBColor* color) {
  return withBrush(brush, [&](const QColor& found) { *color = toRGBColor(found); });
}

OSStatus GetThemeTextColor(ThemeTextColor id, int16_t, bool, RGBColor* color) {
  return withTextColor(id, [&](const QColor& found) { *color = toRGBColor(found); });
}

// Makes a new, fully opaque colour at each successful call; on an error *color keeps its old
// value.
OSStatus HIThemeBrushCreateCGColor(ThemeBrush brush, CGColorRef* color) {
  return withBrush(brush, [&](const QColor& found) {
    *color = CGColorCreateGenericRGB(found.redF(), found.greenF(), found.blueF(), 1);
  });
}

// The fill belongs to the inks that the context saves, so a later restore brings the earlier one
// back.
OSStatus HIThemeSetFill(ThemeBrush brush, CGContextRef context) {
  if (!context) return paramErr;
  return withBrush(brush, [&](const QColor& found) { context->inks().fill = found; });
}

// Text has no ink of its own: this replaces whatever HIThemeSetFill set before, and the reverse.
OSStatus HIThemeSetTextFill(ThemeTextColor id, CGContextRef context) {
  if (!context) return paramErr;
  return withTextColor(id, [&](const QColor& found) { context->inks().fill = found; });
}

OSStatus SetThemeTextColor(ThemeTextColor id, int16_t, bool) {
  return withTextColor(id, [](const QColor& found) { carbon::currentPort().textColor = found; });
}

OSStatus GetThemeMetric(ThemeMetric metric, int32_t* value) {
  switch (metric) {
    case kThemeMetricScrollBarWidth: *value = carbon::kScrollBarWidth; return noErr;
    case kThemeMetricEditTextWhitespace: *value = 2; return noErr;
    case kThemeMetricListBoxFrameOutset: *value = 1; return noErr;
    case kThemeMetricFocusRectOutset: *value = 4; return noErr;
    case kThemeMetricPopupButtonHeight: *value = 20; return noErr;
  }
  // A metric not listed above ends here, with *value untouched.
  return paramErr;
}

OSStatus GetThemeButtonBackgroundBounds(const QDRect* bounds, ThemeButtonKind kind,
                                        QDRect* background) {
  *background = *bounds;
  // Other kinds keep their bounds. A push button from top 10 to bottom 30 gets a background from 8
  // to 32.
  if (kind != kThemePushButton) return noErr;
  background->top -= kPushButtonOutset;
  background->left -= kPushButtonOutset;
  background->bottom += kPushButtonOutset;
  background->right += kPushButtonOutset;
  return noErr;
}

OSStatus GetThemeTextDimensions(CFStringRef text, bool wrap, QDPoint* size) {
  if (!text) return paramErr;
  // With `wrap`, size->h is an input, the width to wrap at, and has to be set before the call; the
  // result then overwrites it. Without `wrap`, the old contents of *size are not read.
  const QSize measured =
      carbon::measureText(carbon::toQFont(carbon::currentPort().textFont), carbon::toQt(text),
                          wrap ? std::optional<int>(size->h) : std::nullopt);
  *size = carbon::toQDPoint(QPointF(measured.width(), measured.height()));
  return noErr;
}

OSStatus HIThemeDrawFrame(const HIRect* rect, const HIThemeFrameDrawInfo* info,
                          CGContextRef context) {
  if (!context) return paramErr;
  context->painter().fillRect(carbon::toQt(*rect), colors::kField);
  // The frame lies outside the rectangle by one unit on each side: 100 by 20 at (10, 10) is framed
  // as 102 by 22 at (9, 9). The outset agrees with kThemeMetricListBoxFrameOutset.
  carbon::drawFieldFrame(context->painter(), carbon::toQt(*rect).adjusted(-1, -1, 1, 1),
                         info->isActive, info->isFocused);
  return noErr;
}

OSStatus HIThemeDrawFocusRect(const HIRect* rect, bool hasFocus, CGContextRef context) {
  if (!context) return paramErr;
  // Without focus nothing is drawn, and a ring drawn earlier is not erased.
  if (hasFocus) carbon::drawFocusRing(context->painter(), carbon::toQt(*rect));
  return noErr;
}
