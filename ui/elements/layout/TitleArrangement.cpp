/*
 * Computes where a title and its control go inside their common area, and how a change of that
 * area is split between them. `arrangeTitle` treats each axis on its own: it packs sizes and
 * margins into a `Stretch`, has a helper for the placement turn that into `Places`, and joins both
 * axes into rectangles. In a resize the `TitleShares` methods run first, since they settle the
 * sizes that are then placed. Nothing is remembered here between calls.
 */
#include "ui/elements/layout/TitleArrangement.h"

#include <algorithm>

namespace Wexel {
namespace {

// What is given along one axis.
struct Stretch {
  double title;
  double control;
  double marginBefore;
  double marginAfter;
  double available;

  // An area smaller than the need does not count, so `start` falls back to the margin. With
  // margins of 10 and 10 and content 60, 100 available gives a total of 100 and a start of 10 + 20
  // / 2 = 20; 50 available gives 80 and 10.
  double total(double content) const {
    return std::max(marginBefore + content + marginAfter, available);
  }
  double start(double content) const {
    return marginBefore + (total(content) - marginBefore - content - marginAfter) / 2;
  }
};

// Where the two parts start along one axis.
struct Places {
  double title;
  double control;
  double total;
};

Places inSequence(const Stretch& stretch, double spacing, bool titleFirst) {
  const double content = stretch.title + spacing + stretch.control;
  const double start = stretch.start(content);
  if (titleFirst) return {start, start + stretch.title + spacing, stretch.total(content)};
  return {start + stretch.control + spacing, start, stretch.total(content)};
}

// The larger part keeps to the margins; the smaller one is centred in the whole.
Places inParallel(const Stretch& stretch) {
  const double content = std::max(stretch.title, stretch.control);
  const double start = stretch.start(content);
  const double total = stretch.total(content);
  if (stretch.title <= stretch.control) return {(total - stretch.title) / 2, start, total};
  return {start, (total - stretch.control) / 2, total};
}

Places besideVertically(const Stretch& stretch, Alignment alignment, const TitlePart& title,
                        const TitlePart& control) {
  Places places = inParallel(stretch);
  // A title taller than the control keeps the margins itself, so it is not moved to the control's
  // edge or baseline.
  if (title.height > control.height) return places;

  if (alignment == Alignment::kTop) {
    places.title = places.control;
  } else if (alignment == Alignment::kBottom) {
    places.title = places.control + control.height - title.height;
  } else if (control.baseline > 0 && title.baseline > 0) {
    // Puts both baselines on one line: with 15 for the control and 12 for the title, the title
    // starts 3 below the control's top.
    places.title = places.control + control.baseline - title.baseline;
  }
  return places;
}

// The part that is there sits at the margins.
Places alone(const Stretch& stretch, bool isTitle) {
  // `available` is not consulted, so a lone part is not centred in a larger area.
  const double total =
      stretch.marginBefore + (isTitle ? stretch.title : stretch.control) + stretch.marginAfter;
  if (isTitle) return {stretch.marginBefore, 0, total};
  return {0, stretch.marginBefore, total};
}

Rect rectAt(double x, double y, const TitlePart& part) {
  return {x, y, x + part.width, y + part.height};
}

// Grows `extent` towards `goal` by at most `room`, and answers by how much.
double grow(double& extent, double goal, double room) {
  const double growth = std::max(std::min(room, goal - extent), 0.0);
  extent += growth;
  return growth;
}

// Shrinks `extent` towards `goal` by at most `lack`, and answers by how much.
double shrink(double& extent, double goal, double lack) {
  const double loss = std::max(std::min(lack, extent - goal), 0.0);
  extent -= loss;
  return loss;
}

}  // namespace

TitleArrangement arrangeTitle(const TitleSettings& settings, double spacing, const TitlePart& title,
                              const TitlePart& control, const Rect& available) {
  const Rect& margins = settings.margins;
  const Stretch across{title.width, control.width, margins.left, margins.right, available.width()};
  const Stretch down{title.height, control.height, margins.top, margins.bottom, available.height()};

  Places x = inParallel(across);
  Places y = inParallel(down);
  // Tested before the placement, so that a missing part costs no spacing.
  if (title.isEmpty() || control.isEmpty()) {
    x = alone(across, !title.isEmpty());
    y = alone(down, !title.isEmpty());
  } else if (settings.placement() == TitleSettings::Placement::kBeside) {
    x = inSequence(across, spacing, settings.isBeforeControl());
    y = besideVertically(down, settings.vAlign, title, control);
  } else if (settings.placement() == TitleSettings::Placement::kAboveOrBelow) {
    y = inSequence(down, spacing, settings.vAlign == Alignment::kTop);
  }
  return {rectAt(x.title, y.title, title), rectAt(x.control, y.control, control), x.total, y.total};
}

void TitleShares::distributeInSequence(double change, double margins, double spacing,
                                       bool titleCollapses) {
  if (change > 0) {
    // With a change of 30, a control at 90 of 100 takes 10 and a title at 20 of 35 takes 15; the
    // last 5 go to the control if it stretches.
    change -= grow(control, requested, change);
    change -= grow(title, text, change);
    if (change == 0 || !controlStretches) return;
    if (requested == 0 && control == 0) {
      // `requested` is set together with the size, so that later only growth beyond this size
      // counts as surplus.
      requested = change = std::max(change - margins - (title > 0 ? spacing : 0), 0.0);
    }
    control += change;
    return;
  }

  double lack = -change;
  if (controlStretches) lack -= shrink(control, requested, lack);
  if (lack == 0 || available >= preferred) return;
  // A collapsing title may free more than is lacking. `lack` is then negative, and the control
  // loses nothing.
  lack -= shrink(title, 0, titleCollapses ? title : lack);
  shrink(control, 0, lack);
}

void TitleShares::distributeInParallel(double change) {
  if (change > 0) {
    // Both parts grow into the same room, so the larger growth alone is used up: of 30, growths of
    // 10 and 20 leave 10.
    change -= std::max(grow(control, requested, change), grow(title, text, change));
    if (controlStretches) control += change;
    return;
  }
  if (control > available) shrink(control, 0, -change);
  if (title > available) shrink(title, 0, -change);
}

}  // namespace Wexel
