/*
 * Computes the older arrangement, in which children follow each other on one axis and are aligned
 * singly on the other. addContainerInsets() widens margins and spacing to hold the insets,
 * sequenceExtent() adds up or compares the extents, and placeChildrenVersion2() sets the positions
 * within the content size it is given.
 */
#include "ui/elements/layout/SequenceLayout.h"

#include <algorithm>

namespace Wexel {
namespace {

// An unknown orientation counts as a column here.
bool followEachOther(Axis axis, Orientation orientation) {
  return isMainAxis(axis,
                    orientation == Orientation::kUnknown ? Orientation::kColumn : orientation);
}

void raise(int64_t& number, int64_t least) { number = std::max(number, least); }

// With content of 200 and an outer extent of 50, the child is centred at 75 and trails at 150. At
// the leading edge it keeps the position it came with.
void align(LayoutSpan& span, Axis axis, int64_t content) {
  const int64_t free = content - span.outerExtent;
  if (span.alignment == Alignment::kCenter) span.position = free / 2;
  if (span.alignment == trailingEdge(axis)) span.position = free;
  if (span.alignment == Alignment::kFill) span.setExtent(content);
}

}  // namespace

void addContainerInsets(std::span<const PerAxis<Sides>> childInsets, LayoutSettings& settings) {
  for (const Axis axis : kAxes) {
    const bool inSequence = followEachOther(axis, settings.orientation);
    for (size_t index = 0; index < childInsets.size(); ++index) {
      const Sides& insets = childInsets[index][axis];
      if (inSequence && index > 0) {
        // Facing insets of 6 and 8 raise a spacing of 10 to 14, and leave one of 20 alone.
        raise(settings.spacing, childInsets[index - 1][axis].after + insets.before);
      } else {
        // Reached by the first child along the sequence, and by every child across it.
        raise(settings.margins[axis].before, insets.before);
      }
      if (!inSequence || index + 1 == childInsets.size()) {
        raise(settings.margins[axis].after, insets.after);
      }
    }
  }
}

int64_t sequenceExtent(std::span<const LayoutChildRecord> records, const LayoutSettings& settings,
                       Axis axis) {
  int64_t extent = 0;
  for (const LayoutChildRecord& record : records) {
    extent = followEachOther(axis, settings.orientation) ? extent + record[axis].extent
                                                         : std::max(extent, record[axis].extent);
  }
  if (isMainAxis(axis, settings.orientation) && !records.empty()) {
    extent += settings.spacing * (std::ssize(records) - 1);
  }
  return extent;
}

void placeChildrenVersion2(std::span<LayoutChildRecord> records, const LayoutSettings& settings,
                           const PerAxis<int64_t>& content) {
  for (const Axis axis : kAxes) {
    int64_t next = 0;
    for (LayoutChildRecord& record : records) {
      LayoutSpan& span = record[axis];
      span.position = next;
      if (followEachOther(axis, settings.orientation)) {
        next += span.outerExtent + settings.spacing;
      } else if (settings.orientation != Orientation::kUnknown) {
        align(span, axis, content[axis]);
      }
      // Added last, because align() sets positions that are counted from the margin.
      span.position += settings.margins[axis].before;
    }
  }
}

}  // namespace Wexel
