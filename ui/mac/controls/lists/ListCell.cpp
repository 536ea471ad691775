#include "ui/mac/controls/lists/ListCell.h"

#include <algorithm>

#include "ui/core/TextMeasuring.h"
#include "ui/core/Values.h"
#include "ui/elements/lists/ListItemElement.h"
#include "ui/events/UIFont.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {
namespace {

constexpr double kIndent = 2;
constexpr double kMarkWidth = 8;
constexpr double kMarkHeight = 6;
constexpr double kImageGap = 2;
constexpr double kTextPadding = 4;

ImageSize sizeOf(const Ref<UIImage>& image) {
  return image ? image->getSize(ImageState::kNormal) : ImageSize();
}

PathSegments checkMark(double x, const Rect& cell) {
  using enum PathSegment::Operation;
  const double y = cell.bottom - (cell.height() - kMarkHeight) / 2 - 1;
  return {{kMoveTo, x, y - 3}, {kLineTo, x + 2, y}, {kLineTo, x + 6, y - kMarkHeight}};
}

// A line is taller than its font's size, so the text is lifted where there is room for that.
double textTop(const Rect& cell, double fontSize) {
  const double centered = cell.top + (cell.height() - fontSize) / 2;
  return centered >= cell.top + 2 ? centered - 1 : centered;
}

}  // namespace

ListCell ListCell::of(ElementBase& item, int32_t column) {
  ElementBase* source = &item;
  if (column > 0) {
    const auto* listItem = dynamic_cast<ListItemElement*>(&item);
    if (!listItem || column > std::ssize(listItem->getSubItemElements())) return {};
    source = listItem->getSubItemElements()[column - 1].get();
  }

  ListCell cell{textOrEmpty(source->getStoredValue(PropertyID::kText)),
                source->getStoredValue(PropertyID::kImage).as<UIImage>()};
  const Variant checked = source->getStoredValue(PropertyID::kChecked);
  if (checked.isDefined()) cell.mark = checked.getBool();
  return cell;
}

Size ListCell::measure(UIWidgetGState& state, Size padding) const {
  auto [width, height] = state.measureText(text);
  if (width > 0) width += kTextPadding + padding.width;
  height += padding.height;
  if (const ImageSize picture = sizeOf(image); picture.width > 0) {
    width += picture.width + kImageGap;
    height = std::max<double>(height, picture.height);
  }
  if (mark) width += kMarkWidth;
  return {saturate(width + 0.5), saturate(height + 0.5)};
}

void ListCell::draw(MacOS_HIViewWidget& list, const Place& place, bool enabled,
                    bool selected) const {
  UIWidgetGState& state = list.getGState();
  BrushSpec brush;
  PenSpec pen;
  if (selected && enabled) {
    state.themeBrushSpec(state.getSelectedBackgroundTheme(enabled), brush);
    state.themeTextSpec(state.getSelectedForegroundTheme(enabled), pen);
  } else {
    state.resolveBackground(enabled, brush);
    state.resolveForeground(enabled, pen);
  }

  MacOS_Graphics& graphics = list.getGraphics();
  const MacOS_Graphics::SavedState saved(graphics);
  graphics.clipRect(place.clip);
  graphics.clipRect(place.background);
  graphics.fillRect(place.background, brush);

  const Rect& cell = place.content;
  double x = cell.left + kIndent;
  if (mark) {
    if (*mark) graphics.strokePath(checkMark(x, cell), pen);
    x += kMarkWidth;
  }
  if (const auto [width, height] = sizeOf(image); width > 0) {
    graphics.drawImage(*image, enabled ? ImageState::kNormal : ImageState::kDisabled, x,
                       cell.top + (cell.height() - height) / 2, width, height);
    x += width + kImageGap;
  }

  const int32_t room = saturate(cell.right - x + kTextPadding);
  if (room <= 0) return;
  UIFont& font = *state.getFont();
  graphics.drawTextBox(truncateToWidth(text, room, list.getElement(), font, Truncation::kMiddle),
                       pen, x, textTop(cell, font.getSize()), font);
}

}  // namespace Wexel
