#include "ui/elements/layout/AxisLayout.h"

#include <algorithm>

#include "ui/core/RuntimeError.h"
#include "ui/core/layout/AlignmentValues.h"

namespace Wexel {

AxisLayout::AxisLayout(Axis axis, std::span<LayoutChildRecord> records,
                       const LayoutSettings& settings, bool strict)
    : axis_(axis),
      settings_(settings),
      onMainAxis_(isMainAxis(axis, settings.orientation)),
      margins_(settings.margins[axis]) {
  buildRuns(records, strict);
  if (onMainAxis_) {
    runs_.front().margins.before = margins_.before;
    runs_.back().margins.after = margins_.after;
  } else {
    for (LayoutRun& run : runs_) run.margins = margins_;
  }
}

void AxisLayout::buildRuns(std::span<LayoutChildRecord> records, bool strict) {
  for (LayoutChildRecord& record : records) {
    LayoutSpan& span = record[axis_];
    if (!runs_.empty() && !mayFollow(span.alignment, runs_.back().alignment())) {
      if (strict) {
        throw RuntimeError(kInvalidAlignment, AlignmentValues::nameForValue(span.alignment));
      }
      span.alignment = runs_.back().alignment();
    }
    if (runs_.empty() || span.alignment != runs_.back().alignment() ||
        settings_.orientation == Orientation::kStack) {
      runs_.emplace_back(axis_, span.alignment, settings_);
    }
    runs_.back().append(span);
  }
}

bool AxisLayout::mayFollow(Alignment alignment, Alignment previous) const {
  return !onMainAxis_ || alignment == previous || previous == leadingEdge(axis_) ||
         alignment == trailingEdge(axis_);
}

void AxisLayout::sizeRuns() {
  for (LayoutRun& run : runs_) run.layoutRun(0);
}

int64_t AxisLayout::naturalExtent() const {
  int64_t extent = onMainAxis_ ? settings_.spacing * (std::ssize(runs_) - 1) : 0;
  for (const LayoutRun& run : runs_) {
    extent = onMainAxis_ ? extent + run.extent() : std::max(extent, run.extent());
  }
  return extent;
}

// The margins and, on the main axis, the leading and trailing runs with their spacing. The trailing
// run keeps its spacing as the leading one does: without it the room between them is one spacing
// too large, so that a centred run sits off the centre and a filling one pushes the trailing run
// past the container, which then grows at every resize.
Sides AxisLayout::roomTakenByEdges() const {
  Sides taken = margins_;
  if (!onMainAxis_) return taken;

  const int64_t spacing = runs_.size() > 1 ? settings_.spacing : 0;
  if (runs_.front().alignment() == leadingEdge(axis_)) {
    taken.before += runs_.front().extent() + spacing;
  }
  if (runs_.back().alignment() == trailingEdge(axis_)) {
    taken.after += runs_.back().extent() + spacing;
  }
  return taken;
}

int64_t AxisLayout::placeRuns(int64_t content) {
  const int64_t total = content + margins_.sum();
  const Sides taken = roomTakenByEdges();
  const int64_t room = onMainAxis_ ? std::max<int64_t>(total - taken.sum(), 0) : content;

  int64_t earliest = margins_.before;
  int64_t end = 0;
  for (LayoutRun& run : runs_) {
    int64_t start = taken.before;
    if (run.alignment() == leadingEdge(axis_)) {
      start = margins_.before;
    } else if (run.alignment() == trailingEdge(axis_)) {
      start = total - margins_.after - run.extent();
    } else if (run.alignment() == Alignment::kFill) {
      run.layoutRun(room);
    } else if (run.extent() < room) {
      start += (room - run.extent()) / 2;
    }
    start = std::max(start, earliest);
    run.shiftRun(start);

    const int64_t runEnd = start + run.extent() + run.margins.after;
    if (onMainAxis_) earliest = runEnd;
    end = onMainAxis_ ? runEnd : std::max(end, runEnd);
  }
  return end - margins_.sum();
}

}  // namespace Wexel
