/*
 * Drives the title layout of a real script element on the test host and checks its preferred size,
 * the bounds it hands out and the text it draws. Views records the bounds it is given instead of
 * moving anything. arrange() must come first in each test: it builds the element, attaches the
 * manager to its widget and sets the control size and title that the expected numbers rest on.
 */
#include <gtest/gtest.h>

#include "tests/ui/host/MemoryWidget.h"
#include "tests/ui/host/TestHost.h"
#include "ui/elements/layout/TitleLayoutManager.h"

namespace Wexel {
namespace {

struct Views : TitleLayoutManager {
  explicit Views(Mode mode) : TitleLayoutManager(mode) {}

  void setTitleBounds(const Rect& bounds) override { title = bounds; }
  void setControlBounds(const Rect& bounds) override { control = bounds; }

  Rect title;
  Rect control;
};

// A control of 100 by 22 with a title of 70 by 16.
class TitleLayoutManagerTest : public testing::Test {
 protected:
  // The script runs between making the element and returning it, so it may set the layout or
  // replace e altogether. A second call destroys the earlier Views, and references to it end
  // there.
  Views& arrange(const char* script, Views::Mode mode = Views::Mode::kOwnView) {
    ElementBase* element = toElement(host_.run(
        String::print("var w = new Window('window'), e = w.add('image'); %s; e", script)));
    widget_ = static_cast<MemoryWidget*>(element->getWidget());
    views_.emplace(mode);
    views_->attach(*widget_);
    views_->setControlSize(100, 22);
    views_->setTitle("0123456789");
    return *views_;
  }

  String drawnAt(double width) {
    views_->setBounds({0, 0, width, 22});
    views_->drawTitle(0, 0, true);
    return widget_->getGraphics().takeLog().toString();
  }

 private:
  // Declared first so that it outlives views_, which is attached to a widget of this host.
  TestHost host_;
  MemoryWidget* widget_ = nullptr;
  std::optional<Views> views_;
};

TEST_F(TitleLayoutManagerTest, TitleAddsToThePreferredSize) {
  // The title is 7 wide per character, so beside the control it needs 70 + 10 + 100 = 180. Two
  // characters reserve 14, which gives 124. In a palette the gap is 5, not 10.
  const std::pair<const char*, Size> cases[] = {
      {"", {180, 22}},
      {"e.titleLayout.alignment = ['before', 'center']", {180, 22}},
      {"e.titleLayout = {alignment: ['center', 'top'], spacing: 2}", {100, 40}},
      {"e.titleLayout = {alignment: ['center', 'center'], margins: 1}", {102, 24}},
      {"e.titleLayout = {characters: 2}", {124, 22}},
      {"w = new Window('palette'); e = w.add('image')", {175, 22}},
  };
  for (const auto& [script, size] : cases) {
    EXPECT_EQ(arrange(script).getPreferredSize(), size) << script;
  }
}

TEST_F(TitleLayoutManagerTest, PlacesViewsUnlessTheOwnerDrawsTheTitle) {
  Views& own = arrange("");
  own.setBounds({10, 20, 210, 42});
  EXPECT_EQ(own.title, Rect(10, 23, 80, 39));
  // The control view stretches over the 120 that are left.
  EXPECT_EQ(own.control, Rect(90, 20, 210, 42));

  Views& drawn = arrange("", Views::Mode::kDrawnByOwner);
  drawn.setBounds({10, 20, 210, 42});
  EXPECT_EQ(drawn.control, Rect());
  // In this mode no bounds are handed out, and the rectangle is relative to the element. The
  // control keeps its 100, and the pair is centred: 20 spare units put the title at 10 and the
  // control at 90.
  EXPECT_EQ(drawn.getControlRect(), Rect(90, 0, 190, 22));
}

TEST_F(TitleLayoutManagerTest, ShortensASqueezedTitleAndJustifiesALooseOne) {
  arrange("e.titleLayout = {truncate: 'end'}");
  // Control and gap take 110, which leaves 50 for the title. At 105 nothing is left and nothing is
  // drawn; at 180 the full text is back.
  EXPECT_EQ(drawnAt(160), "drawTextBox 01234… 0 0");
  EXPECT_EQ(drawnAt(105), "");
  EXPECT_EQ(drawnAt(180), "drawTextBox 0123456789 0 0");

  arrange("e.titleLayout = {characters: 20, justify: 'center'}");
  // Twenty characters reserve 140, and the text of 70 starts halfway into the spare room, at 35.
  EXPECT_EQ(drawnAt(250), "drawTextBox 0123456789 35 0");
}

}  // namespace
}  // namespace Wexel
