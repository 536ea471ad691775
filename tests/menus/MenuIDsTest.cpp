// The ids that a host sets aside for the menus of scripts, and the names by which it knows its own.

#include "../widgets/Host.h"
#include "platform/carbon/Menus.h"
#include "ui/elements/menus/MenuElement.h"

namespace Wexel {
namespace {

class MenuIDsTest : public Host {
 protected:
  Code start(const HostConfiguration& configuration, const char* commandPrefix = "c.") {
    if (toolkit) toolkit->terminate(nullptr);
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

TEST_F(MenuIDsTest, ARangeNeeds2048IdsAfterItsFirst) {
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

TEST_F(MenuIDsTest, IdsComeAroundToTheFirstFreeOneAndRunOutAfterARound) {
  ASSERT_EQ(start({.firstMenuID = 1000, .lastMenuID = 3048}), kOk);
  CFRef<MenuRef> taken;
  CreateNewMenu(1002, 0, taken.out());
  InsertMenu(taken.get(), kInsertHierarchicalMenu);

  EXPECT_EQ(makePopup(), 1001);
  EXPECT_EQ(makePopup(), 1003);
  while (popups.size() < 2047) ASSERT_GT(makePopup(), 0);
  EXPECT_EQ(makePopup(), -kOutOfRange);

  toElement(popups.front())->callMethod(MethodID::kRemove);
  EXPECT_EQ(makePopup(), 1001);
  DeleteMenu(1002);
}

TEST_F(MenuIDsTest, AHostsIdsLoseTheirPrefixesAndStandardNamesBecomePaths) {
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
    start({.firstMenuID = 1000, .lastMenuID = 3048}, commandPrefix);
    EXPECT_EQ(MenuElement::idFromHostId(hostID), id) << commandPrefix << " " << hostID;
  }
}

}  // namespace
}  // namespace Wexel
