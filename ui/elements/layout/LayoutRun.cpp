/*
 * Arranges the members of one run on one axis, changing their spans in place. layoutRun() first
 * lines them up or lays them over each other from position 0, then shares out the surplus or
 * aligns them across the run, and last adds to extras_ what their insets need beyond margins. The
 * caller may set margins before that call.
 */
#include "ui/elements/layout/LayoutRun.h"

#include <algorithm>

namespace Wexel {

LayoutRun::LayoutRun(Axis axis, Alignment alignment, const LayoutSettings& settings)
    : margins{settings.spacing, settings.spacing},
      axis_(axis),
      alignment_(alignment),
      onMainAxis_(isMainAxis(axis, settings.orientation)),
      spacing_(settings.spacing) {}

// On the main axis the run needs at least one member, as front() and back() are read. Extras from
// an earlier call are taken off the room first, since they are added back at the end.
void LayoutRun::layoutRun(int64_t available) {
  int64_t used = onMainAxis_ ? lineUp() : superimpose();
  int64_t excess = 0;
  if (available != 0 && available != used) {
    excess = available - extras_.sum() - used;
    used += excess;
  }

  Sides needed = margins;
  if (onMainAxis_) {
    if (alignment_ == Alignment::kFill) used = stretch(used, shareAmongFlexible(excess));
    needed.before = std::max(needed.before, members_.front()->insets.before);
    needed.after = std::max(needed.after, members_.back()->insets.after);
  } else {
    used = alignAcross(used, needed);
  }

  if (needed.before > margins.before) extras_.before = needed.before - margins.before;
  if (needed.after > margins.after) extras_.after = needed.after - margins.after;
  shiftRun(extras_.before);
  extent_ = used + extras_.sum();
}

void LayoutRun::shiftRun(int64_t distance) {
  for (size_t index = 0; index < members_.size(); ++index) shiftChild(index, distance);
}

// The gap between two members is the spacing, or their facing insets where those need more.
int64_t LayoutRun::lineUp() {
  const LayoutSpan* previous = nullptr;
  for (LayoutSpan* member : members_) {
    member->position =
        previous
            ? previous->end() + std::max(spacing_, previous->insets.after + member->insets.before)
            : 0;
    previous = member;
  }
  return members_.back()->end();
}

int64_t LayoutRun::superimpose() {
  int64_t used = 0;
  for (LayoutSpan* member : members_) {
    member->position = alignment_ == leadingEdge(axis_) ? std::max<int64_t>(member->indent, 0) : 0;
    used = std::max(used, member->end());
  }
  return used;
}

// The remainder of the division is dropped.
int64_t LayoutRun::shareAmongFlexible(int64_t excess) const {
  const auto flexible =
      std::ranges::count_if(members_, [](const LayoutSpan* member) { return !member->isFixed(); });
  return flexible > 0 ? excess / flexible : 0;
}

// What a member cannot take because of its limits is not handed on to the others.
int64_t LayoutRun::stretch(int64_t used, int64_t share) {
  int64_t offset = 0;
  for (size_t index = 0; index < members_.size(); ++index) {
    LayoutSpan& member = *members_[index];
    shiftChild(index, offset);
    const int64_t earlier = member.extent;
    // Members of 10, 20 and 30 with a share of 10 become 20, 30 and 40, and the later two move by
    // 10 and 20. If the second is limited to 25, the third moves by only 15 and used drops by 5.
    const int64_t wanted = earlier + (member.isFixed() ? 0 : share);
    const int64_t got = member.setExtent(wanted);
    offset += got - earlier;
    used += got - wanted;
  }
  return used;
}

int64_t LayoutRun::alignAcross(int64_t used, Sides& needed) {
  for (LayoutSpan* member : members_) {
    if (alignment_ == Alignment::kFill) used = std::max(used, member->setExtent(used));

    // In a run of 100, a member of 40 moves by 60 to the trailing edge or by 30 to the centre. A
    // member of a filled run that its maximum keeps smaller is centred too.
    const int64_t free = used - member->extent;
    if (alignment_ == trailingEdge(axis_)) {
      member->position += free;
    } else if (alignment_ != leadingEdge(axis_)) {
      member->position += free / 2;
    }

    // Only what sticks out of the run counts: an inset of 12 before a member at position 30 asks
    // for nothing, but at position 0 it asks for 12.
    needed.before = std::max(needed.before, member->insets.before - member->position);
    needed.after = std::max(needed.after, member->end() + member->insets.after - used);
  }
  return used;
}

// Moving back stops at the margin, or at the spacing behind the previous member.
void LayoutRun::shiftChild(size_t index, int64_t distance) {
  LayoutSpan& member = *members_[index];
  member.position += distance;
  if (distance >= 0) return;
  const int64_t limit =
      onMainAxis_ && index > 0 ? members_[index - 1]->end() + spacing_ : margins.before;
  member.position = std::max(member.position, limit);
}

}  // namespace Wexel
