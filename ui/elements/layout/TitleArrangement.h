#pragma once

#include "ui/elements/layout/TitleSettings.h"

// The arithmetic of a title and its control.

namespace Wexel {

struct TitlePart {
  double width = 0;
  double height = 0;
  double baseline = 0;  // from the top; 0 when it has none

  bool isEmpty() const { return width == 0 || height == 0; }
};

struct TitleArrangement {
  Rect title = {};
  Rect control = {};
  double width = 0;  // of both, with the margins
  double height = 0;
};

// Places the two parts, counting from (0, 0). Together they are centred in an `available` size that
// is larger than they need.
TitleArrangement arrangeTitle(const TitleSettings& settings, double spacing, const TitlePart& title,
                              const TitlePart& control, const Rect& available);

// Title and control along one axis, while a change of their area is shared out between them.
struct TitleShares {
  double title = 0;
  double control = 0;
  double text = 0;       // the most that the title grows to
  double requested = 0;  // what the control has asked for
  double preferred = 0;  // of both together
  double available = 0;  // the new extent of the area

  // Whether the control takes the room that neither has asked for.
  bool controlStretches = false;

  // For parts that follow each other. They regain what they lost, the control first; when the area
  // is too small the title gives way first, and with `titleCollapses` all at once. A control that
  // has never had a size takes what the margins and the spacing leave.
  void distributeInSequence(double change, double margins, double spacing, bool titleCollapses);

  // For parts that span the same stretch.
  void distributeInParallel(double change);
};

}  // namespace Wexel
