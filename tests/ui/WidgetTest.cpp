/*
 * Checks what widgets do beneath the script interface: when they are moved, how a wrapper stands
 * in for its peer, where colours come from, and how text is truncated and measured. The tests
 * share one tree, a window w with a group g and a text entry e, built before each test. Expected
 * sizes follow the memory font, in which a character is 7 wide, an ellipsis 15 and a line of the
 * 13-point dialog font 16 high.
 */
#include <gmock/gmock.h>

#include "tests/ui/host/Failure.h"
#include "tests/ui/host/MemoryWidget.h"
#include "tests/ui/host/TestHost.h"
#include "ui/core/TextMeasuring.h"
#include "ui/events/UIBrush.h"

namespace Wexel {
namespace {

class WidgetTest : public testing::Test {
 protected:
  ElementBase& element(const char* path) { return *toElement(host_.run(path)); }
  UIWidgetGState& state(const char* path) { return element(path).getWidget()->getGState(); }

  void SetUp() override { host_.run("w = new Window('palette { g: Group { e: EditText {} } }')"); }

  TestHost host_;
};

// Adds nothing to UIWidget, so the tests see the base class's own behaviour, such as getText
// failing with kNotSupported.
struct BareWidget : UIWidget {
  explicit BareWidget(ElementBase& element) : UIWidget(element) {}
};

TEST_F(WidgetTest, IsMovedOnlyToWholeAndNewBounds) {
  struct Recorder : BareWidget {
    using BareWidget::BareWidget;
    void setBounds(const Rect& bounds) override { moves.push_back(bounds); }
    std::vector<Rect> moves;
  } widget(element("w.g"));

  // A size without a location is held back. The location completes it to (10, 20, 110, 50), the
  // repeats change nothing, and the last call moves the right edge to -15 + 100 = 85. Negative
  // coordinates are valid.
  widget.setSize({100, 30});
  widget.setLocation({10, 20});
  widget.setSize({100, 30});
  widget.setLocation({10, 20});
  widget.setLocation({-15, 20});
  EXPECT_THAT(widget.moves, testing::ElementsAre(Rect(10, 20, 110, 50), Rect(-15, 20, 85, 50)));
  EXPECT_EQ(failureOf([&] { widget.getText(); }), kNotSupported);
}

TEST_F(WidgetTest, WrapperForwardsToItsPeerAndOwnsIt) {
  struct Wrapper : BareWidget {
    using BareWidget::BareWidget;
    UIWidgetGState& getGState() override { return state; }
    MemoryGState state{*this};
  };
  // Fetched before wrapping, because afterwards the element's widget is the wrapper and this one
  // is reached as its peer.
  UIWidget* peer = element("w.g.e").getWidget();
  element("w.g.e").wrapWidget(std::make_unique<Wrapper>(element("w.g.e")));
  host_.run("w.g.e.text = 'through'; w.g.e.bounds = [1, 2, 3, 4]; w.g.e.graphics.font = 'Times:9'");

  EXPECT_EQ(element("w.g.e").getWidget(), peer->getOwner());
  EXPECT_EQ(peer->getTitle(), "through");
  EXPECT_EQ(peer->getBounds(), Rect(1, 2, 3, 4));
  EXPECT_EQ(peer->getGState().getFontFamily(), "Times");

  // The entry has to leave the group, and its name must be deleted, before the collector can free
  // it. The widgets of the window and the group remain, so the wrapped peer went with its wrapper.
  host_.run("w.g.remove(0); delete w.g.e; probe.collect()");
  EXPECT_EQ(MemoryWidget::count(), 2);
}

TEST_F(WidgetTest, ColoursComeFromTheNearestBrushOrElseTheTheme) {
  UIWidgetGState& entry = state("w.g.e");
  state("w").setBackgroundThemes(5, 6);
  BrushSpec spec;
  // The result tells whether the brush is the widget's own. Here it is false, as theme 6 is
  // inherited from the window; its colour is 6 / 10 in red.
  EXPECT_FALSE(entry.resolveBackground(false, spec));
  EXPECT_EQ(spec.themeId, 6);
  EXPECT_FLOAT_EQ(spec.color.red, 0.6f);

  const auto blue = makeRef<UIBrush>(Array{0, Array{0, 0, 1}});
  state("w").setBackgroundBrush(blue.get(), true);
  EXPECT_FALSE(entry.resolveBackground(true, spec));
  // A brush with a plain colour has no theme, which shows as the unset id.
  EXPECT_EQ(spec.themeId, entry.getUnsetTheme());
  EXPECT_EQ(spec.color.blue, 1);

  entry.setBackgroundBrush(makeRef<UIBrush>(ThemeID{7}).get(), true);
  EXPECT_TRUE(entry.resolveBackground(true, spec));
  EXPECT_EQ(spec.themeId, 7);
  // The lookup for the parent skips the entry's own brush of theme 7 and finds the window's blue.
  EXPECT_TRUE(entry.resolveParentBackground(true, spec));
  EXPECT_EQ(spec.color.blue, 1);

  // The group now stops the search for backgrounds, so the window's blue is out of reach. The
  // entry's own theme brush does not count for getBackgroundTheme.
  state("w.g").setInheritance(false, true);
  EXPECT_FALSE(entry.resolveParentBackground(true, spec));
  EXPECT_EQ(entry.getBackgroundTheme(true), entry.getUnsetTheme());
}

// Ten characters need 70, so a width of 70 changes nothing, and 0 means no limit. At 50, kEnd
// keeps five: 5 * 7 + 15 = 50. kMiddle keeps as many on both sides, so it stops at two and two,
// which take 43. When nothing fits, kEnd still keeps one character, kMiddle the ellipsis alone and
// kClip nothing.
TEST_F(WidgetTest, TruncatesToTheLongestFormThatFits) {
  const struct {
    int32_t width;
    Truncation mode;
    String expected;
  } cases[] = {
      {70, Truncation::kEnd, "abcdefghij"}, {0, Truncation::kEnd, "abcdefghij"},
      {10, Truncation::kOff, "abcdefghij"}, {69, Truncation::kClip, "abcdefghi"},
      {1, Truncation::kClip, ""},           {50, Truncation::kEnd, u"abcde\u2026"},
      {1, Truncation::kEnd, u"a\u2026"},    {50, Truncation::kMiddle, u"ab\u2026ij"},
      {1, Truncation::kMiddle, u"\u2026"},
  };
  for (const auto& [width, mode, expected] : cases) {
    EXPECT_EQ(truncateToWidth("abcdefghij", width, element("w.g"), *state("w.g").getFont(), mode),
              expected);
  }
}

TEST_F(WidgetTest, MeasuresTextByCountOrContent) {
  ElementBase& entry = element("w.g.e");
  // The entry is empty, so the substitute is measured: 4 * 7 = 28.
  EXPECT_EQ(measureTextControl(entry, "none", false), (Size{28, 16}));
  host_.run("w.g.e.text = 'one two\\rthree'");
  // The carriage return separates lines, and the longest, "one two", is 7 * 7 = 49 wide. The last
  // argument decides whether the height covers both lines.
  EXPECT_EQ(measureTextControl(entry, "", false), (Size{49, 16}));
  EXPECT_EQ(measureTextControl(entry, "", true), (Size{49, 32}));
  host_.run("w.g.e.characters = 5");
  EXPECT_EQ(measureTextControl(entry, "", false), (Size{35, 16}));
  // Five characters give a width of 35. "one two" then wraps into two lines and "three" fits
  // exactly into one: 3 * 16 = 48.
  EXPECT_EQ(measureTextControl(entry, "", true), (Size{35, 48}));
}

}  // namespace
}  // namespace Wexel
