// Workspace tabs and documents over a widget library that records what it is asked.

#include "Host.h"
#include "platform/carbon/Events.h"
#include "ui/core/element/ElementRegistry.h"
#include "ui/core/environment/UIWorkspace.h"
#include "ui/core/widget/UIWidgetGState.h"
#include "ui/core/window/ProxyWindowElement.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/window/MacOS_WindowWidget.h"
#include "ui/mac/containers/workspace/RYX_Suite.h"

namespace Wexel {
namespace {

// What the library was asked, one line a call.
std::vector<std::string> gCalls;
// The colour that getThemeColour answers. The entry reads it anew on each call, so a test changes
// the theme by writing here, and open() puts red back.
RYX_Colour gColour{RYX_Colour::kRGB, 1, 0, 0, 1};
// Set by open() before any script runs. makeView() and TestWorkspace::createContainer() both need
// it, so neither may be called earlier.
WindowRef gWindow = nullptr;
int gAcquired = 0;
int gLibraryCloses = 0;
std::vector<const void*> gOfferedToHost;  // the targets of the events that the host was offered
// Only its address counts: it is the holder that getHolder names for every object.
int gGroup = 0;

std::string text(CFStringRef string) { return MacOS_stringFromCFString(string).utf8(); }

void record(std::string call) { gCalls.push_back(std::move(call)); }

// Stands for the library's own close handler. The count shows whether a close event got past the
// widget.
OSStatus libraryClose(EventHandlerCallRef, EventRef, void*) {
  ++gLibraryCloses;
  return noErr;
}

// The close handler is installed before the view is handed out. Carbon runs the latest handler
// first, so one that is added to the view afterwards decides whether this one hears the event.
HIViewRef makeView() {
  const QDRect frame{10, 10, 60, 110};
  HIViewRef view = nullptr;
  CreateUserPaneControl(gWindow, &frame, kControlSupportsEmbedding, &view);
  constexpr EventTypeSpec kClose[] = {{kEventClassRYXWidget, kEventRYXWidgetClose}};
  InstallEventHandler(GetControlEventTarget(view), libraryClose, kClose, nullptr, nullptr);
  return view;
}

// Entries that are not assigned here stay null through the `{}`, and
// ReportsMissingEntriesAndFailedCalls depends on that. Each call gives a full new table, which is
// how a test undoes its changes to gSuite.
RYX_Suite makeSuite() {
  RYX_Suite suite{};
  suite.createTab = [](int32_t first, int32_t second, CFStringRef, RYX_Size, RYX_Size, RYX_Size,
                       RYX_Size, RYX_Size, int32_t, int32_t, HIViewRef* view) {
    record("tab " + std::to_string(first) + " " + std::to_string(second));
    *view = makeView();
    return noErr;
  };
  suite.createDocument = [](int32_t, int32_t, HIViewRef* view) {
    *view = makeView();
    return noErr;
  };
  suite.setHidden = [](HIViewRef, bool hidden) {
    record(hidden ? "hide" : "unhide");
    return noErr;
  };
  suite.revealTab = [](HIViewRef, int32_t) { return noErr; };
  suite.activateDocument = [](HIViewRef) { return noErr; };
  suite.disposeView = [](HIViewRef view) {
    DisposeControl(view);
    return noErr;
  };
  // Names the same group whatever is asked about, so the chain never reaches a window. The
  // visibility test puts in an entry of its own for that.
  suite.getHolder = [](RYX_Object, RYX_Object* holder) {
    *holder = &gGroup;
    return noErr;
  };
  suite.isGroupOpen = [](RYX_Object, bool* open) {
    *open = true;
    return noErr;
  };
  suite.isHidden = [](RYX_Object, bool* hidden) {
    *hidden = false;
    return noErr;
  };
  // The kind is recorded with the text because it tells the two titles of a document apart: 0
  // follows `text` and 1 follows `extendedTitle`.
  suite.setTabText = [](HIViewRef, int32_t kind, CFStringRef string) {
    record("text " + std::to_string(kind) + " " + text(string));
    return noErr;
  };
  // Must come after setTabText is assigned, since it copies that entry; above it, the copy would
  // be null.
  suite.setDocumentText = suite.setTabText;
  // Keeps just the minimum's height and the size's width, cut to whole numbers. Those are two of
  // the values that the test of zeros sets to 0.
  suite.setTabSizes = [](HIViewRef, RYX_Size minimum, RYX_Size size, RYX_Size, RYX_Size) {
    record("sizes " + std::to_string(int(minimum.height)) + " " + std::to_string(int(size.width)));
    return noErr;
  };
  // The comma runs record() first and then gives noErr as the status; the three entries below work
  // alike.
  suite.setDocumentWidthRange = [](HIViewRef, float, float) { return record("widths"), noErr; };
  suite.setDocumentHeightRange = [](HIViewRef, float, float) { return record("heights"), noErr; };
  suite.setDocumentIdealSize = [](HIViewRef, float, float) { return record("ideal"), noErr; };
  suite.setDocumentSize = [](HIViewRef, float, float) { return record("size"), noErr; };
  suite.setDocumentModified = [](HIViewRef, bool) { return noErr; };
  suite.getThemeColour = [](CFStringRef, RYX_Colour* colour) {
    *colour = gColour;
    return noErr;
  };
  suite.getStatusBar = [](HIViewRef, HIViewRef* statusBar) {
    *statusBar = makeView();
    return noErr;
  };
  suite.setProxyFile = [](HIViewRef, const RYX_ProxyFile* file) {
    record("proxy " + std::to_string(file->hasFile));
    return noErr;
  };
  return suite;
}

// Shared by all the tests and not reset by open(), so a test that replaces an entry has to assign
// makeSuite() at its end. EXPECT checks do not leave the test, so a failed one still lets that
// line run.
RYX_Suite gSuite = makeSuite();

struct TestWorkspace final : UIWorkspace {
  TestWorkspace() : UIWorkspace("test") {}
  Ref<ElementBase> createContainer() override {
    return ProxyWindowElement::findOrCreate(this, gWindow, MacOS_WindowWidget::create);
  }
};

class WorkspaceLibrary : public Host {
 protected:
  // The globals outlive a test, so they are reset here, after start() and the opening of the
  // window, and what those two caused is not counted. The workspace is made current last, once
  // both element types are registered.
  void open(HostCallbacks callbacks) {
    start(callbacks);
    gWindow = HIViewGetWindow(openWindow(kWindowCompositingAttribute));
    gCalls.clear();
    gAcquired = gLibraryCloses = 0;
    gOfferedToHost.clear();
    gColour = {RYX_Colour::kRGB, 1, 0, 0, 1};
    for (const char* type : {"tab", "document"})
      EXPECT_EQ(KtCore::kOk, ElementRegistry::findPrototype("Panel")->registerType(
                                 type, "Workspace", nullptr, nullptr));
    workspace = makeRef<TestWorkspace>();
    toolkit->setCurrentWorkspace(workspace.get());
  }

  // Hands out the address of gSuite and not a copy, so a test can replace an entry after the
  // library was taken. The event handler notes the target and answers false, which leaves the
  // event untaken.
  void openWithLibrary() {
    open({.acquireWidgetLibrary = [](void*) -> const RYX_Suite* { return ++gAcquired, &gSuite; },
          .releaseWidgetLibrary = [](const RYX_Suite*, void*) {},
          .handleEvent =
              [](const HostEvent& event, void*, OSStatus*) {
                gOfferedToHost.push_back(event.target);
                return false;
              }});
  }

  // Finds the element through the script's global of that name, so the script must have declared
  // it with `var` at its top level.
  HIViewRef viewOf(const char* name) {
    Variant element;
    EXPECT_EQ(KtCore::kOk, engine->getGlobalObject().getByName(name, element));
    return static_cast<HIViewRef>(toElement(element)->getWidget()->getNativeHandle());
  }

  Ref<TestWorkspace> workspace;
};

TEST_F(WorkspaceLibrary, WithoutALibraryTabsAreNotSupported) {
  open({});
  // The message is the text that Factory.cpp defines for kElementTypeNotSupported, with the type
  // word in place of %1.
  EXPECT_EQ(run("try { Wexel.workspace.add('tab') } catch (e) { e.number + ' ' + e.message }"),
            "512 Element type 'tab' is not supported by this application");
}

// Else a library would stay taken.
TEST_F(WorkspaceLibrary, IsNotTakenFromAHostThatCannotTakeItBack) {
  open({.acquireWidgetLibrary = [](void*) -> const RYX_Suite* { return ++gAcquired, &gSuite; }});
  EXPECT_EQ(run("try { Wexel.workspace.add('document') } catch (e) { e.number }"), "-33");
  // The error alone would not show that the library was left untouched; the count does, as the
  // callback raises it before it answers.
  EXPECT_EQ(gAcquired, 0);
}

TEST_F(WorkspaceLibrary, ReportsMissingEntriesAndFailedCalls) {
  openWithLibrary();
  run("var tab = Wexel.workspace.add('tab', 'Files')");
  // makeSuite() sets no entry for minimizing, and that null entry is reported as an error instead
  // of being called.
  EXPECT_EQ(run("try { tab.minimized = true } catch (e) { e.number }"), "-33");
  // paramErr is -50, the number that the message below has in brackets: the library's status
  // reaches the script.
  gSuite.setTabText = [](HIViewRef, int32_t, CFStringRef) -> OSStatus { return paramErr; };
  EXPECT_EQ(run("try { tab.text = 'x' } catch (e) { e.number + ' ' + e.message }"),
            "1 Internal error: [-50] ");
  gSuite = makeSuite();
}

TEST_F(WorkspaceLibrary, MakesAnUnnamedTabHiddenAndSizesItWithoutZeros) {
  openWithLibrary();
  run("var tab = Wexel.workspace.add('tab', 'Files'); tab.minimumSize = [0, 0]; tab.size = [0, "
      "50]");
  // Creating comes first and hiding directly after it, before any size is sent.
  EXPECT_EQ(gCalls.front(), "tab 0 0");
  EXPECT_EQ(gCalls.at(1), "hide");
  // The last call carries both assignments: the minimum height 0 and the width 0 of [0, 50] each
  // arrive as 1.
  EXPECT_EQ(gCalls.back(), "sizes 1 1");
}

// Otherwise the library closes the tab whatever the script said.
TEST_F(WorkspaceLibrary, ARefusedCloseEndsAtTheWidget) {
  openWithLibrary();
  run("var tab = Wexel.workspace.add('tab', 'Files'); var answer = false;"
      "tab.onClose = function () { return answer; }");
  // Sends the event straight to the tab's view. It gives noErr whether the widget ends the event
  // or the library's handler takes it, so only gLibraryCloses tells the two cases apart.
  const auto close = [&] {
    const OwnedEvent event = CreateEvent(kEventClassRYXWidget, kEventRYXWidgetClose);
    return SendEventToEventTarget(event.get(), GetControlEventTarget(viewOf("tab")));
  };
  EXPECT_EQ(close(), noErr);
  EXPECT_EQ(gLibraryCloses, 0);
  run("answer = true");
  EXPECT_EQ(close(), noErr);
  EXPECT_EQ(gLibraryCloses, 1);
}

// The widget runs the library's handlers for each event that it does not take, and answers for
// it with their status, so the host is not offered it as well, even where nobody took it.
TEST_F(WorkspaceLibrary, WhatTheLibraryHeardIsNotOfferedToTheHost) {
  openWithLibrary();
  run("var tab = Wexel.workspace.add('tab', 'Files');"
      "var doc = Wexel.workspace.add('document', 'Doc')");
  const auto send = [](HIViewRef view, OSType eventClass, uint32_t kind) {
    const OwnedEvent event = CreateEvent(eventClass, kind);
    return SendEventToEventTarget(event.get(), GetControlEventTarget(view));
  };
  EXPECT_EQ(send(viewOf("tab"), kEventClassControl, kEventControlVisibilityChanged),
            eventNotHandledErr);
  EXPECT_EQ(send(viewOf("tab"), kEventClassRYXPalette, kEventPaletteDetach), eventNotHandledErr);
  EXPECT_EQ(send(viewOf("doc"), kEventClassControl, kEventControlDraw), eventNotHandledErr);
  // The list was last cleared in open(), so this also covers the events raised while the tab and
  // the document were made.
  EXPECT_EQ(gOfferedToHost, std::vector<const void*>{});
}

// A tab is visible only while its view, its group and the window all are, and the window's answer
// counts like the others'.
TEST_F(WorkspaceLibrary, VisibleAsksTheViewItsGroupAndItsWindow) {
  // Static, so that the lambdas can use them without a capture. Of `window` only the address
  // matters, as the identity of an object.
  static int window = 0;
  static RYX_Object hidden = nullptr, failing = nullptr;
  gSuite.getHolder = [](RYX_Object object, RYX_Object* holder) {
    *holder = object == &window ? nullptr : object == &gGroup ? &window : &gGroup;
    return noErr;
  };
  gSuite.isHidden = [](RYX_Object object, bool* answer) -> OSStatus {
    *answer = object == hidden;
    // The failing object still gets an answer, here false for "not hidden". Whoever ignored the
    // status would take the tab for visible, so the last check needs the error to come through.
    return object == failing ? paramErr : noErr;
  };
  openWithLibrary();
  run("var tab = Wexel.workspace.add('tab', 'Files'); tab.show()");
  EXPECT_EQ(run("tab.visible"), "true");
  // The view and the group are still shown, so "false" can come only from asking the last link of
  // the chain.
  hidden = &window;
  EXPECT_EQ(run("tab.visible"), "false");
  hidden = nullptr;
  failing = &window;
  EXPECT_EQ(run("try { tab.visible } catch (e) { e.number + ' ' + e.message }"),
            "1 Internal error: [-50] ");
  // Statics keep their values after the test, so both they and the suite are put back.
  failing = nullptr;
  gSuite = makeSuite();
}

TEST_F(WorkspaceLibrary, DocumentTextIsTheExtendedTitleUntilThatIsSet) {
  openWithLibrary();
  run("var doc = Wexel.workspace.add('document', 'Notes')");
  gCalls.clear();
  // 'A' goes out twice, as kinds 0 and 1, because no extended title is set yet. 'B' then replaces
  // kind 1 only, and from there 'C' changes kind 0 only.
  run("doc.text = 'A'; doc.extendedTitle = 'B'; doc.text = 'C'");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"text 0 A", "text 1 A", "text 1 B", "text 0 C"}));

  gCalls.clear();
  run("doc.proxy = '/etc/passwd'; doc.proxy = null; doc.size = [10, 10]");
  // One assignment of `size` makes four calls, and their order is checked too: both ranges go out
  // before the ideal size and the size itself.
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"proxy 1", "proxy 0", "widths", "heights", "ideal", "size"}));
  EXPECT_EQ(run("doc.statusbar.type"), "group");
}

TEST_F(WorkspaceLibrary, MakesANewThemeBrushOnlyWhenTheColourChanged) {
  openWithLibrary();
  run("var doc = Wexel.workspace.add('document', 'Notes')");
  Variant doc;
  EXPECT_EQ(KtCore::kOk, engine->getGlobalObject().getByName("doc", doc));
  UIWidgetGState& state = toElement(doc)->getWidget()->getGState();
  UIBrush* first = state.getBackgroundBrush(true);
  // The colour is still the same, so the same object must come back and not an equal one.
  EXPECT_EQ(state.getBackgroundBrush(true), first);
  // One changed component, green from 0 to 0.5, is enough to need another brush.
  gColour.green = 0.5;
  EXPECT_NE(state.getBackgroundBrush(true), first);
  // A colour whose kind is not kRGB must raise an error and not fall back on the brush made
  // before.
  gColour.kind = 0;
  EXPECT_THROW(state.getBackgroundBrush(true), RuntimeError);
}

}  // namespace
}  // namespace Wexel
