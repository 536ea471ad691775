/*
 * Drives the toolkit from both of its sides: C++ calls on an element's host interface or on the
 * toolkit itself, and scripts that observe the effect. A fresh TestHost per test runs the scripts.
 * Its outcome() gives the result as text, or the error number when the script fails, so "46" or
 * "2" below is a refused access. Arrays are joined with commas, and an undefined entry shows as
 * nothing between them.
 */
#include <gmock/gmock.h>

#include "platform/ktcore/Dialogs.h"
#include "tests/ui/host/MemoryWindow.h"
#include "tests/ui/host/MessageRecorder.h"
#include "tests/ui/host/TestHost.h"
#include "ui/core/window/ProxyWindowElement.h"
#include "ui/events/UIFont.h"

namespace Wexel {
namespace {

class HostInterfaceTest : public testing::Test {
 protected:
  // The path is a script expression, so "Checkbox" reaches a class and "b" a global variable. It
  // must yield an object, as the result is dereferenced unchecked.
  UIElementInterface& element(const char* path) {
    return *host_.run(path).getLiveObject()->getAs<UIElementInterface>(ElementTag::kHostInterface);
  }

  TestHost host_;
};

TEST_F(HostInterfaceTest, TypeWordOfOneParentWinsAndTellsItsNotifier) {
  const auto notifier = makeRef<MessageRecorder>();
  // Without a parent the word "button" is already taken. Limited to "Group" it is free, and inside
  // a group it then wins over the general registration.
  EXPECT_EQ(element("Checkbox").registerType("button", nullptr, nullptr), kTypeAlreadyRegistered);
  EXPECT_EQ(element("Checkbox").registerType("button", "Group", notifier.get(), nullptr), kOk);

  host_.run("w = new Window('palette'); g = w.add('group')");
  EXPECT_EQ(host_.outcome("[w.add('button'), g.add('button')]"),
            "[object Button],[object Checkbox]");
  // Removing the checkbox is not enough for kElementDestroyed to be expected; the collection has
  // to follow. The plain button in the window sends this notifier nothing.
  host_.run("g.remove(0); probe.collect()");
  EXPECT_THAT(notifier->messages, testing::ElementsAre(kElementCreated, kElementDestroyed));

  EXPECT_EQ(element("Button").unregisterType("button", nullptr), kOk);
  // The first call took the registration away, so a second finds nothing, and adding a button to
  // the window fails.
  EXPECT_EQ(element("Button").unregisterType("button", nullptr), kUndefined);
  EXPECT_EQ(host_.outcome("w.add('button')"), "502");
}

TEST_F(HostInterfaceTest, WindowThemeChoosesTheWidgetCreator) {
  // The creator is stored under a theme name. A window with the theme 'light' finds none under its
  // name and gets the usual widget, whose empty help tip ends the expected "dark,".
  element("Button").setWidgetCreator("dark", [](ElementBase& button, void*) {
    std::unique_ptr<UIWidget> widget = std::make_unique<MemoryWidget>(button);
    widget->setHelpTip("dark");
    return widget;
  });
  host_.run(
      "function tip(theme) {"
      "  var w = new Window('palette', '', undefined, {theme: theme});"
      "  return probe.widget(w.add('button')).helpTip; }");
  EXPECT_EQ(host_.outcome("[tip('dark'), tip('light')]"), "dark,");
}

TEST_F(HostInterfaceTest, MarkedPropertiesResistScripts) {
  host_.run("w = new Window('palette'); b = w.add('button')");
  element("b").setReadOnlyProperties({PropertyID::kText});
  // A second list adds to the first: text is still refused below although this call names only
  // enabled.
  element("b").setReadOnlyProperties({PropertyID::kEnabled});
  // Properties and methods can be hidden by the same list. Hidden members vanish from `in` and
  // from enumeration, while the read-only text stays visible.
  element("b").setHiddenProperties({PropertyID::kHelpTip, MethodID::kHide});
  EXPECT_EQ(host_.outcome("b.text = 'x'"), "46");
  EXPECT_EQ(host_.outcome("['hide' in b, 'helpTip' in b, 'text' in b, b.hasOwnProperty('hide')]"),
            "false,false,true,false");
  EXPECT_EQ(host_.outcome("Object.keys(b).indexOf('helpTip')"), "-1");
  // Borrowing hide from another button does not get round the mark, because the check applies to
  // the object it is called on. Even typeof fails here instead of giving "undefined".
  for (const char* use : {"b.helpTip", "typeof b.hide", "b.hide()", "w.add('button').hide.call(b)",
                          "b.hide = 1", "b.helpTip = 'x'"}) {
    EXPECT_EQ(host_.outcome(use), "2") << use;
  }
  EXPECT_EQ(element("b").getElement().callMethod(MethodID::kHide), kUndefined);

  // The host can still write a read-only property this way. An empty list then clears the marks,
  // so the script may append its 's' to "host".
  EXPECT_EQ(element("b").putUnchecked(PropertyID::kText, "host"), kOk);
  element("b").setReadOnlyProperties({});
  EXPECT_EQ(host_.outcome("b.text += 's'"), "hosts");
}

TEST_F(HostInterfaceTest, OneProxyStandsForEachNativeWindow) {
  // The wrapper reports the handle it was created for, which lets a proxy be matched to a native
  // window. The addresses of two local ints serve as distinct handles and are not read through.
  const WidgetCreator wrap = [](ElementBase& window, void* handle) -> std::unique_ptr<UIWidget> {
    struct Wrapper : MemoryWidget {
      Wrapper(ElementBase& element, void* handle) : MemoryWidget(element), handle(handle) {}
      void* getNativeHandle() override { return handle; }
      void* handle;
    };
    return std::make_unique<Wrapper>(window, handle);
  };
  int first = 0;
  int second = 0;
  ProxyWindowElement* proxy = ProxyWindowElement::findOrCreate(nullptr, &first, wrap);
  // The same handle gives back the same proxy, another handle a new one, and a null handle none.
  // Hence two children are counted after four calls.
  EXPECT_EQ(ProxyWindowElement::findOrCreate(nullptr, &first, wrap), proxy);
  EXPECT_NE(ProxyWindowElement::findOrCreate(nullptr, &second, wrap), proxy);
  EXPECT_EQ(ProxyWindowElement::findOrCreate(nullptr, nullptr, wrap), nullptr);
  EXPECT_EQ(host_.outcome("Window.children.length"), "2");

  host_.run("p = Window.children[0]; p.onMove = function () { p.moved = true; }");
  proxy->getWidget()->setBounds({0, 0, 640, 480});
  // Firing the event reports kOk, yet the script's handler leaves no trace: p.moved is still
  // undefined, which is the empty entry after the last comma below.
  EXPECT_EQ(proxy->fireEvent("onMove"), kOk);
  EXPECT_EQ(host_.outcome("[p.type, p.size, p.moved]"), "application,640,480,");
  EXPECT_EQ(host_.outcome("p.size = [1, 1]"), "46");
  // The window methods are hidden.
  EXPECT_EQ(host_.outcome("p.show()"), "2");
}

TEST_F(HostInterfaceTest, ApplicationFontsFallBack) {
  WexelBase& toolkit = host_.toolkit();
  // The name is matched without regard to case, since the script reads this font as f.palette.
  EXPECT_EQ(toolkit.setApplicationFont("Palette", "{family: 'Times', size: 9}", nullptr), kOk);
  // A font that cannot be made is refused and "code" keeps its fallback, Courier New. Names
  // without a font of their own, such as "other", share the dialog font.
  EXPECT_EQ(toolkit.setApplicationFont("code", "No Such Font:9", nullptr), kInvalidFontName);
  EXPECT_EQ(toolkit.getApplicationFont("other"), toolkit.getApplicationFont("dialog"));
  host_.run("f = Wexel.applicationFonts");
  EXPECT_EQ(host_.outcome("[f.palette.family, f.code.family, f.window.family]"),
            "Times,Courier New,Lucida Grande");
}

TEST_F(HostInterfaceTest, CompatibilityFlagIsSetUnlessItHasAValue) {
  host_.run("Wexel.compatibility.wl2LayoutManager = false");
  // The script has given this flag a value, so the host's call is turned down and the value false
  // survives. The second flag has none and becomes true.
  EXPECT_EQ(host_.toolkit().setCompatibilityFlag("wl2LayoutManager", nullptr), kNotInitialized);
  EXPECT_EQ(host_.toolkit().setCompatibilityFlag("wl1PanelCoordinates", nullptr), kOk);
  EXPECT_FALSE(WindowElementBase::getCompatibilityFlag("wl2LayoutManager"));
  EXPECT_TRUE(WindowElementBase::getCompatibilityFlag("wl1PanelCoordinates"));
}

TEST_F(HostInterfaceTest, LogByPathStartsEmptyAndIsIndentedByDepth) {
  WexelBase& toolkit = host_.toolkit();
  for (const char* line : {"dropped", "kept"}) {
    // Opening the same path again empties the file, so "dropped" from the first pass must be gone.
    // MatchesRegex compares the whole content, and a leftover line would fail it.
    ASSERT_EQ(toolkit.setLogFile("~/host.log"), kOk);
    // The depth is raised in both passes and not lowered in between.
    toolkit.changeTraceDepth(true);
    EXPECT_EQ(KtCore::kOk, toolkit.trace(0, line));
    EXPECT_EQ(KtCore::kOk, toolkit.setLogFile(nullptr));
  }
  EXPECT_THAT(host_.outcome("probe.readFile('~/host.log')").utf8(),
              testing::MatchesRegex("    1\\[2\\]: [0-9.]+ kept\n"));
}

TEST_F(HostInterfaceTest, ServesResourceTextsUntilItEnds) {
  static constexpr ResourceEntry kTexts[] = {{"greeting", 7}};
  static constexpr ResourceTable kTable = {.texts = kTexts};
  EXPECT_EQ(host_.toolkit().addResourceTable(kTable, nullptr), kOk);
  // The text is made from the entry's id by the memory toolkit's resource service: id 7 gives
  // "text 7".
  EXPECT_EQ(host_.outcome("Wexel.getResourceText('greeting')"), "text 7");

  // Ending the toolkit also takes its globals away from scripts, and further tables are refused.
  EXPECT_EQ(KtCore::kOk, host_.toolkit().terminate(nullptr));
  EXPECT_EQ(host_.toolkit().addResourceTable(kTable, nullptr), kNotInitialized);
  EXPECT_EQ(host_.outcome("[typeof Wexel, typeof Window, typeof Button, typeof Event]"),
            "undefined,undefined,undefined,undefined");
}

TEST_F(HostInterfaceTest, StandardDialogsGetTitlesAndFlags) {
  struct Backend : KtCore::Dialogs::Backend {
    MOCK_METHOD(void, alert, (const String&, const String&, bool), (override));
    MOCK_METHOD(bool, confirm, (const String&, const String&, bool), (override));
    MOCK_METHOD(std::optional<String>, prompt, (const String&, const String&, const String&),
                (override));
  } dialogs;
  // A missing title is replaced by a standard one. The backend takes the title first, whereas the
  // script passes the message first.
  EXPECT_CALL(dialogs, alert(String("Script Alert"), String("a"), false));
  // The script's second argument, true, reaches the backend as false.
  EXPECT_CALL(dialogs, confirm(String("T"), String("b"), false)).WillOnce(testing::Return(true));
  EXPECT_CALL(dialogs, prompt(String("Script Prompt"), String("c"), String("d")))
      .WillOnce(testing::Return(std::nullopt));

  KtCore::Dialogs::setBackend(&dialogs);
  // JSON tells null from true and keeps the entries apart. The undefined result of alert also
  // becomes null, as it does in any JSON array.
  EXPECT_EQ(host_.outcome("JSON.stringify([Window.alert('a'), Window.confirm('b', true, 'T'),"
                          "                Window.prompt('c', 'd')])"),
            "[null,true,null]");
  // The backend is a local object, so it must be unset before it goes out of scope.
  KtCore::Dialogs::setBackend(nullptr);
}

}  // namespace
}  // namespace Wexel
