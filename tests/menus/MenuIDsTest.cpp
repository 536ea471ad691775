// The ids that a host sets aside for the menus of scripts, and the names by which it knows its own.

#include <gmock/gmock.h>

#include "platform/carbon/Menus.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/InitTerm.h"
#include "ui/elements/menus/MenuElement.h"
#include "ui/mac/root/OS_Wexel.h"

namespace Wexel {
namespace {

Code invokeNothing(void*, const Variant&, const char*, const Array&, Variant&, Error*) {
  return kOk;
}

class MenuIDsTest : public testing::Test {
 protected:
  MenuIDsTest() {
    KtCore::InitTerm::init();
    KtScript::InitTerm::init();
    engine = KtScript::Engine::createEngine();
  }

  ~MenuIDsTest() override {
    if (toolkit) toolkit->terminate(nullptr);
    engine->shutdown();
    KtScript::InitTerm::exit();
    KtCore::InitTerm::exit();
  }

  Code start(HostConfiguration configuration, const char* commandPrefix = "c.") {
    if (toolkit) toolkit->terminate(nullptr);
    toolkit = makeRef<OS_Wexel>(configuration, HostCallbacks{.invokeScriptMethod = invokeNothing});
    EXPECT_EQ(toolkit->initialize(nullptr), kOk);
    toolkit->setApplicationFont("dialog", "Lucida Grande:13", nullptr);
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

  Ref<KtScript::Engine> engine;
  Ref<OS_Wexel> toolkit;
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
