#pragma once

#include <cstddef>
#include <vector>

#include "ui/elements/layout/LayoutChildRecord.h"

namespace Wexel {

// Consecutive children that share an alignment on one axis, and are moved as one. On the main axis
// they follow each other; on a cross axis they are aligned within the largest of them.
class LayoutRun {
 public:
  LayoutRun(Axis axis, Alignment alignment, const LayoutSettings& settings);

  // The member must outlive the run.
  void append(LayoutSpan& member) { members_.push_back(&member); }

  // Arranges the members from position 0. A run that fills is given the room it is to take up;
  // 0 leaves the members at their own extents.
  void layoutRun(int64_t available);

  void shiftRun(int64_t distance);

  Alignment alignment() const { return alignment_; }

  // Including the extras.
  int64_t extent() const { return extent_; }

  // What the run has added to itself because its members' insets did not fit into its margins.
  const Sides& extras() const { return extras_; }

  // The room that is free on both sides: the container's margin, or the spacing to the next run.
  Sides margins;

 private:
  int64_t lineUp();
  int64_t superimpose();
  int64_t shareAmongFlexible(int64_t excess) const;
  int64_t stretch(int64_t used, int64_t share);
  int64_t alignAcross(int64_t used, Sides& needed);
  void shiftChild(size_t index, int64_t distance);

  std::vector<LayoutSpan*> members_;
  Axis axis_;
  Alignment alignment_;
  bool onMainAxis_;
  int64_t spacing_;
  Sides extras_;
  int64_t extent_ = 0;
};

}  // namespace Wexel
