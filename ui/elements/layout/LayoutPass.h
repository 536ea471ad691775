#pragma once

#include <vector>

#include "ui/core/element/ElementBase.h"
#include "ui/elements/layout/LayoutChildRecord.h"
#include "ui/elements/layout/LayoutElement.h"
#include "ui/elements/layout/LayoutSession.h"

namespace Wexel {

// One arrangement of a container's children: it reads the elements into plain records, has those
// arranged, and writes the results back. Nested containers are laid out on the way.
//
// Scripts run inside a pass, as layout objects and as handlers. So a pass holds the elements that
// it works on, and passes over those that were removed meanwhile. Everything throws RuntimeError.
class LayoutPass {
 public:
  LayoutPass(ElementBase& container, LayoutMode mode, bool strict);

  // Call one of these, once. The first two end by setting the container's preferred size; the last
  // makes the container larger when its children do not fit.
  void layout();
  void layoutVersion2();
  void resize();

 private:
  using Extents = PerAxis<int64_t>;

  Variant requireProperty(int32_t id) const;
  LayoutSettings readSettings() const;
  void adjustForInsets();

  void measureChildren();
  LayoutChildRecord measureChild(ElementBase& child, const PerAxis<Alignment>& defaultAlignment);
  Variant sizeToArrange(ElementBase& child);
  bool isArrangedAlready(ElementBase& child) const;
  Extents occupiedExtents() const;
  Extents getContainerSize(Extents natural) const;

  void applyChildBounds();
  void arrangeContentOf(ElementBase& child, const LayoutChildRecord& record);
  void writeOwnSize(int32_t id, const Extents& content);
  void applyMarginOverlap(const PerAxis<Sides>& overlap);
  void fitForcedWindow();
  void noteStretched();

  LayoutSession session_;
  Ref<ElementBase> container_;
  LayoutMode mode_;
  bool strict_;
  LayoutSettings settings_;
  ElementList children_;
  std::vector<LayoutChildRecord> records_;  // one for each child, once they are measured
};

}  // namespace Wexel
