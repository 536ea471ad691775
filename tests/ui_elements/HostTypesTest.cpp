/*
 * Tests what a host program can add to the toolkit: element types of its own, flags that choose
 * their members, and widget creators that replace the default ones. Each test gets a fresh
 * TestHost with a palette window in the script global w. Most checks run a script and compare its
 * text, or the number of the error it throws; others look straight at the element or widget in
 * C++. WorkspaceTest builds on the same fixture with a container type that holds tabs and
 * documents.
 */
#include <gmock/gmock.h>

#include "tests/ui/host/MemoryWidget.h"
#include "tests/ui/host/MessageRecorder.h"
#include "tests/ui/host/TestHost.h"
#include "ui/core/widget/UIWidgetDocumentInterface.h"
#include "ui/core/widget/UIWidgetTabInterface.h"
#include "ui/elements/ElementClasses.h"
#include "ui/elements/panels/PanelElement.h"

namespace Wexel {
namespace {

class HostTypesTest : public testing::Test {
 protected:
  void SetUp() override { host_.run("w = new Window('palette')"); }

  // The path can be any script expression that yields an element. It is evaluated on each call, so
  // one with w.add() makes a new element every time.
  ElementBase& element(const char* path) { return *toElement(host_.run(path)); }

  Code registerType(const char* className, const char* typeWord, uint32_t flags,
                    LiveObject* notifier = nullptr) {
    return element("w").registerCustomType(className, typeWord, flags, notifier, nullptr);
  }

  TestHost host_;
};

TEST_F(HostTypesTest, HostIsToldOfEveryElementOfItsType) {
  const auto notifier = makeRef<MessageRecorder>();
  ASSERT_EQ(registerType("Dial", "dial", 0, notifier.get()), kOk);
  EXPECT_EQ(host_.outcome("[w.add('dial', undefined, {name: 'd'}), probe.widget(w.d) !== null]"),
            "[object Dial],true");
  // Exactly one message is expected, although the element was also looked up by name and probed.
  EXPECT_THAT(notifier->messages, testing::ElementsAre(kElementCreated));
  // The element has to be removed from the window and then collected before the host hears of its
  // end.
  host_.run("w.remove(0); probe.collect()");
  EXPECT_THAT(notifier->messages, testing::ElementsAre(kElementCreated, kElementDestroyed));
}

TEST_F(HostTypesTest, SecondRegistrationChangesNothing) {
  ASSERT_EQ(registerType("Dial", "dial", CustomTypeFlag::kText), kOk);
  // Both the same class with other flags and a new class for a known type word are refused.
  EXPECT_EQ(registerType("Dial", "dial", 0), kTypeAlreadyRegistered);
  EXPECT_EQ(registerType("Knob", "dial", 0), kTypeAlreadyRegistered);
  // Knob must not exist after its refusal, and Dial must still have the text member from the first
  // registration's flag.
  EXPECT_EQ(host_.outcome("[typeof Knob, typeof Dial.text, typeof w.add('dial').text]"),
            "undefined,string,string");
}

TEST_F(HostTypesTest, FlagsChooseTheMembers) {
  using namespace CustomTypeFlag;
  EXPECT_EQ(KtCore::kOk, registerType("Plain", "plain", 0));
  EXPECT_EQ(KtCore::kOk, registerType("Box", "box", kContainer | kControl));
  EXPECT_EQ(KtCore::kOk,
            registerType("Gauge", "gauge", kSlidingValue | kBoolValue | kTextSelection));
  // Lists which of five names an element has. An array turns into text joined by commas, in the
  // order of this list and not of the flags, and an empty one into "".
  host_.run(
      "function has(e) { return ['layout', 'active', 'textselection', 'value', 'maxvalue']"
      "  .filter(function (name) { return name in e; }); }");
  EXPECT_EQ(host_.outcome("has(w.add('plain'))"), "");
  EXPECT_EQ(host_.outcome("has(w.add('box'))"), "layout,active");
  EXPECT_EQ(host_.outcome("has(w.add('gauge'))"), "textselection,value,maxvalue");
  // The container flag also lets the new type hold children, which name it as their parent.
  EXPECT_EQ(host_.outcome("w.add('box').add('button').parent"), "[object Box]");
}

TEST_F(HostTypesTest, CreationPropertiesBecomeFlagsForTheWidget) {
  // Truth values are converted, so noecho: 1 sets its flag, while multiline: false adds none. The
  // comparison is exact, so a stray flag would fail it.
  EXPECT_EQ(
      element("w.add('edittext', undefined, '', {noecho: 1, readonly: true, multiline: false})")
          .getGivenFlags(),
      EditTextFlag::kNoEcho | EditTextFlag::kReadOnly);
  // The same must hold for resource text. An empty items list still sets kItems, because the
  // property was given.
  EXPECT_EQ(
      element("w.add('listbox { properties: { multiselect: true, items: [] } }')").getGivenFlags(),
      ListFlag::kMultiselect | ListFlag::kItems);
  EXPECT_EQ(element("w.add('panel', undefined, '', {borderStyle: 'gray'})").getGivenFlags(),
            PanelFlag::kBorderStyle);
  EXPECT_TRUE(element("w.add('statictext', undefined, '', {scrolling: true})")
                  .hasCreationFlag(CreationFlag::kScrolling));
}

// A panel 100 high, as its widget sees it.
struct TallPanel final : MemoryWidget {
  using MemoryWidget::MemoryWidget;
  // The fixed height gives the coordinates in the next test a known size to be measured against.
  Size getPreferredSize() override { return {100, 100}; }
};

// Has the signature that setWidgetCreator() takes; the second argument is not used.
template <class Widget>
std::unique_ptr<UIWidget> create(ElementBase& element, void*) {
  return std::make_unique<Widget>(element);
}

TEST_F(HostTypesTest, OldPanelCoordinatesAreGuessedOnlyUnderTheSwitch) {
  // Set on the class's element "Panel", so panels made after this get the tall widget.
  element("Panel").setWidgetCreator({}, create<TallPanel>);
  // Each call adds a new panel with one button from top to bottom. The closing "p" makes the panel
  // the value of the script.
  const auto isOld = [&](int top, int bottom, const char* properties = "{}") {
    const Variant panel = host_.run(String::print(
        "p = w.add('panel', [0, 0, 100, 100], '', %s); p.add('button', [0, %d, 50, %d]); p",
        properties, top, bottom));
    return panel.as<PanelElement>()->usesOldPanelCoordinates();
  };
  // The creation property alone has no effect while the global switch is off.
  EXPECT_FALSE(isOld(25, 97, "{wl1PanelCoordinates: true}"));

  host_.run("Wexel.compatibility.wl1PanelCoordinates = true");
  // With the switch on, both edges of the button count. In a panel 100 high, a top of 25 passes
  // with a bottom of 97 but not of 75. A top of 18 needs the button to run past the panel, as at
  // 110, and a top of 10 fails even then.
  EXPECT_TRUE(isOld(25, 97));
  EXPECT_TRUE(isOld(18, 110));
  EXPECT_FALSE(isOld(18, 97));
  EXPECT_FALSE(isOld(10, 110));
  EXPECT_FALSE(isOld(25, 75));
  // Once the switch is on, the property settles the matter: a button from 0 to 10 would not
  // suggest old coordinates by itself.
  EXPECT_TRUE(isOld(0, 10, "{wl1PanelCoordinates: true}"));

  // Replacing w makes the next panel a child of the new window, whose false overrides the guess
  // that held for 25 and 97 above.
  host_.run("w = new Window('palette', '', undefined, {wl1PanelCoordinates: false})");
  EXPECT_FALSE(isOld(25, 97));
}

// What a host's workspace would make for its tabs and documents.
struct WorkspacePage final : MemoryWidget, UIWidgetTabInterface, UIWidgetDocumentInterface {
  using MemoryWidget::MemoryWidget;

  // Each interface is a separate base class, so the casts pick the right part of the object. Both
  // have a kID, which is why the names are written out.
  WidgetInterface* getInterface(WidgetInterfaceId id) override {
    if (id == UIWidgetTabInterface::kID) return static_cast<UIWidgetTabInterface*>(this);
    if (id == UIWidgetDocumentInterface::kID) return static_cast<UIWidgetDocumentInterface*>(this);
    return MemoryWidget::getInterface(id);
  }

  void setMenu(ElementBase*) override {}
  void setMinimized(bool on) override { minimized = on; }
  void close() override { closed = true; }
  // Only the presence of a file is kept; null means that the proxy was taken away.
  void setProxyFile(const KtCore::FileSpec* file) override { hasProxy = file != nullptr; }
  String getExtendedTitle() override { return extendedTitle; }
  void setExtendedTitle(const String& title) override { extendedTitle = title; }
  bool isModified() override { return modified; }
  void setModified(bool on) override { modified = on; }
  ElementBase* getStatusBar() override { return statusBar.get(); }

  bool minimized = false;
  bool closed = false;
  bool hasProxy = false;
  bool modified = false;
  String extendedTitle;
  // Made while the page is constructed. The base class is complete by then, so getElement() can be
  // used.
  Ref<ElementBase> statusBar =
      getElement().findPrototype("Group")->createInstance(nullptr, "group", {});
};

class WorkspaceTest : public HostTypesTest {
 protected:
  // The base class comes first because it makes w, which the registrations go through. The creator
  // has to be in place before the script adds the tab and the document, or they would get other
  // widgets.
  void SetUp() override {
    HostTypesTest::SetUp();
    EXPECT_EQ(KtCore::kOk, registerType("Workspace", "workspace", CustomTypeFlag::kContainer));
    EXPECT_EQ(KtCore::kOk, element("Panel").registerType("tab", nullptr, nullptr));
    EXPECT_EQ(KtCore::kOk, element("Panel").registerType("document", nullptr, nullptr));
    element("Panel").setWidgetCreator({}, create<WorkspacePage>);
    host_.run("space = w.add('workspace'); tab = space.add('tab'); doc = space.add('document')");
  }

  WorkspacePage& widget(const char* path) {
    // Casting to a reference throws std::bad_cast if the element has a widget of another class.
    return dynamic_cast<WorkspacePage&>(*element(path).getWidget());
  }
};

TEST_F(WorkspaceTest, TabIsLaidOutOnItsFirstShow) {
  host_.run("shown = 0; tab.onShow = function () { ++shown; }; b = tab.add('button')");
  // The tab being wider than its button shows that a layout took place. Both calls of show()
  // answer 0, and "onShow" runs for each of them.
  EXPECT_EQ(host_.outcome("[tab.show(), tab.size.width > b.size.width, tab.show(), shown]"),
            "0,true,0,2");
  // A button is no menu and gives error 47, while the null in the next script is accepted.
  EXPECT_EQ(host_.outcome("tab.menu = b"), "47");

  host_.run("tab.menu = null; tab.minimized = 1; tab.close()");
  EXPECT_TRUE(widget("tab").minimized);
  EXPECT_TRUE(widget("tab").closed);
  // A tab with the locator 'deferred' exists as an element but has no widget yet.
  EXPECT_EQ(host_.outcome("probe.widget(space.add('tab', undefined, '', {locator: 'deferred'}))"),
            "null");
}

TEST_F(WorkspaceTest, DocumentStaysVisibleAndTakesOnlyFilesAsProxy) {
  // Hiding a document raises no error; the value simply stays true.
  EXPECT_EQ(host_.outcome("(doc.visible = false, doc.visible)"), "true");
  // A folder and a missing file fail with different errors, 19 and 48.
  EXPECT_EQ(host_.outcome("doc.proxy = '/'"), "19");
  EXPECT_EQ(host_.outcome("doc.proxy = '/no/such/file'"), "48");
  // On Linux this path leads to the running program, so the test has an existing file without
  // making one.
  host_.run("doc.proxy = '/proc/self/exe'");
  EXPECT_TRUE(widget("doc").hasProxy);
  host_.run("doc.proxy = null");
  EXPECT_FALSE(widget("doc").hasProxy);
}

TEST_F(WorkspaceTest, DocumentStateTravelsToTheWidgetAndBack) {
  // The values are of other types on purpose: 5 must arrive as "5", and 'yes' and 1 as true.
  host_.run("doc.extendedTitle = 5; doc.modified = 'yes'; doc.active = 1");
  WorkspacePage& page = widget("doc");
  EXPECT_EQ(page.extendedTitle, "5");
  EXPECT_TRUE(page.modified);
  EXPECT_TRUE(page.hasFocus());

  // Now the widget changes behind the element's back, as when the user acts on it. The element
  // learns of it through refreshProperty(), called for each property.
  page.extendedTitle = "saved";
  page.modified = false;
  page.setFocus(false);
  for (const int32_t id :
       {PropertyID::kExtendedTitle, PropertyID::kModified, PropertyID::kActive}) {
    element("doc").refreshProperty(id);
  }
  EXPECT_EQ(host_.outcome("[doc.extendedTitle, doc.modified, doc.active]"), "saved,false,false");
}

TEST_F(WorkspaceTest, StatusBarCanOnlyBeFilledAndEndsWithItsDocument) {
  host_.run("bar = doc.statusbar; bar.add('statictext')");
  // Scripts may add to the status bar but not resize it, which gives error 46.
  EXPECT_EQ(host_.outcome("bar.size = [1, 1]"), "46");
  // The script still holds bar after the document is removed, so reading it must fail with error
  // 45. The parentheses make both steps one expression for outcome().
  EXPECT_EQ(host_.outcome("(space.remove(doc), bar.children)"), "45");
}

}  // namespace
}  // namespace Wexel
