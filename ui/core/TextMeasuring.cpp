#include "ui/core/TextMeasuring.h"

#include <algorithm>

#include "ui/core/Values.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/widget/UIWidgetGState.h"
#include "ui/events/UIFont.h"
#include "ui/events/UIGraphics.h"

namespace Wexel {
namespace {

// Grows with `length`, which runs from just above the length of the ellipsis to that of the text.
String shorten(const String& text, int32_t length, const String& ellipsis, Truncation mode) {
  if (mode == Truncation::kClip || mode == Truncation::kEnd) {
    return text.substr(0, length - 1) + ellipsis;
  }
  const int32_t kept = std::max(length / 2 - ellipsis.length(), 0);
  return text.substr(0, kept) + ellipsis + text.substr(text.length() - kept);
}

std::optional<Size> measureString(LiveObject& graphics, const Array& args) {
  Variant result;
  ignoreCode(graphics.call(UIGraphics::kMeasureStringID, args, result, nullptr),
             "a failed measurement answers no size");
  const auto* size = result.as<Dimension>();
  if (!size) return std::nullopt;
  return Size{size->width(), size->height()};
}

Size measureText(ElementBase& element, int32_t characters, String text, const String& defaultText,
                 bool multiline) {
  const Ref graphics = element.getStoredValue(PropertyID::kGraphics).getLiveObject();
  if (!graphics) return {};

  std::optional<Size> counted = characters > 0 ? measureString(*graphics, {"X"}) : std::nullopt;
  if (counted) counted->width = saturate(static_cast<double>(counted->width) * characters);
  if (counted && !multiline) return *counted;

  if (!multiline) text = text.split("\r\n");
  Array args = {text.empty() ? defaultText : text.convertLF(KtCore::LineEnd::kSystem)};
  if (multiline) args.push({}).push(counted ? counted->width : kDefaultWrapWidth);

  Size size = measureString(*graphics, args).value_or(Size{});
  if (counted) size.width = counted->width;
  return size;
}

}  // namespace

String getEllipsis(UIWidgetGState& state) {
  const String ellipsis = u"\u2026";
  const auto [width, height] = state.measureText(ellipsis);
  const bool isUsable = width >= 1 && height >= 1 && width > state.measureText("..").width;
  return isUsable ? ellipsis : "...";
}

String truncateToWidth(const String& text, int32_t maximumWidth, ElementBase& element, UIFont& font,
                       Truncation mode) {
  UIWidget* widget = element.getWidget();
  if (maximumWidth == 0 || mode == Truncation::kOff || text.empty() || !widget) return text;

  const auto fits = [&](const String& candidate) {
    double width = 0;
    double height = 0;
    font.measureText(widget, candidate, width, height, false);
    return width <= maximumWidth;
  };
  if (fits(text)) return text;

  const String ellipsis = mode == Truncation::kClip ? String() : getEllipsis(widget->getGState());
  if (text.length() <= ellipsis.length()) return text;

  // The shortest form is taken even when it does not fit.
  int32_t shortest = ellipsis.length() + 1;
  int32_t longest = text.length();
  while (shortest < longest) {
    const int32_t middle = longest - (longest - shortest) / 2;
    if (fits(shorten(text, middle, ellipsis, mode))) {
      shortest = middle;
    } else {
      longest = middle - 1;
    }
  }
  return shorten(text, shortest, ellipsis, mode);
}

Size measureTextControl(ElementBase& element, const String& defaultText, bool multiline) {
  return measureText(element, element.getProperty(PropertyID::kCharacters).getInteger(),
                     textOrEmpty(element.getProperty(PropertyID::kText)), defaultText, multiline);
}

Size measureTitleText(ElementBase& element, int32_t characters, const String& text,
                      bool multiline) {
  return measureText(element, characters, text, {}, multiline);
}

}  // namespace Wexel
