// The ids that a host sets aside for the menus of scripts, the names by which it knows its own, and
// the command events that reach scripts.

#include "../widgets/Host.h"
#include "platform/carbon/Menus.h"
#include "ui/elements/menus/MenuElement.h"
#include "ui/mac/containers/menus/MacOS_MenuWidget.h"

namespace Wexel {
namespace {

class MenuWidgetTest : public Host {
 protected:
  Code start(const HostConfiguration& configuration, const char* commandPrefix = "c.") {
    if (toolkit) {
      EXPECT_EQ(KtCore::kOk, toolkit->terminate(nullptr));
    }
    Host::start({}, configuration);
    return toolkit->setMenuIdPrefixes("g.", "m.", commandPrefix, nullptr);
  }

  // The native id of a new popup menu, or the number of the error.
  int32_t makePopup() {
    Variant menu;
    if (!engine->evaluate("new MenuElement('popupmenu', 'P')", &menu)) {
      const int32_t code = engine->getError().getCode();
      engine->clearErrors();
      return -code;
    }
    popups.push_back(menu);
    return GetMenuID(static_cast<MenuRef>(toElement(menu)->getWidget()->getNativeHandle()));
  }

  std::vector<Variant> popups;
};

TEST_F(MenuWidgetTest, ARangeNeeds2048IdsAfterItsFirst) {
  const struct {
    HostConfiguration configuration;
    Code answer;
  } cases[] = {
      {{.firstMenuID = 1000, .lastMenuID = 3047}, kOutOfRange},
      {{.firstMenuID = 1000, .lastMenuID = 3048, .firstCommandID = 10, .lastCommandID = 2057},
       kOutOfRange},
      {{.firstMenuID = 3048, .lastMenuID = 1000}, kOutOfRange},
      {{.firstMenuID = 1000, .lastMenuID = 3048}, kOk},
  };
  for (const auto& [configuration, answer] : cases) {
    EXPECT_EQ(start(configuration), answer);
    EXPECT_EQ(LiveObject::getFactory(MenuElement::kClassName) != nullptr, answer == kOk);
  }
  EXPECT_EQ(makePopup(), 1001);
}

TEST_F(MenuWidgetTest, IdsComeAroundToTheFirstFreeOneAndRunOutAfterARound) {
  ASSERT_EQ(start({.firstMenuID = 1000, .lastMenuID = 3048}), kOk);
  CFRef<MenuRef> taken;
  CreateNewMenu(1002, 0, taken.out());
  InsertMenu(taken.get(), kInsertHierarchicalMenu);

  EXPECT_EQ(makePopup(), 1001);
  EXPECT_EQ(makePopup(), 1003);
  while (popups.size() < 2047) ASSERT_GT(makePopup(), 0);
  EXPECT_EQ(makePopup(), -kOutOfRange);

  EXPECT_EQ(KtCore::kOk, toElement(popups.front())->callMethod(MethodID::kRemove));
  EXPECT_EQ(makePopup(), 1001);
  DeleteMenu(1002);
}

TEST_F(MenuWidgetTest, AMenuThatFailsLeavesItsParentAsItWas) {
  ASSERT_EQ(start({.firstMenuID = 1000, .lastMenuID = 3048}), kOk);
  Variant parent;
  ASSERT_TRUE(
      engine->evaluate("new MenuElement('menu', 'T', 'at the end of menubar', 't')", &parent));
  std::vector<CFRef<MenuRef>> taken(2048);
  for (MenuID id = 1001; CFRef<MenuRef> & menu : taken) {
    CreateNewMenu(id++, 0, menu.out());
    InsertMenu(menu.get(), kInsertHierarchicalMenu);
  }

  EXPECT_EQ(run("try { new MenuElement('menu', 'Sub', '-at the end of t-', 'sub') }"
                "catch (error) { error.number }"),
            "41");
  EXPECT_EQ(toElement(parent)->getChildCount(), 0);
  EXPECT_EQ(CountMenuItems(static_cast<MenuRef>(toElement(parent)->getWidget()->getNativeHandle())),
            0);
  EXPECT_EQ(run("MenuElement.find('sub')"), "null");
  for (MenuID id = 1001; id <= 3048; ++id) DeleteMenu(id);
}

TEST_F(MenuWidgetTest, AHostsIdsLoseTheirPrefixesAndStandardNamesBecomePaths) {
  const struct {
    const char* commandPrefix;
    const char* hostID;
    const char* id;
  } cases[] = {
      {"c.", "g.tools/sort", "tools/sort"},
      {"c.", "c.copy", "edit/copy"},
      {"c.", "c.other", "other"},
      {"c.", "m.file", "file"},
      {"c.", "x.file", "x.file"},
      {"", "copy", "edit/copy"},
      {"", "m.file", "m.file"},
  };
  for (const auto& [commandPrefix, hostID, id] : cases) {
    EXPECT_EQ(KtCore::kOk, start({.firstMenuID = 1000, .lastMenuID = 3048}, commandPrefix));
    EXPECT_EQ(MenuElement::idFromHostId(hostID), id) << commandPrefix << " " << hostID;
  }
}

TEST_F(MenuWidgetTest, OnlyAMenusCommandReachesAHandlerAndOnlyAHandlerTakesIt) {
  ASSERT_EQ(start({.firstMenuID = 1000, .lastMenuID = 3048}), kOk);
  Variant command;
  ASSERT_TRUE(
      engine->evaluate("new MenuElement('menu', 'T', 'at the end of menubar', 't');"
                       "var c = new MenuElement('command', 'C', 'at the end of t');"
                       "var heard = []; c.onSelect = function () { heard.push('select') }; c",
                       &command));
  const auto& widget = dynamic_cast<MacOS_MenuWidget&>(*toElement(command)->getWidget());
  const auto send = [&](uint32_t kind, uint32_t attributes, uint32_t context) {
    const OwnedEvent event = CreateEvent(kEventClassCommand, kind);
    SetEventParameter(event.get(), kEventParamDirectObject, typeHICommand,
                      HICommand{.attributes = attributes, .commandID = widget.getCommandID()});
    SetEventParameter(event.get(), kEventParamMenuContext, typeUInt32, context);
    return SendEventToEventTarget(event.get(), GetApplicationEventTarget());
  };

  const struct {
    uint32_t kind;
    uint32_t attributes;
    uint32_t context;
    OSStatus answer;
  } cases[] = {
      {kEventCommandProcess, kHICommandFromMenu, kMenuContextMenuBarTracking, noErr},
      {kEventCommandProcess, 0, 0, eventNotHandledErr},
      {kEventCommandProcess, kHICommandFromMenu, kMenuContextCommandIDSearch, eventNotHandledErr},
      {kEventCommandUpdateStatus, kHICommandFromMenu, 0, eventNotHandledErr},
  };
  for (const auto& [kind, attributes, context, answer] : cases) {
    EXPECT_EQ(send(kind, attributes, context), answer)
        << kind << " " << attributes << " " << context;
  }
  EXPECT_EQ(run("heard.join()"), "select");
  run("c.onDisplay = function () { heard.push('display') }");
  EXPECT_EQ(send(kEventCommandUpdateStatus, kHICommandFromMenu, 0), noErr);
  EXPECT_EQ(run("heard.join()"), "select,display");
}

}  // namespace
}  // namespace Wexel
