#pragma once

// The theme: its colours and metrics, which are fixed, and the parts of its look that a view may
// draw for itself.

#include "platform/carbon/CoreGraphics.h"
#include "platform/corefoundation/CFString.h"

// --- Colours -------------------------------------------------------------------------------------

using ThemeBrush = int16_t;
constexpr ThemeBrush kThemeBrushSecondaryHighlightColor = -4;
constexpr ThemeBrush kThemeBrushPrimaryHighlightColor = -3;
constexpr ThemeBrush kThemeBrushWhite = -2;
constexpr ThemeBrush kThemeBrushBlack = -1;
constexpr ThemeBrush kThemeBrushDialogBackgroundActive = 1;
constexpr ThemeBrush kThemeBrushDialogBackgroundInactive = 2;
constexpr ThemeBrush kThemeBrushModelessDialogBackgroundActive = 5;
constexpr ThemeBrush kThemeBrushModelessDialogBackgroundInactive = 6;
constexpr ThemeBrush kThemeBrushUtilityWindowBackgroundActive = 7;
constexpr ThemeBrush kThemeBrushUtilityWindowBackgroundInactive = 8;
constexpr ThemeBrush kThemeBrushListViewBackground = 10;
constexpr ThemeBrush kThemeBrushBevelActiveLight = 44;
constexpr ThemeBrush kThemeBrushBevelActiveDark = 45;
constexpr ThemeBrush kThemeBrushMovableModalBackground = 49;

using ThemeTextColor = int16_t;
constexpr ThemeTextColor kThemeTextColorWhite = -2;
constexpr ThemeTextColor kThemeTextColorBlack = -1;
constexpr ThemeTextColor kThemeTextColorDialogActive = 1;
constexpr ThemeTextColor kThemeTextColorDialogInactive = 2;
constexpr ThemeTextColor kThemeTextColorModelessDialogActive = 5;
constexpr ThemeTextColor kThemeTextColorModelessDialogInactive = 6;
constexpr ThemeTextColor kThemeTextColorPushButtonInactive = 13;
constexpr ThemeTextColor kThemeTextColorListView = 22;
constexpr ThemeTextColor kThemeTextColorMenuItemActive = 34;
constexpr ThemeTextColor kThemeTextColorMenuItemSelected = 35;
constexpr ThemeTextColor kThemeTextColorMenuItemDisabled = 36;

// The answers to an id that is not listed above.
constexpr OSStatus appearanceBadBrushIndexErr = -30560;
constexpr OSStatus appearanceBadTextColorIndexErr = -30564;

// The theme looks the same at every depth.
OSStatus GetThemeBrushAsColor(ThemeBrush brush, int16_t depth, bool isColor, RGBColor* color);
OSStatus GetThemeTextColor(ThemeTextColor id, int16_t depth, bool isColor, RGBColor* color);
OSStatus HIThemeBrushCreateCGColor(ThemeBrush brush, CGColorRef* color);

// These set the fill colour of a context, and SetThemeTextColor the text colour of the current
// port.
OSStatus HIThemeSetFill(ThemeBrush brush, CGContextRef context);
OSStatus HIThemeSetTextFill(ThemeTextColor id, CGContextRef context);
OSStatus SetThemeTextColor(ThemeTextColor id, int16_t depth, bool isColor);

// --- Metrics -------------------------------------------------------------------------------------

enum ThemeMetric {
  kThemeMetricScrollBarWidth = 0,
  kThemeMetricEditTextWhitespace = 4,
  kThemeMetricListBoxFrameOutset = 6,
  kThemeMetricFocusRectOutset = 7,
  kThemeMetricPopupButtonHeight = 30,
};

OSStatus GetThemeMetric(ThemeMetric metric, int32_t* value);

enum ThemeButtonKind {
  kThemePushButton = 0,
  kThemeCheckBox = 1,
  kThemeRadioButton = 2,
  kThemeLargeBevelButton = 9,
};

// The room that a button with these bounds may take up, in any state.
OSStatus GetThemeButtonBackgroundBounds(const QDRect* bounds, ThemeButtonKind kind,
                                        QDRect* background);

// Measures in the font of the current port, breaking at CR, LF and CRLF and, with `wrap`, also at
// the width that `size` holds on entry. An empty text measures 0 by 0. Text casts no shadow.
OSStatus GetThemeTextDimensions(CFStringRef text, bool wrap, QDPoint* size);

// --- Drawing -------------------------------------------------------------------------------------

struct HIThemeFrameDrawInfo {
  bool isActive = true;
  bool isFocused = false;
};

// Draws an empty text field: `rect`, and a frame of one point around it.
OSStatus HIThemeDrawFrame(const HIRect* rect, const HIThemeFrameDrawInfo* info,
                          CGContextRef context);

// Draws the focus ring along the inside of `rect`, when `hasFocus`.
OSStatus HIThemeDrawFocusRect(const HIRect* rect, bool hasFocus, CGContextRef context);
