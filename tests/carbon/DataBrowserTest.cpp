/*
 * Runs a data browser control through selection, scrolling and containers, with a fixture that
 * plays the application's side. The constructor puts a one-column list into the scene's window and
 * installs callbacks that reach the running test through the static `self`. Notifications go into
 * the inherited `log` as decimal codes and drawn items into `drawn`, so a test changes the list,
 * lets the queue settle and compares ids in order. Opening a container calls back into the
 * browser, because the notification handler adds the children.
 */
#include "platform/carbon/DataBrowser.h"

#include "Scene.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Items = std::vector<DataBrowserItemID>;

constexpr DataBrowserPropertyID kColumn = 'Col0';
constexpr DataBrowserItemID kUnselectable = 3;

// Items sort by their ids, and those from 100 on that are divisible by 100 are containers.
class DataBrowserTest : public Scene {
 protected:
  DataBrowserTest() {
    self = this;
    const QDRect bounds{0, 0, 101, 200};  // Five rows of 16.
    CreateDataBrowserControl(window, &bounds, &browser);
    SetDataBrowserListViewHeaderBtnHeight(browser, 0);
    AddDataBrowserListViewColumn(browser, kColumn);
    SetDataBrowserTableViewNamedColumnWidth(browser, kColumn, 100);
    SetDataBrowserListViewDisclosureColumn(browser, kColumn);
    const DataBrowserCallbacks callbacks{
        .itemData = answer,
        .itemCompare = [](ControlRef, auto first, auto second) { return first < second; },
        .itemNotification = [](ControlRef, auto item, auto what) { self->notified(item, what); },
        .drawItem = [](ControlRef, auto item, auto, auto, auto) { self->drawn.push_back(item); }};
    SetDataBrowserCallbacks(browser, &callbacks);
  }

  ~DataBrowserTest() override { DisposeControl(browser); }

  static OSStatus answer(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property,
                         DataBrowserItemData* data) {
    if (property == kDataBrowserItemIsContainerProperty) {
      data->flag = item % 100 == 0;
    } else if (property == kDataBrowserItemIsSelectableProperty) {
      data->flag = item != kUnselectable;
    } else {
      return errDataBrowserPropertyNotSupported;
    }
    return noErr;
  }

  void notified(DataBrowserItemID item, DataBrowserItemNotification what) {
    log.push_back(std::to_string(what));
    // The larger child goes in first, so the order 101, 102 in the tests can only come from
    // `itemCompare`.
    if (what == kDataBrowserContainerOpened) add({item + 2, item + 1}, item);
  }

  void add(const Items& added, DataBrowserItemID container = kDataBrowserNoItem) {
    AddDataBrowserItems(browser, container, added);
  }

  Items items(DataBrowserItemState state = 0) const {
    Items found;
    GetDataBrowserItems(browser, kDataBrowserNoItem, true, state, &found);
    return found;
  }

  // Row 0 is clicked at y 10 and row 4 at y 74, inside the 16-high rows that start at y 3.
  Items selectionAfterClick(int row, uint32_t modifiers = 0) {
    robot::click(window, {60, 10.0f + row * 16}, {.modifiers = modifiers});
    robot::settle();
    return items(kDataBrowserItemIsSelected);
  }

  static inline DataBrowserTest* self = nullptr;
  ControlRef browser = nullptr;
  Items drawn;
};

TEST_F(DataBrowserTest, ContainersAreFilledOnOpeningAndEmptiedOnClosing) {
  // The second 5 is a duplicate and is listed once.
  add({200, 5, 100, 5});
  // 200 is still closed, so 201 never enters the list and cannot be selected below.
  add({201}, 200);
  OpenDataBrowserContainer(browser, 100);
  OpenDataBrowserContainer(browser, 5);
  SetDataBrowserSelectedItems(browser, Items{102}, kDataBrowserItemsAssign);
  SetDataBrowserSelectedItems(browser, Items{201}, kDataBrowserItemsAssign);
  add({150, 100});
  EXPECT_THAT(items(), ElementsAre(5, 100, 101, 102, 150, 200));
  EXPECT_THAT(items(kDataBrowserItemIsSelected), ElementsAre(102));
  // Opening 5, which is no container, and assigning the unlisted 201 add no entries here.
  EXPECT_THAT(takeLog(), ElementsAre("8", "14"));
  show();
  EXPECT_THAT(drawn, ElementsAre(5, 100, 101, 102, 150));

  CloseDataBrowserContainer(browser, 100);
  EXPECT_THAT(items(), ElementsAre(5, 100, 150, 200));
  EXPECT_THAT(takeLog(), ElementsAre("9", "14"));
}

TEST_F(DataBrowserTest, OnlyRowsInViewAreDrawnOrHaveBounds) {
  for (DataBrowserItemID item = 1; item < 100; ++item) add({item});
  RevealDataBrowserItem(browser, 50);
  show();
  EXPECT_THAT(drawn, ElementsAre(46, 47, 48, 49, 50));
  QDRect cell;
  EXPECT_EQ(GetDataBrowserItemPartBounds(browser, 45, kColumn, &cell), errDataBrowserItemNotFound);
  EXPECT_EQ(GetDataBrowserItemPartBounds(browser, 46, kColumn, &cell), noErr);
  // The order is top, left, bottom, right: item 46 is the top row, from 3 to 3 + 16 = 19.
  EXPECT_EQ(cell, (QDRect{3, 3, 19, 182}));

  drawn.clear();
  // One item goes above the view, one inside it and one below; 46 stays on top and 51 fills the
  // freed row.
  RemoveDataBrowserItems(browser, Items{10, 47, 70});
  robot::settle();
  EXPECT_THAT(drawn, ElementsAre(46, 48, 49, 50, 51));
}

TEST_F(DataBrowserTest, TheUserCannotSelectWhatACallCan) {
  add({1, 2, 3, 4});
  show();
  EXPECT_THAT(selectionAfterClick(0), ElementsAre(1));
  EXPECT_THAT(selectionAfterClick(2), ElementsAre(1));
  // The range from 1 to 4 leaves out 3, which refuses selection by the user.
  EXPECT_THAT(selectionAfterClick(3, shiftKey), ElementsAre(1, 2, 4));
  EXPECT_THAT(selectionAfterClick(1, cmdKey), ElementsAre(1, 4));
  // Row 4 lies below the last of the four items, and a click there clears the selection.
  EXPECT_THAT(selectionAfterClick(4), IsEmpty());
  SetDataBrowserSelectedItems(browser, Items{kUnselectable}, kDataBrowserItemsAdd);
  EXPECT_TRUE(IsDataBrowserItemSelected(browser, kUnselectable));
}

TEST_F(DataBrowserTest, ItsScrollBarPagesWithoutSendingAHit) {
  for (DataBrowserItemID item = 1; item < 100; ++item) add({item});
  watch(browser, {kEventClassControl, kEventControlHit}, "hit");
  show();
  robot::click(window, {192, 62});
  robot::settle();
  // Items 1 to 5 were in view, so ending at 9 means a page moves four rows and keeps 5 visible.
  EXPECT_EQ(drawn.back(), 9u);
  EXPECT_THAT(takeLog(), IsEmpty());
}

}  // namespace
