#pragma once

#include <span>
#include <vector>

#include "ui/elements/layout/LayoutRun.h"

namespace Wexel {

// The automatic layout along one axis: the children, grouped into runs of equal alignment. It works
// on the records alone, which must outlive it.
//
// On the main axis there is a leading run, then one that is centred or fills, then a trailing run,
// each of them optional. A child whose alignment breaks that order joins the run before it.
class AxisLayout {
 public:
  // With `strict`, a child that breaks the order throws RuntimeError instead. `records` must not be
  // empty.
  AxisLayout(Axis axis, std::span<LayoutChildRecord> records, const LayoutSettings& settings,
             bool strict);

  // Arranges each run by itself, with the extents that its members have now.
  void sizeRuns();

  // What the sized runs need, without the container's margins.
  int64_t naturalExtent() const;

  // Moves the sized runs to their places in `content`, the room between the margins, and answers
  // how much of it they use. That is more than `content` when they do not fit.
  int64_t placeRuns(int64_t content);

  // By how much the children's insets exceed the container's margins.
  Sides extras() const { return {runs_.front().extras().before, runs_.back().extras().after}; }

 private:
  void buildRuns(std::span<LayoutChildRecord> records, bool strict);
  bool mayFollow(Alignment alignment, Alignment previous) const;
  Sides roomTakenByEdges() const;

  Axis axis_;
  LayoutSettings settings_;
  bool onMainAxis_;
  Sides margins_;
  std::vector<LayoutRun> runs_;
};

}  // namespace Wexel
