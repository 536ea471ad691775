/*
 * Exercises the properties and methods that scripts use on a menu element, with a widget that
 * records calls in place of a native menu. The tests set properties and call methods on the
 * element; MenuElementProperties, added as a component, handles them and passes the effects to the
 * widget, where the tests read them back.
 */
#include <gtest/gtest.h>

#include "tests/ui/host/TestHost.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/properties/ElementRoles.h"
#include "ui/core/properties/MenuElementProperties.h"
#include "ui/core/widget/UIWidgetMenu.h"
#include "ui/events/KeyState.h"

namespace Wexel {
namespace {

struct MenuWidget : UIWidgetMenu {
  explicit MenuWidget(ElementBase& element) : UIWidgetMenu(element) {}

  bool isEnabled() override { return enabled; }
  void setEnabled(bool value) override { enabled = value; }
  void setShortcutKey(const KeyState& key) override { shortcut = key; }
  void notify(const String& callback, const Array& args) override {
    log += callback + "(" + args.toString() + ")";
  }
  int32_t popUp(Position corner) override {
    log += String::print("popUp(%d,%d)", corner.x, corner.y);
    return 0;
  }
  bool walk(const Visitor&, bool) override { return true; }

  bool enabled = true;
  KeyState shortcut;
  String log;
};

// The type word decides what the element may do: show fails for "menu" and pops up for
// "popupmenu". The last constructor argument names the callback that notify uses when it is called
// without arguments.
struct Menu : ElementBase, MenuRole {
  explicit Menu(const char* typeWord) : ElementBase("Menu", typeWord, {}, {}, nullptr, "onSelect") {
    addComponent(*makeRef<MenuElementProperties>());
    setWidget(std::make_unique<MenuWidget>(*this));
  }

  // The cast holds because the constructor installs a MenuWidget and the tests never replace it.
  MenuWidget& widget() { return static_cast<MenuWidget&>(*getWidget()); }

  Ref<ElementBase> createInstance(ElementBase*, const String&, const Array&) override { return {}; }
  String getId() const override { return "tools"; }
  Ref<LiveObject> findById(const String&) override { return {}; }
  void removeFromMenu() override {}
};

class MenuElementPropertiesTest : public testing::Test {
  TestHost host_;
};

TEST_F(MenuElementPropertiesTest, KeepsItsShortcutWhenANewOneDoesNotParse) {
  const auto menu = makeRef<Menu>("command");
  ASSERT_EQ(menu->putByName("shortcutKey", "cmd+s"), kOk);
  EXPECT_EQ(menu->putByName("shortcutKey", "cmd+"), kBadArgument);
  EXPECT_EQ(menu->putByName("shortcutKey", "cmd+"), kBadArgument);
  // The property returns the text as the script wrote it, while the widget holds the parsed key,
  // whose own text is "Cmd+S". Neither is touched by the two failed assignments.
  EXPECT_EQ(menu->getProperty(PropertyID::kShortcutKey).getString(), "cmd+s");
  EXPECT_EQ(menu->widget().shortcut.getShortcutText(false), "Cmd+S");

  EXPECT_EQ(menu->putByName("shortcutKey", ""), kOk);
  EXPECT_FALSE(menu->widget().shortcut.hasKey());
}

TEST_F(MenuElementPropertiesTest, NotifiesWhileEnabledAndShowsOnlyPopups) {
  EXPECT_EQ(makeRef<Menu>("menu")->callMethod(MethodID::kShow, {1, 2}), kGeneralError);

  const auto menu = makeRef<Menu>("popupmenu");
  // A coordinate of 1.5 is refused before the widget is asked, so the log has no entry for this
  // call.
  EXPECT_EQ(menu->callMethod(MethodID::kShow, {1.5, 2}), kOutOfRange);
  EXPECT_EQ(KtCore::kOk, menu->callMethod(MethodID::kShow, {1, 2}));
  EXPECT_EQ(KtCore::kOk, menu->callMethod(MethodID::kNotify));
  EXPECT_EQ(KtCore::kOk, menu->callMethod(MethodID::kNotify, {"onOther", 7}));
  EXPECT_EQ(KtCore::kOk, menu->putByName("enabled", false));
  // Notifying a disabled menu still succeeds, but nothing reaches the widget: the log ends with
  // the onOther(7) sent before.
  EXPECT_EQ(KtCore::kOk, menu->callMethod(MethodID::kNotify));
  EXPECT_EQ(menu->widget().log, "popUp(1,2)onSelect()onOther(7)");
}

}  // namespace
}  // namespace Wexel
