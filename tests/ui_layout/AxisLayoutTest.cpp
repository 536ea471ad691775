/*
 * Lays out children along one axis and compares their edges with worked numbers, then tries random
 * containers to show that a layout never outgrows its room. child() builds a span, and Container
 * keeps the spans as records and takes AxisLayout through its steps in order: size the runs, ask
 * for the natural extent, place, read the extras. Positions are written into the records, where
 * edges() reads them. The SequenceLayout tests use the same records with other functions.
 */
#include <gmock/gmock.h>

#include <random>

#include "ui/core/RuntimeError.h"
#include "ui/elements/layout/AxisLayout.h"
#include "ui/elements/layout/SequenceLayout.h"

namespace Wexel {
namespace {

using enum Alignment;
using Edges = std::vector<std::pair<int64_t, int64_t>>;

// Insets, limits and indent come in through the given span; its alignment and extent are
// overwritten here.
LayoutSpan child(Alignment alignment, int64_t extent, LayoutSpan span = {}) {
  span.alignment = alignment;
  span.setExtent(extent);
  return span;
}

// The horizontal axis of a container.
struct Container {
  Container(const std::vector<LayoutSpan>& children, LayoutSettings settings) : settings(settings) {
    for (const LayoutSpan& span : children) records.push_back({span, {}});
  }

  // Without a content extent the children get their natural one. The records are changed in place,
  // so a second call starts from the sizes that the first one left.
  Edges place(std::optional<int64_t> content = {}, bool strict = false) {
    AxisLayout axis(Axis::kHorizontal, records, settings, strict);
    axis.sizeRuns();
    natural = axis.naturalExtent();
    used = axis.placeRuns(content.value_or(natural));
    extras = axis.extras();
    return edges();
  }

  Edges edges() const {
    Edges result;
    for (const auto& [span, _] : records) result.emplace_back(span.position, span.end());
    return result;
  }

  LayoutSettings settings;
  std::vector<LayoutChildRecord> records;
  int64_t natural = 0;
  int64_t used = 0;
  Sides extras;
};

constexpr LayoutSettings kRow = {Orientation::kRow, 10};
constexpr LayoutSettings kColumn = {Orientation::kColumn, 10};

TEST(AxisLayout, PlacesChildren) {
  // Filling members share the difference from the natural extent, not the room itself. With 50 and
  // 40 and a gap of 10 the natural extent is 100; a room of 201 leaves 101, each member gets 50
  // and the odd 1 is dropped, giving 100 and 90. A negative difference is shared alike: two of 100
  // in a room of 110 lose 50 each.
  const struct {
    const char* what;
    LayoutSettings settings;
    std::vector<LayoutSpan> children;
    // The room without the margins. In the first case the leading margin is 5, so a content of 200
    // ends at 205; between the edge runs and their gaps lie 65 to 155, and 30 centred there starts
    // at 95.
    int64_t content;
    // Start and end of each child. Facing insets of 4 and 4 need 8, which replaces the smaller
    // spacing of 5 and is not added to it. Centring in a column first centres the widest child,
    // (23 - 20) / 2 = 1, then the narrower one within it, (20 - 11) / 2 = 4, so that one starts at
    // 5, where a single division would give 6.
    Edges expected;
  } cases[] = {
      {"the centre is that of the room between the edge runs",
       {Orientation::kRow, 10, {{5, 7}}},
       {child(kLeft, 20), child(kLeft, 20), child(kCenter, 30), child(kRight, 40)},
       200,
       {{5, 25}, {35, 55}, {95, 125}, {165, 205}}},
      {"a fixed member takes no share",
       kRow,
       {child(kFill, 50), child(kFill, 40, {.minimum = 40, .maximum = 40})},
       200,
       {{0, 150}, {160, 200}}},
      {"the remainder of the shares is dropped",
       kRow,
       {child(kFill, 50), child(kFill, 40)},
       201,
       {{0, 100}, {110, 200}}},
      {"what a capped member cannot take is not handed on",
       kRow,
       {child(kFill, 50, {.maximum = 60}), child(kFill, 40)},
       200,
       {{0, 60}, {70, 160}}},
      {"filling shrinks too",
       kRow,
       {child(kFill, 100), child(kFill, 100)},
       110,
       {{0, 50}, {60, 110}}},
      {"a trailing child stays inside after a filling one",
       kRow,
       {child(kFill, 50), child(kRight, 40)},
       200,
       {{0, 150}, {160, 200}}},
      {"facing insets widen the gap",
       {Orientation::kRow, 5},
       {child(kLeft, 10, {.insets = {0, 4}}), child(kLeft, 10, {.insets = {4, 0}})},
       100,
       {{0, 10}, {18, 28}}},
      {"a child out of order joins the run before it",
       kRow,
       {child(kRight, 10), child(kLeft, 10)},
       100,
       {{70, 80}, {90, 100}}},
      {"centring across truncates twice",
       kColumn,
       {child(kCenter, 20), child(kCenter, 11)},
       23,
       {{1, 21}, {5, 16}}},
      {"only leading children are indented",
       kColumn,
       {child(kLeft, 10, {.indent = 7}), child(kRight, 10, {.indent = 7}),
        child(kFill, 10, {.maximum = 30})},
       50,
       {{7, 17}, {40, 50}, {10, 40}}},
  };
  for (const auto& [what, settings, children, content, expected] : cases) {
    EXPECT_EQ(Container(children, settings).place(content), expected) << what;
  }
}

TEST(AxisLayout, AddsRoomForInsetsThatExceedTheMargins) {
  for (const Orientation orientation : {Orientation::kRow, Orientation::kColumn}) {
    Container container({child(kLeft, 10, {.insets = {4, 3}})}, {orientation, 10, {{1, 1}}});
    EXPECT_EQ(container.place(), (Edges{{4, 14}}));
    // The margin of 1 covers part of each inset, leaving 4 - 1 = 3 and 3 - 1 = 2. The natural
    // extent counts these extras but not the margins: 10 + 3 + 2 = 15.
    EXPECT_EQ(container.extras, (Sides{3, 2}));
    EXPECT_EQ(container.natural, 15);
  }
}

TEST(AxisLayout, NamesTheAlignmentThatBreaksTheOrderWhenStrict) {
  try {
    Container({child(kCenter, 10), child(kFill, 10)}, kRow).place(100, /*strict=*/true);
    FAIL();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.getCode(), kInvalidAlignment);
    // The error names the second child, the one that may not follow a centred run; without strict
    // it would join that run.
    EXPECT_EQ(error.getErrorData()->getString(), "FILL");
  }
}

// Otherwise every resize would make the container a little larger.
TEST(AxisLayout, NeverNeedsMoreThanTheRoomInWhichItFitted) {
  // The fixed seed repeats the same sequence on every run, so a round reported as failing can be
  // found again.
  std::mt19937 random(1);
  // The limit itself is included: upTo(3) yields 0 to 3 and can index all four alignments.
  const auto upTo = [&](int limit) { return static_cast<int64_t>(random() % (limit + 1)); };
  const Alignment alignments[] = {kLeft, kCenter, kFill, kRight};

  for (int round = 0; round < 2000; ++round) {
    std::vector<LayoutSpan> children;
    for (int64_t count = 1 + upTo(4); count > 0; --count) {
      children.push_back(child(alignments[upTo(3)], 1 + upTo(80), {.insets = {upTo(3), upTo(3)}}));
    }
    // Margins start at 3, the largest inset drawn above, so insets never ask for extra room at the
    // edges.
    Container container(children, {round % 2 ? Orientation::kRow : Orientation::kColumn,
                                   upTo(12),
                                   {{3 + upTo(9), 3 + upTo(9)}}});
    // Two facing insets come to 6 at most, so with this addition they never widen a gap.
    container.settings.spacing += 6;
    container.place();
    const int64_t content = container.natural + upTo(3) * upTo(40);
    // Later passes start from sizes already fitted to this room, which is where slow growth would
    // show.
    for (int pass = 0; pass < 3; ++pass) {
      container.place(content);
      ASSERT_LE(container.used, content) << "round " << round;
    }
  }
}

TEST(SequenceLayout, RaisesMarginsAndSpacingToTheInsets) {
  const PerAxis<Sides> insets[] = {{{4, 4}, {1, 1}}, {{3, 1}, {1, 6}}};
  LayoutSettings row = {Orientation::kRow, 5, {{2, 2}, {2, 2}}};
  addContainerInsets(insets, row);
  // The first child's trailing 4 and the second's leading 3 meet in the gap, and 7 exceeds the
  // spacing of 5.
  EXPECT_EQ(row.spacing, 7);
  // Along the row only the outer insets count: 4 before the first child, and after the last one 1,
  // which the margin of 2 already covers. Across it the largest of all insets counts, hence 6.
  EXPECT_EQ(row.margins, (PerAxis<Sides>{{4, 2}, {2, 6}}));

  LayoutSettings stack = {Orientation::kStack, 0};
  addContainerInsets(insets, stack);
  EXPECT_EQ(stack.spacing, 0);
  // Stacked children all touch every edge, so both axes take the largest insets and the spacing
  // stays.
  EXPECT_EQ(stack.margins, (PerAxis<Sides>{{4, 4}, {1, 6}}));
}

TEST(SequenceLayout, AlignsAcrossOnly) {
  // In the row, right and fill have no effect on horizontal positions; in the column they do. The
  // unknown orientation puts both at the margin in their own sizes.
  const std::pair<Orientation, Edges> cases[] = {
      {Orientation::kRow, {{2, 22}, {32, 62}}},
      {Orientation::kColumn, {{82, 102}, {2, 102}}},
      {Orientation::kUnknown, {{2, 22}, {2, 32}}},
  };
  for (const auto& [orientation, expected] : cases) {
    Container container({child(kRight, 20), child(kFill, 30)}, {orientation, 10, {{2, 2}}});
    placeChildrenVersion2(container.records, container.settings, {100, 100});
    EXPECT_EQ(container.edges(), expected);
  }
}

}  // namespace
}  // namespace Wexel
