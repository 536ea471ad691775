#pragma once

#include "ui/core/Types.h"

namespace Wexel {

class ElementBase;
class UIFont;
class UIWidgetGState;

// The width to which text of several lines wraps when nothing else is asked for.
inline constexpr int32_t kDefaultWrapWidth = 200;

enum class Truncation {
  kOff = 0,
  kClip = 1,    // cut at the end
  kEnd = 2,     // cut at the end, behind an ellipsis
  kMiddle = 3,  // keep both ends around an ellipsis
};

// U+2026, or three dots when the font has no usable glyph for it.
String getEllipsis(UIWidgetGState& state);

// The longest form of `text` that fits into `maximumWidth` platform units on the element's widget.
// A width of 0 means no limit.
String truncateToWidth(const String& text, int32_t maximumWidth, ElementBase& element, UIFont& font,
                       Truncation mode);

// The room for the element's text, or for `defaultText` while that is empty. A positive
// "characters" decides the width. Without a graphics object the size is 0 by 0.
Size measureTextControl(ElementBase& element, const String& defaultText, bool multiline);

// The same for a title of the element.
Size measureTitleText(ElementBase& element, int32_t characters, const String& text, bool multiline);

}  // namespace Wexel
