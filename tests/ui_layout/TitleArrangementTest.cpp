/*
 * Checks the pure arithmetic that places a title beside, above or over its control, without
 * widgets or scripts. arrangeTitle is compared with worked rectangles. TitleShares is taken
 * through a series of sizes, each starting from the shares left by the one before, so the order of
 * those steps matters.
 */
#include <gtest/gtest.h>

#include "ui/elements/layout/TitleArrangement.h"

namespace Wexel {
namespace {

using enum Alignment;

TEST(TitleArrangement, PlacesTitleAndControl) {
  // Side by side the width is 1 + 40 + 10 + 100 + 3 = 154. In the first case the title starts at 5
  // because its baseline of 12 then meets the control's, 2 + 15 = 17. A centred title is centred
  // in the full width, margins included: (104 - 40) / 2 = 32.
  const struct {
    Alignment hAlign;
    Alignment vAlign;
    Rect title;
    Rect control;
    double width;
    double height;
  } cases[] = {
      {kLeft, kCenter, {1, 5, 41, 19}, {51, 2, 151, 24}, 154, 28},  // on one baseline
      {kBefore, kTop, {1, 2, 41, 16}, {51, 2, 151, 24}, 154, 28},
      {kAfter, kBottom, {111, 10, 151, 24}, {1, 2, 101, 24}, 154, 28},
      {kCenter, kTop, {32, 2, 72, 16}, {1, 26, 101, 48}, 104, 52},
      {kCenter, kBottom, {32, 34, 72, 48}, {1, 2, 101, 24}, 104, 52},
      {kCenter, kCenter, {32, 7, 72, 21}, {1, 2, 101, 24}, 104, 28},
  };
  for (const auto& [hAlign, vAlign, title, control, width, height] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(hAlign) << static_cast<int>(vAlign));
    const TitleArrangement result =
        arrangeTitle({.hAlign = hAlign, .vAlign = vAlign, .margins = {1, 2, 3, 4}}, 10,
                     {40, 14, 12}, {100, 22, 15}, {});
    EXPECT_EQ(result.title, title);
    EXPECT_EQ(result.control, control);
    EXPECT_EQ(result.width, width);
    EXPECT_EQ(result.height, height);
  }
}

TEST(TitleArrangement, CentresBothInALargerAreaButNotOneAlone) {
  const Rect area(0, 0, 170, 32);
  // The pair takes 150 of the 170, so it starts at 10 and the control at 60. Without a title the
  // control stays at the corner.
  EXPECT_EQ(arrangeTitle({}, 10, {40, 14}, {100, 22}, area).control, Rect(60, 5, 160, 27));
  EXPECT_EQ(arrangeTitle({}, 10, {}, {100, 22}, area).control, Rect(0, 0, 100, 22));
}

TEST(TitleShares, TitleGivesWayFirstAndRecoversLast) {
  TitleShares shares{40, 100, 40, 100, 150, 150, /*controlStretches=*/true};
  const auto resize = [&](double extent, bool collapses = false) {
    // Stores the new extent and yields the difference from the old one in a single step.
    const double change = extent - std::exchange(shares.available, extent);
    shares.distributeInSequence(change, 0, 10, collapses);
    return std::pair(shares.title, shares.control);
  };
  EXPECT_EQ(resize(180), std::pair(40.0, 130.0));
  EXPECT_EQ(resize(140), std::pair(30.0, 100.0));
  // The title gives up its last 30 before the control loses 20. The gap of 10 remains even beside
  // an empty title.
  EXPECT_EQ(resize(90), std::pair(0.0, 80.0));
  EXPECT_EQ(resize(120), std::pair(10.0, 100.0));
  EXPECT_EQ(resize(150), std::pair(40.0, 100.0));
  // One unit short is enough for a collapsing title to vanish entirely, while the control keeps
  // its 100.
  EXPECT_EQ(resize(149, /*collapses=*/true), std::pair(0.0, 100.0));
}

TEST(TitleShares, AControlWithoutASizeTakesWhatIsLeft) {
  TitleShares shares{40, 0, 40, 0, 44, 84, /*controlStretches=*/true};
  shares.distributeInSequence(40, 4, 10, false);
  // The change of 40, less the 4 and the gap of 10 passed with it.
  EXPECT_EQ(shares.control, 26);
  EXPECT_EQ(shares.requested, 26);
}

}  // namespace
}  // namespace Wexel
