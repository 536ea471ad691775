#pragma once

#include <optional>

#include "ui/core/TextMeasuring.h"
#include "ui/core/Types.h"
#include "ui/core/layout/Alignment.h"

namespace Wexel {

// Where a title stands in relation to its control, and how its text is set.
struct TitleSettings {
  enum class Placement { kBeside, kAboveOrBelow, kOverlaid };

  Alignment hAlign = Alignment::kLeft;
  Alignment vAlign = Alignment::kCenter;
  int32_t characters = 0;  // above 0: the title is that many letters wide, whatever its text
  Alignment justify = Alignment::kLeft;
  Rect margins = {};                    // around title and control together
  std::optional<int32_t> spacing = 10;  // between the two; empty leaves it to the platform
  Truncation truncate = Truncation::kClip;

  // What the element classes start from: the title first, at the platform's distance.
  static TitleSettings classDefault(const Rect& margins = {}) {
    return {.justify = Alignment::kNone, .margins = margins, .spacing = std::nullopt};
  }

  bool isBeforeControl() const {
    return hAlign == Alignment::kLeft || hAlign == Alignment::kBefore;
  }
  bool isAfterControl() const { return hAlign == Alignment::kRight || hAlign == Alignment::kAfter; }

  Placement placement() const {
    if (isBeforeControl() || isAfterControl()) return Placement::kBeside;
    const bool atEdge = vAlign == Alignment::kTop || vAlign == Alignment::kBottom;
    return atEdge ? Placement::kAboveOrBelow : Placement::kOverlaid;
  }
};

}  // namespace Wexel
