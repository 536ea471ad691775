#pragma once

#include <optional>

#include "ui/events/UIImage.h"

namespace Wexel {

class ElementBase;
class MacOS_HIViewWidget;
class UIWidgetGState;

// What one column of a list's item shows: a mark, an image and a text, from left to right.
struct ListCell {
  // Column 0 is the item itself, and the others are its sub-items. A missing one is empty.
  static ListCell of(ElementBase& item, int32_t column);

  // The room it needs when its text, if it has one, gets `padding` besides the usual.
  Size measure(UIWidgetGState& state, Size padding) const;

  // Where a cell goes, in the list's coordinates.
  struct Place {
    Rect background;
    Rect content;
    Rect clip;
  };

  // Draws into the list's drawing session, and shortens the text in its middle to fit.
  void draw(MacOS_HIViewWidget& list, const Place& place, bool enabled, bool selected) const;

  String text = {};
  Ref<UIImage> image = {};
  std::optional<bool> mark = {};  // False keeps the room for one.
};

}  // namespace Wexel
