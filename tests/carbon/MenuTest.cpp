/*
 * Checks menus as a list looked up by id, as popups, as shortcuts and as a menu bar inside a
 * window. The fixture links a File menu to a submenu by id and logs each update and process
 * command that reaches the window. Popping up a menu blocks until it closes, so the keys that
 * steer it are queued with `robot::whenIdle` beforehand. The logs then show the order: items are
 * updated when their menu opens, and the choice is sent last.
 */
#include "Scene.h"
#include "platform/carbon/Input.h"
#include "platform/carbon/Menus.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr MenuID kFileMenu = 200;
constexpr MenuID kRecentMenu = 201;

// A "File" menu in the menu bar: Open, a separator, and a submenu that holds Last.
class MenuTest : public Scene {
 protected:
  MenuTest() {
    CreateNewMenu(kFileMenu, kMenuAttrCondenseSeparators, file.out());
    CreateNewMenu(kRecentMenu, 0, recent.out());
    SetMenuTitleWithCFString(file.get(), makeCFString("File").get());
    InsertMenu(file.get(), 0);
    // This makes the submenu findable by its id without giving it a place in the menu bar.
    InsertMenu(recent.get(), kInsertHierarchicalMenu);
    append(file.get(), "Open", 'open');
    append(file.get(), "", 0, kMenuItemAttrSeparator);
    append(file.get(), "Recent", 'rcnt');
    // Items count from 1 and the separator counts too, so Recent is item 3.
    SetMenuItemHierarchicalID(file.get(), 3, kRecentMenu);
    append(recent.get(), "Last", 'last');

    logCommands(kEventCommandUpdateStatus, "update ");
    logCommands(kEventCommandProcess, "process ");
    show();
  }

  // The menu list is shared between tests, so both ids are taken out here; the members release
  // their own references after that.
  ~MenuTest() override {
    DeleteMenu(kFileMenu);
    DeleteMenu(kRecentMenu);
  }

  static void append(MenuRef menu, const char* text, MenuCommand command,
                     MenuItemAttributes attributes = 0) {
    InsertMenuItemTextWithCFString(menu, makeCFString(text).get(), CountMenuItems(menu), attributes,
                                   command);
  }

  void logCommands(uint32_t kind, std::string prefix) {
    on(window, {kEventClassCommand, kind}, [this, prefix](EventHandlerCallRef, EventRef event) {
      const auto id = parameter<HICommand>(event, kEventParamDirectObject, typeHICommand).commandID;
      // The command id is four characters packed into 32 bits, highest byte first.
      log.push_back(prefix + char(id >> 24) + char(id >> 16) + char(id >> 8) + char(id));
      return noErr;
    });
  }

  static void pressInOpenMenu(std::initializer_list<const char*> keys) {
    for (const char* key : keys) robot::pressKey(nullptr, key);
  }

  CFRef<MenuRef> file;
  CFRef<MenuRef> recent;
};

TEST_F(MenuTest, TheRootMenuCarriesTheApplicationMenuAndThenTheInsertedOnes) {
  const CFRef root(AcquireRootMenu());
  CFRef<MenuRef> edit;
  CreateNewMenu(202, 0, edit.out());
  InsertMenu(edit.get(), kFileMenu);
  const auto carried = [&] {
    std::vector<MenuID> ids;
    // Items count from 1, and the loop ends at the first index past the last item, where the call
    // fails.
    for (MenuID id; GetMenuItemHierarchicalID(root.get(), ids.size() + 1, &id) == noErr;) {
      ids.push_back(id);
    }
    return ids;
  };
  EXPECT_THAT(carried(), ElementsAre(kApplicationMenuID, 202, kFileMenu));

  const MenuRef stale = edit.get();
  // Two references keep the menu alive, this one and the list's. Both have to go before `stale` is
  // invalid.
  edit = {};
  DeleteMenu(202);
  EXPECT_THAT(carried(), ElementsAre(kApplicationMenuID, kFileMenu));
  EXPECT_FALSE(IsValidMenu(stale));
  EXPECT_EQ(SetMenuTitleWithCFString(stale, nullptr), menuInvalidErr);
}

TEST_F(MenuTest, CommandsAreFoundWhereTheyAreNow) {
  MenuRef menu = nullptr;
  MenuItemIndex item = 0;
  // Inserting after item 0 puts the new item first and moves Last to 2, so the search must not
  // rely on old positions.
  InsertMenuItemTextWithCFString(recent.get(), nullptr, 0, 0, 'frst');
  // A null start searches all the menus, and File leads to the command through its submenu.
  for (const MenuRef start : {MenuRef{}, file.get()}) {
    ASSERT_EQ(GetIndMenuItemWithCommandID(start, 'last', &menu, &item), noErr);
    EXPECT_EQ(menu, recent.get());
    EXPECT_EQ(item, 2);
  }
  EXPECT_EQ(GetIndMenuItemWithCommandID(nullptr, kHICommandQuit, nullptr, nullptr), noErr);

  DeleteMenuItem(recent.get(), 2);
  EXPECT_EQ(GetIndMenuItemWithCommandID(nullptr, 'last', &menu, &item), menuItemNotFoundErr);
  // `recent` still holds the menu, but once it is off the list its commands are no longer found.
  DeleteMenu(kRecentMenu);
  EXPECT_EQ(GetIndMenuItemWithCommandID(nullptr, 'frst', &menu, &item), menuItemNotFoundErr);
}

TEST_F(MenuTest, APopupUpdatesItsItemsAndThenSendsTheChoice) {
  robot::whenIdle([] { pressInOpenMenu({"Down", "Down", "Right", "Return"}); });
  // The result holds the menu id in the high 16 bits and the item in the low ones. The second Down
  // skips the separator and lands on Recent, Right opens it, and Return takes Last.
  EXPECT_EQ(PopUpMenuSelect(file.get(), 100, 100), kRecentMenu << 16 | 1);
  EXPECT_THAT(takeLog(), ElementsAre("update open", "update rcnt", "update last", "process last"));

  robot::whenIdle([] { pressInOpenMenu({"Esc"}); });
  EXPECT_EQ(PopUpMenuSelect(recent.get(), 100, 100), 0);
  EXPECT_THAT(takeLog(), ElementsAre("update last"));
}

TEST_F(MenuTest, AnItemThatGoesWhileItsMenuIsOpenIsNotChosen) {
  append(recent.get(), "Other", 'othr');
  robot::whenIdle([&] {
    // By the time of the keys Other has become item 1, yet the result is 0 and not Other.
    DeleteMenuItem(recent.get(), 1);
    pressInOpenMenu({"Down", "Return"});
  });
  EXPECT_EQ(PopUpMenuSelect(recent.get(), 100, 100), 0);
}

TEST_F(MenuTest, AShortcutNeedsItsExactModifiersAndAnEnabledPath) {
  SetMenuItemCommandKey(recent.get(), 1, true, kVK_ANSI_A);
  SetMenuItemModifiers(recent.get(), 1, kMenuShiftModifier);
  // The key set above is a key code and not a character, and this attribute makes it count as one.
  ChangeMenuItemAttributes(recent.get(), 1, kMenuItemAttrUseVirtualKey, 0);
  const auto press = [&](const char* key) {
    robot::pressKey(window, key);
    robot::settle();
    return takeLog();
  };
  EXPECT_THAT(press("Ctrl+Shift+A"), ElementsAre("update last", "process last"));
  EXPECT_THAT(press("Ctrl+A"), IsEmpty());

  DisableMenuItem(recent.get(), 1);
  // The update is still sent for a disabled item; only the command is held back.
  EXPECT_THAT(press("Ctrl+Shift+A"), ElementsAre("update last"));
  EnableMenuItem(recent.get(), 1);
  // Item 0 stands for the whole menu. With File disabled the path to Last is cut, and not even the
  // update is sent.
  DisableMenuItem(file.get(), 0);
  EXPECT_THAT(press("Ctrl+Shift+A"), IsEmpty());
}

TEST_F(MenuTest, TheMenuBarShowsTheRootMenuInTheWindowThatAsks) {
  SetMenuTitleWithCFString(GetMenuHandle(kApplicationMenuID), makeCFString("App").get());
  ASSERT_EQ(ShowMenuBarInWindow(window), noErr);
  robot::pressMouse(window, {60, GetMBarHeight() / 2.0f});
  pressInOpenMenu({"Down", "Return"});
  robot::settle();
  // Recent never opened, so there is no "update last".
  EXPECT_THAT(takeLog(), ElementsAre("update open", "update rcnt", "process open"));
}

}  // namespace
