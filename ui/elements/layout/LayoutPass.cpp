/*
 * Arranges the children of one container in three stages: it measures the elements into records_,
 * has the records arranged axis by axis, and writes locations and sizes back. A child that is
 * itself a container may be laid out while it is measured and again once its bounds are written,
 * so passes nest. The helpers share settings_, children_ and records_; once measureChildren() has
 * run, an index means the same child in the last two. Property writes and nested layouts can run
 * scripts, which is why isAlive() is asked again after them.
 */
#include "ui/elements/layout/LayoutPass.h"

#include <algorithm>

#include "ui/core/Scaling.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/geometry/Margins.h"
#include "ui/core/geometry/Point.h"
#include "ui/core/properties/MemberAccess.h"
#include "ui/elements/layout/AlignmentParser.h"
#include "ui/elements/layout/AxisLayout.h"
#include "ui/elements/layout/SequenceLayout.h"

namespace Wexel {
namespace {

// A group has no frame, so the room that its children's insets need beyond its margins may overlap
// the free room around it. It tells its parent's layout how much through this hidden property.
constexpr const char* kMarginOverlap = ".marginOverlap";

// A name that matches none of the three gives kUnknown and no error, so the callers must cope with
// that value.
Orientation parseOrientation(const String& name) {
  if (name.ucmp("row") == 0) return Orientation::kRow;
  if (name.ucmp("column") == 0) return Orientation::kColumn;
  return name.ucmp("stack") == 0 ? Orientation::kStack : Orientation::kUnknown;
}

PerAxis<Sides> byAxis(const Insets& insets) {
  return {{insets.left, insets.right}, {insets.top, insets.bottom}};
}

PerAxis<int64_t> byAxis(Size size) { return {size.width, size.height}; }

Size toSize(const PerAxis<int64_t>& extents) {
  return {saturate(extents.horizontal), saturate(extents.vertical)};
}

PerAxis<int64_t> extentsOf(const Variant& size) {
  return byAxis(require(size.as<Dimension>()).getSize());
}

void readLimits(ElementBase& child, LayoutChildRecord& record) {
  const auto minimum = extentsOf(child.getProperty(PropertyID::kMinimumSize));
  const Variant maximum = child.getProperty(PropertyID::kMaximumSize);
  for (const Axis axis : kAxes) {
    record[axis].minimum = minimum[axis];
    if (maximum.isDefined()) record[axis].maximum = extentsOf(maximum)[axis];
  }
}

// An empty container still takes up half of its frame.
void reserveFrame(ElementBase& container, const PerAxis<int64_t>& size, LayoutChildRecord& record) {
  // With a frame of 40, a size of 0 is raised to 20 and a size of 100 is left alone. Each axis is
  // judged by itself, and a negative size is not touched.
  const auto frame = byAxis(container.getFrameSize({}));
  for (const Axis axis : kAxes) {
    if (size[axis] >= 0 && frame[axis] / 2 > size[axis]) record[axis].clampExtent(frame[axis] / 2);
  }
}

void readMarginOverlap(ElementBase& container, LayoutChildRecord& record) {
  Variant value;
  ignoreCode(container.getByName(kMarginOverlap, value),
             "a container without the value has no overlap");
  if (!value.getRect()) return;

  const PerAxis<Sides> overlap = byAxis(Margins(value).getSides());
  for (const Axis axis : kAxes) {
    LayoutSpan& span = record[axis];
    // The parent arranges the group without its overlap: an extent of 120 with an overlap of 5 on
    // both sides is to become 110, with insets of 5. applyChildBounds() later moves the location
    // back by overlap.before.
    span.insets = span.overlap = overlap[axis];
    span.clampExtent(span.extent - span.overlap.sum());
  }
}

}  // namespace

// readSettings() reads through container_, so the class must declare container_ ahead of
// settings_. Forgetting the container at the start means that a pass which throws leaves no note
// of an earlier arrangement behind.
LayoutPass::LayoutPass(ElementBase& container, LayoutMode mode, bool strict)
    : container_(&container),
      mode_(mode),
      strict_(strict),
      settings_(readSettings()),
      children_(container.getChildren()) {
  LayoutSession::forget(container);
}

void LayoutPass::layout() {
  measureChildren();
  PerAxis<Sides> overlap;
  if (!children_.empty()) {
    PerAxis<AxisLayout> axes{{Axis::kHorizontal, records_, settings_, strict_},
                             {Axis::kVertical, records_, settings_, strict_}};
    for (const Axis axis : kAxes) axes[axis].sizeRuns();
    const Extents content =
        getContainerSize({axes.horizontal.naturalExtent(), axes.vertical.naturalExtent()});
    for (const Axis axis : kAxes) {
      axes[axis].placeRuns(content[axis]);
      overlap[axis] = axes[axis].extras();
    }
    applyChildBounds();
    writeOwnSize(PropertyID::kPreferredSize, content);
  }
  // Also done without children: the overlap is then zero, and a value from an earlier pass is
  // deleted. fitForcedWindow() must follow writeOwnSize(), whose preferred size it copies.
  // noteStretched() comes last because it records the size and the script count that the pass
  // ended with.
  applyMarginOverlap(overlap);
  fitForcedWindow();
  noteStretched();
}

void LayoutPass::layoutVersion2() {
  // Widening comes first, since the spacing goes into sequenceExtent() and the margins into
  // getContainerSize().
  adjustForInsets();
  measureChildren();
  const Extents content = getContainerSize({sequenceExtent(records_, settings_, Axis::kHorizontal),
                                            sequenceExtent(records_, settings_, Axis::kVertical)});
  placeChildrenVersion2(records_, settings_, content);
  applyChildBounds();
  if (!children_.empty()) writeOwnSize(PropertyID::kPreferredSize, content);
  fitForcedWindow();
  noteStretched();
}

void LayoutPass::resize() {
  adjustForInsets();
  // Without a size property this is zero on both axes, and it is zero on an axis where frame and
  // margins use up the size. The resize then ends with no child moved.
  const Extents content = getContainerSize({});
  if (content.horizontal == 0 || content.vertical == 0) return;
  measureChildren();
  if (children_.empty() || occupiedExtents() == content) return;

  Extents needed = content;
  for (const Axis axis : kAxes) {
    AxisLayout runs(axis, records_, settings_, strict_);
    runs.sizeRuns();
    // The content size is only a lower bound. If the runs need 130 where 100 are free, they are
    // sized afresh and placed in 130, and the container's own size is raised to match, as far as
    // its limits allow.
    needed[axis] = std::max(content[axis], runs.placeRuns(content[axis]));
    if (needed[axis] == content[axis]) continue;
    runs.sizeRuns();
    runs.placeRuns(needed[axis]);
  }
  if (needed != content) writeOwnSize(PropertyID::kSize, needed);
  applyChildBounds();
}

Variant LayoutPass::requireProperty(int32_t id) const {
  Variant value;
  const Code code = container_->get(id, value, nullptr);
  // The value decides and not the code: a failed get() that still delivers a value is accepted,
  // and a successful one without a value throws kUndefined.
  if (!value.isDefined()) throw RuntimeError(code == kOk ? kUndefined : code, id);
  return value;
}

LayoutSettings LayoutPass::readSettings() const {
  const Orientation orientation =
      parseOrientation(requireProperty(PropertyID::kOrientation).getString());
  const int32_t spacing = requireProperty(PropertyID::kSpacing).getInteger();
  const Ref margins = requireProperty(PropertyID::kMargins).as<Margins>();
  if (!margins) throw RuntimeError(kInternalError, PropertyID::kMargins);
  return {orientation, spacing, byAxis(margins->getSides())};
}

// The container keeps the wider margins and spacing.
void LayoutPass::adjustForInsets() {
  std::vector<PerAxis<Sides>> insets;
  for (const Ref<ElementBase>& child : children_) insets.push_back(byAxis(child->getInsets()));

  // The copy shows whether anything grew, so that unchanged margins and spacing cause no property
  // writes.
  const LayoutSettings earlier = settings_;
  addContainerInsets(insets, settings_);
  if (settings_.margins != earlier.margins) {
    const auto& [across, down] = settings_.margins;
    const auto margins = makeRef<Margins>(toExtent(across.before), toExtent(down.before),
                                          toExtent(across.after), toExtent(down.after));
    ignoreCode(container_->put(PropertyID::kMargins, margins, nullptr),
               "the pass goes on with what it computed");
  }
  if (settings_.spacing != earlier.spacing) {
    ignoreCode(container_->put(PropertyID::kSpacing, settings_.spacing, nullptr),
               "the pass goes on with what it computed");
  }
}

void LayoutPass::measureChildren() {
  if (children_.empty()) return;
  const PerAxis<Alignment> defaultAlignment = parseAlignmentPair(
      requireProperty(PropertyID::kAlignChildren), settings_.orientation, strict_);

  // Removed children get an empty record, which keeps measured in step with children_. Who is
  // alive is decided only after all are measured, because a script run for a later child may
  // remove an earlier one. The two filters below must use the same test with no script between
  // them, or records_ and children_ would no longer pair up.
  std::vector<LayoutChildRecord> measured;
  for (const Ref<ElementBase>& child : children_) {
    measured.push_back(child->isAlive() ? measureChild(*child, defaultAlignment)
                                        : LayoutChildRecord());
  }

  for (size_t index = 0; index < children_.size(); ++index) {
    if (children_[index]->isAlive()) records_.push_back(measured[index]);
  }
  std::erase_if(children_, [](const Ref<ElementBase>& child) { return !child->isAlive(); });
}

LayoutChildRecord LayoutPass::measureChild(ElementBase& child,
                                           const PerAxis<Alignment>& defaultAlignment) {
  const Variant ownAlignment = child.getProperty(PropertyID::kAlignment);
  const PerAxis<Alignment> alignment =
      ownAlignment.isDefined() ? parseAlignmentPair(ownAlignment, settings_.orientation, strict_)
                               : defaultAlignment;

  LayoutChildRecord record;
  const int32_t indent = child.getProperty(PropertyID::kIndent).getInteger();
  // The indent works across the sequence: horizontally in a column, vertically in a row, and not
  // at all in a stack.
  if (settings_.orientation == Orientation::kColumn) record.horizontal.indent = indent;
  if (settings_.orientation == Orientation::kRow) record.vertical.indent = indent;
  // A child that no layout has placed yet starts where a first layout would put it: this happens
  // in a container whose own bounds were given, which skips its first layout.
  if (mode_ == LayoutMode::kResizing) {
    if (const Variant location = child.getProperty(PropertyID::kLocation); location.isDefined()) {
      const Position xy = require(location.as<Point>()).getXY();
      record.horizontal.position = xy.x;
      record.vertical.position = xy.y;
    }
  }
  readLimits(child, record);

  const Variant sizeValue = sizeToArrange(child);
  // Laying out the child may have run a script that removed it. measureChildren() then drops this
  // half-filled record.
  if (!child.isAlive()) return record;
  const Extents size = extentsOf(sizeValue);
  const PerAxis<Sides> insets = byAxis(child.getInsets());
  for (const Axis axis : kAxes) {
    record[axis].alignment = alignment[axis];
    record[axis].insets = insets[axis];
    record[axis].setExtent(size[axis]);
  }

  if (child.isContainer()) {
    if (size.horizontal == 0 || size.vertical == 0) reserveFrame(child, size, record);
    // Has to follow the loop above, since it replaces the insets and takes the overlap off the
    // extent.
    readMarginOverlap(child, record);
  }
  return record;
}

// A control that has a size keeps it. A container is laid out first, to learn what it prefers.
Variant LayoutPass::sizeToArrange(ElementBase& child) {
  if (mode_ == LayoutMode::kResizing) {
    const Variant size = child.getProperty(PropertyID::kSize);
    return size.isDefined() ? size : child.getProperty(PropertyID::kPreferredSize);
  }

  Variant size;
  if (child.isContainer() && !isArrangedAlready(child)) {
    Error errors;
    throwIfFailed(layoutElement(child, mode_, strict_, &errors), std::move(errors));
    // After a forced or stretched pass the preferred size just computed wins over the present
    // size. In an initial pass the size comes first and the preferred size is the fallback, as it
    // is for plain controls and for a container skipped as arranged already.
    if (mode_ != LayoutMode::kInitial) size = child.getProperty(PropertyID::kPreferredSize);
  }
  if (!size.isDefined()) size = child.getProperty(PropertyID::kSize);
  return size.isDefined() ? size : child.getProperty(PropertyID::kPreferredSize);
}

// How far the children reach where they stand, counted from the margins.
LayoutPass::Extents LayoutPass::occupiedExtents() const {
  Extents occupied;
  for (const LayoutChildRecord& record : records_) {
    for (const Axis axis : kAxes) {
      occupied[axis] =
          std::max(occupied[axis], record[axis].end() - settings_.margins[axis].before);
    }
  }
  return occupied;
}

// The room between the margins. It is `natural` unless the container has a size, or prefers a
// larger one in its first layout.
LayoutPass::Extents LayoutPass::getContainerSize(Extents natural) const {
  if (mode_ == LayoutMode::kForced) return natural;

  Variant size = container_->getProperty(PropertyID::kSize);
  // A given size replaces the natural one even if the children need more, while a preferred size
  // can only enlarge it.
  if (size.isDefined()) {
    natural = {};
  } else if (mode_ == LayoutMode::kInitial) {
    size = container_->getProperty(PropertyID::kPreferredSize);
  }
  if (!size.isDefined()) return natural;

  const auto& [across, down] = settings_.margins;
  const Extents frame = byAxis(container_->getFrameSize(toSize({across.sum(), down.sum()})));
  for (const Axis axis : kAxes) {
    // The frame here includes the margins. If the two take 30, a size of 200 leaves 170, and a
    // size of 20 leaves 0 instead of -10. With only a preferred size of 100, a natural extent of
    // 120 stays 120.
    natural[axis] = std::max(natural[axis], extentsOf(size)[axis] - frame[axis]);
  }
  return natural;
}

void LayoutPass::applyChildBounds() {
  for (size_t index = 0; index < children_.size(); ++index) {
    ElementBase& child = *children_[index];
    const auto& [across, down] = records_[index];
    const auto location = makeRef<Point>(saturate(across.position - across.overlap.before),
                                         saturate(down.position - down.overlap.before));
    const auto size = makeRef<Dimension>(toSize({across.outerExtent, down.outerExtent}));

    // Each write may run a handler that removes the child, hence the repeated check. The content
    // is arranged last because that pass reads the size written here.
    if (child.isAlive()) writeMember(child, PropertyID::kLocation, location);
    if (child.isAlive()) writeMember(child, PropertyID::kSize, size);
    if (child.isAlive() && child.isContainer()) arrangeContentOf(child, records_[index]);
  }
}

void LayoutPass::arrangeContentOf(ElementBase& child, const LayoutChildRecord& record) {
  Error errors;
  if (mode_ == LayoutMode::kResizing) {
    throwIfFailed(resizeElement(child, strict_, &errors), std::move(errors));
  } else if ((record.horizontal.alignment == Alignment::kFill ||
              record.vertical.alignment == Alignment::kFill) &&
             !LayoutSession::isStretchedInPlace(child)) {
    throwIfFailed(layoutElement(child, LayoutMode::kStretched, strict_, &errors),
                  std::move(errors));
  }
}

// Writes the size that holds `content`, within the container's limits, to its property `id`.
void LayoutPass::writeOwnSize(int32_t id, const Extents& content) {
  if (!container_->isAlive()) return;
  const auto& [across, down] = settings_.margins;
  const auto size = makeRef<Dimension>(container_->getFrameSize(
      toSize({content.horizontal + across.sum(), content.vertical + down.sum()})));
  // The maximum is applied last and so wins over a larger minimum.
  size->raiseToMinimum(container_->getProperty(PropertyID::kMinimumSize));
  size->limitToMaximum(container_->getProperty(PropertyID::kMaximumSize));
  writeMember(*container_, id, size);
}

void LayoutPass::applyMarginOverlap(const PerAxis<Sides>& overlap) {
  if (container_->getClassName() != "Group" || !container_->isAlive()) return;

  const auto& [across, down] = overlap;
  if (across.sum() + down.sum() > 0) {
    const Rect sides(across.before, down.before, across.after, down.after);
    throwIfFailed(container_->putByName(kMarginOverlap, sides));
  } else if (Member member; container_->getIDForName(kMarginOverlap, member) == kOk) {
    ignoreCode(container_->deleteID(member.id), "a member that is gone needs no deleting");
  }
}

// A stretched pass of a child that was stretched into the same size already would arrange it in
// the same way again.
bool LayoutPass::isArrangedAlready(ElementBase& child) const {
  return mode_ == LayoutMode::kStretched && LayoutSession::isStretchedInPlace(child);
}

void LayoutPass::noteStretched() {
  if (mode_ == LayoutMode::kStretched && container_->isAlive()) {
    LayoutSession::noteStretched(*container_);
  }
}

// A window has no parent whose layout would give it its size.
void LayoutPass::fitForcedWindow() {
  if (mode_ != LayoutMode::kForced || container_->getClassName() != "Window") return;
  const Variant size = container_->getProperty(PropertyID::kPreferredSize);
  if (size.as<Dimension>() && container_->isAlive())
    writeMember(*container_, PropertyID::kSize, size);
}

}  // namespace Wexel
