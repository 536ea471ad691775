// The toolkit as a host sees it that starts one of its own.

#include "Host.h"

#include <filesystem>
#include <fstream>

#include "platform/carbon/Resources.h"
#include "ui/core/Factory.h"
#include "ui/core/window/WindowElement.h"
#include "ui/mac/containers/MacOS_ResourceNameService.h"

namespace Wexel {
namespace {

TEST_F(Host, MustBringAScriptCallbackAndRangesForMenus) {
  const auto lacking = makeRef<OS_Wexel>(HostConfiguration{}, HostCallbacks{});
  Error errors;
  // Without callbacks initialization fails and reports two errors. The toolkit then counts as
  // never started, so terminate refuses as well.
  EXPECT_EQ(lacking->initialize(&errors), kUndefined);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(lacking->terminate(nullptr), kNotInitialized);

  start();
  EXPECT_EQ(toolkit->setMenuIdPrefixes("a", "b", "c", nullptr), kOutOfRange);
  EXPECT_EQ(toolkit->getThemeValue("pen", "selection"), Variant(35));
}

TEST_F(Host, CanEndTheToolkitUnderAScriptsWindowsAndStartAgain) {
  start();
  run("var w = new Window('palette'); w.add('tabbedpanel').add('tab').add('panel'); w.show()");
  robot::settle();
  // The script still holds w and the window is still showing when the toolkit ends. Termination
  // has to take the window down itself, which the missing front window confirms.
  EXPECT_EQ(toolkit->terminate(nullptr), kOk);
  EXPECT_EQ(FrontWindow(), nullptr);
  // A new toolkit takes the old one's place on the same engine, where the script's variable w
  // still exists from before.
  start();
  run("w = new Window('palette'); w.add('group'); w.show()");
  EXPECT_NE(FrontWindow(), nullptr);
}

TEST_F(Host, HearsOfModalLoopsAndOfEventsThatNoWidgetTook) {
  // The status is set for each event, but the return value claims just one kind of event for the
  // host. For that one, paramErr, which is -50, becomes the error that the script catches from
  // update.
  start({.modalCountChanged =
             [](int32_t count, void* host) {
               static_cast<decltype(this)>(host)->heard.push_back(count);
               return 0;
             },
         .handleEvent =
             [](const HostEvent& event, void*, OSStatus* status) {
               *status = paramErr;
               return GetEventClass(event.event) == kEventClassWindow &&
                      GetEventKind(event.event) == 50000;
             }});

  // The host's failure for the idle event leaves `update`, which must not stay modal.
  EXPECT_EQ(run("var d = new Window('dialog'); d.notify('onIdle');"
                "try { d.update(); } catch (error) { error.message }"),
            "OS error: [-50] ");
  // Showing the dialog after close neither makes it visible nor enters another modal loop. The
  // counts therefore stay at 1 and 0, from update starting and being left by the error.
  EXPECT_EQ(run("d.close(); d.show(); d.visible"), "false");
  EXPECT_EQ(heard, (std::vector{1, 0}));
}

TEST_F(Host, FindsTheErrorsOfEventHandlingInTheLog) {
  start();
  EXPECT_EQ(KtCore::kOk, toolkit->setLogFile(String("trace.log")));
  toolkit->setTraceMask(TraceMask::kErrors);
  // The script's last expression is the new group, so that is what lands in element.
  Variant element;
  ASSERT_TRUE(engine->evaluate("var w = new Window('palette'); w.add('group')", &element));

  // The event is created without parameters, so a handler that asks for the mouse location gets an
  // error.
  const OwnedEvent withoutLocation = CreateEvent(kEventClassMouse, kEventMouseMoved);
  const auto group = static_cast<HIViewRef>(toElement(element)->getWidget()->getNativeHandle());
  // The sender learns only that the event was not handled; the error itself is found in the log.
  EXPECT_EQ(SendEventToEventTarget(withoutLocation.get(), GetControlEventTarget(group)),
            eventNotHandledErr);

  std::ifstream trace("trace.log");
  // The event reaches the group first and then its window, and each writes a line of its own in
  // that order.
  for (const char* className : {"[Group:", "[Window:"}) {
    std::string line;
    std::getline(trace, line);
    EXPECT_THAT(line, testing::AllOf(testing::HasSubstr(className),
                                     testing::HasSubstr("handling event: OS error: [-9870]")));
  }
}

TEST_F(Host, KeepsAWindowThatItLends) {
  start();
  openWindow(kWindowCompositingAttribute);
  {
    const auto element = toolkit->createWindowForNativeWindow("palette", window, "lent");
    ASSERT_TRUE(element);
    // A window can belong to one element at a time, so a second one is refused while the first is
    // alive.
    EXPECT_FALSE(toolkit->createWindowForNativeWindow("palette", window, "again"));
    EXPECT_EQ(element->getProperty(PropertyID::kSize).getLiveObject()->getText(), "300,200");
  }
  // The element went out of scope with the block above. The window must outlive it and still take
  // a click without trouble.
  robot::click(window, {5, 5});
  robot::settle();
  EXPECT_TRUE(IsWindowVisible(window));

  // Once the first element is gone, the same window can be lent again.
  const auto element = toolkit->createWindowForNativeWindow("palette", window, "lent");
  // This time the host disposes of the window under a living element, which must drop its widget
  // and not keep one for a window that is gone.
  DisposeWindow(window);
  EXPECT_EQ(element->getWidget(), nullptr);
}

class HostView : public Host, public testing::WithParamInterface<WindowAttributes> {};
INSTANTIATE_TEST_SUITE_P(Compositing, HostView, testing::Values(0, kWindowCompositingAttribute));

TEST_P(HostView, HoldsAScriptsElements) {
  start();
  openWindow(GetParam());
  // A button is refused as the outermost element in a host's view, whereas a group is accepted.
  EXPECT_FALSE(toolkit->createElementInView(nullptr, "button", view, "bad"));
  Ref<ElementBase> group = toolkit->createElementInView(nullptr, "group", view, "area");
  ASSERT_TRUE(group);
  define("area", group);
  run("var panel = area.add('panel', [10, 10, 110, 60], 'Title'), sizes = [];"
      "var inner = panel.add('group', [5, 15, 500, 25]);"
      "inner.graphics.backgroundColor = inner.graphics.newBrush(0, [1, 0, 0]);"
      "area.onResize = function () { sizes.push(String(area.size)); };");

  // The inner group starts behind the panel's border, and is cut off at the other.
  const auto inner = toElement(group->getChild(0).getChildren()[0].get())->getWidget();
  // The bounds stay as the script gave them, 495 wide, although the panel shows far less of the
  // group.
  EXPECT_EQ(inner->getBounds(), Rect(5, 15, 500, 25));
  // The top is asked for because the panel's title shifts its contents. The left edge is 30 for
  // the view, 10 for the panel, 2 for its border and 5 for the group: 47. The panel ends at 140,
  // or 138 inside the border, which leaves 91 visible pixels.
  const float top = inner->getWindowBounds().top;
  // Counting the whole window and then just the expected strip gives the same number, so no red
  // lies outside the strip.
  EXPECT_EQ(robot::countPixels(window, {{}, {300, 200}}, 0xff0000), 91 * 10);
  EXPECT_EQ(robot::countPixels(window, {{47, top}, {91, 10}}, 0xff0000), 91 * 10);

  // Resizing the host's view resizes the group in it and calls the script's onResize once.
  SizeControl(view, 150, 90);
  EXPECT_EQ(run("sizes.join()"), "150,90");
  group->getValidParent()->removeChild(*group);
  EXPECT_EQ(KtCore::kOk, toolkit->terminate(nullptr));
  // The view belongs to the host, so neither removing the group nor ending the toolkit disposes of
  // it.
  EXPECT_TRUE(HIViewIsValid(view));
}

TEST_F(Host, NamesItsPictures) {
  using Kind = MacOS_ResourceNameService::Kind;
  // Each entry gives a name to a resource number. The resources added below decide what a name
  // leads to: 1 has a PNG, 2 a PNG and a 'cicn', 3 an empty PNG and 4 nothing.
  static constexpr ResourceEntry kNames[] = {
      {"Logo", 1}, {"Old", 2}, {"Empty", 3}, {"Missing", 4}, {"SystemFolderIcon", 1}};
  static constexpr ResourceTable kTable{.type = 'HOST', .resources = kNames};
  start();
  EXPECT_EQ(KtCore::kOk, toolkit->addResourceTable(kTable, nullptr));

  openWindow(kWindowCompositingAttribute);
  robot::saveScreenshot(window, "logo.png");
  std::ifstream file("logo.png", std::ios::binary);
  const ResourceData png(std::istreambuf_iterator<char>(file), {});
  AddResource('PNGf', 1, png);
  AddResource('PNGf', 2, png);
  AddResource('cicn', 2, png);
  AddResource('PNGf', 3, {});

  const auto& names =
      static_cast<MacOS_ResourceNameService&>(Factory::require().getResourceNameService());
  // For "Old" the 'cicn' wins over the PNG with the same number. "Empty" keeps its kind but yields
  // no content, and "logo" fails because names are case-sensitive. "SystemFolderIcon" gives the
  // system's icon even though the table maps that name to number 1.
  const std::tuple<const char*, Kind, ControlContentType> cases[] = {
      {"Logo", Kind::kPNG, kControlContentCGImageRef},
      {"Old", Kind::kIcon, kControlNoContent},
      {"Empty", Kind::kPNG, kControlNoContent},
      {"Missing", Kind::kNone, kControlNoContent},
      {"logo", Kind::kNone, kControlNoContent},
      {"SystemFolderIcon", Kind::kIcon, kControlContentIconRef},
  };
  for (const auto& [name, kind, type] : cases) {
    EXPECT_EQ(names.getResourceKind(name), kind) << name;
    // A missing result is replaced by an empty record, whose type is kControlNoContent, so both
    // forms of "no picture" compare alike.
    EXPECT_EQ(names.getImageContent(name).value_or(ControlButtonContentInfo{}).contentType, type)
        << name;
  }
}

TEST_F(Host, UsersCanKeepTabToTextFieldsAndLists) {
  const auto folder = std::filesystem::path(std::getenv("HOME")) / ".config/widgets_tests";
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // toolkit starts.
  std::ofstream(folder / "preferences") << "AppleKeyboardUIMode = 1\n";
  start();
  run("var w = new Window('palette'), b = w.add('button'), e = w.add('edittext'); w.show()");
  robot::pressKey(FrontWindow(), "Tab");
  robot::settle();
  // Tab passes over the button, although it was added first, and lands in the text field.
  EXPECT_EQ(run("[b.active, e.active].join()"), "false,true");
}

}  // namespace
}  // namespace Wexel
