/*
 * Opens a main window with its widget library and an inspector with two panes, then ties both to
 * the toolkit through callbacks, Carbon event handlers and elements. The constructor fixes the
 * order: script runtime, menu, windows, toolkit, player functions, SDK, and last the script
 * globals. Event handlers get the host or one of its panes as user data, so the host must stay at
 * its address while its windows exist. Running scripts and serving events both rely on a
 * constructor that got as far as the SDK's handle.
 */
#include "DesktopHost.h"

#include <span>
#include <string_view>

#include "DeskMovie.h"
#include "SwivoPlayerView.h"
#include "platform/carbon/Commands.h"
#include "platform/carbon/Controls.h"
#include "platform/carbon/Events.h"
#include "platform/carbon/Menus.h"
#include "platform/ktcore/Console.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/InitTerm.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/element/ElementRegistry.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

using namespace KtCore;

namespace {

// QuickDraw order is top, left, bottom, right, so this content is 960 wide and 600 high. The
// inspector's is 240 by 500 and starts 20 to the right of it.
constexpr QDRect kMainWindowContent{60, 40, 660, 1000};
constexpr QDRect kInspectorContent{90, 1020, 590, 1260};
constexpr WindowAttributes kWindowAttributes =
    kWindowCloseBoxAttribute | kWindowResizableAttribute | kWindowCompositingAttribute |
    kWindowStandardHandlerAttribute | kWindowLiveResizeAttribute;
constexpr float kPaneMargin = 8;

// Room for the menus that scripts make, and the prefixes under which the toolkit asks for the
// host's.
constexpr Wexel::HostConfiguration kConfiguration{
    .firstMenuID = 1000, .lastMenuID = 3048, .firstCommandID = 0x10000, .lastCommandID = 0x10800};
// The order matters: startToolkit unpacks them as general, menu and command. The names in the
// tables below are complete, prefix included.
constexpr const char* kMenuPrefixes[] = {"desk.", "desk.menu.", "desk.cmd."};
constexpr MenuCommand kQuitCommand = 'quit';

// The host's own "File" menu, and the names under which scripts find it and its items.
constexpr MenuID kFileMenu = 128;
constexpr MenuID kRecentMenu = 129;

struct HostMenu {
  const char* name;
  MenuID id;
};
constexpr HostMenu kHostMenus[] = {{"desk.menu.file", kFileMenu},
                                   {"desk.menu.file/recent", kRecentMenu}};

// A null name hides the item from findCommand; a zero submenu or key leaves that part of the item
// unset.
struct HostItem {
  const char* text;
  const char* name;  // as the toolkit asks for it
  MenuCommand command;
  MenuID submenu = 0;
  char16_t key = 0;
};
constexpr HostItem kFileItems[] = {
    {"Open", "desk.cmd.open", 'open', 0, u'O'},
    {"Recent", nullptr, 0, kRecentMenu},
    {"Save", "desk.cmd.save", 'save', 0, u'S'},
};
constexpr HostItem kRecentItems[] = {{"Readme.txt", "desk.file/recent/readme", 'rcnt'}};

constexpr EventTypeSpec kCommandEvents[] = {{kEventClassCommand, kEventCommandProcess}};

constexpr EventTypeSpec kWindowEvents[] = {
    {kEventClassWindow, kEventWindowBoundsChanged},
    {kEventClassWindow, kEventWindowClose},
};

constexpr EventTypeSpec kMainWindowEvents[] = {
    {kEventClassWindow, kEventWindowBoundsChanged},
    {kEventClassWindow, kEventWindowClose},
    {kEventClassMouse, kEventMouseDown},
};

// Appends the items. The count plus one is the number the new item will have, and Carbon inserts
// after a given item, hence index - 1: in an empty menu the first item goes in after 0 and becomes
// item 1.
void fill(MenuRef menu, std::span<const HostItem> items) {
  for (const HostItem& item : items) {
    const MenuItemIndex index = CountMenuItems(menu) + 1;
    InsertMenuItemTextWithCFString(menu, Wexel::CFStringHolder(String(item.text)).get(), index - 1,
                                   0, item.command);
    if (item.submenu) SetMenuItemHierarchicalID(menu, index, item.submenu);
    if (item.key) SetMenuItemCommandKey(menu, index, false, item.key);
  }
}

// The suite is lent by address and stays the library's, so releasing it has nothing to do.
const Wexel::RYX_Suite* acquireLibrary(void*) { return &DeskLibrary::getSuite(); }
void releaseLibrary(const Wexel::RYX_Suite*, void*) {}

// Carbon creates the window hidden, which lets the callers add handlers and views before they show
// it.
WindowRef openWindow(WindowClass kind, const QDRect& content, const char* title) {
  WindowRef window = nullptr;
  CreateNewWindow(kind, kWindowAttributes, &content, &window);
  SetWindowTitleWithCFString(window, Wexel::CFStringHolder(String(title)).get());
  return window;
}

}  // namespace

DesktopHost::DesktopHost() {
  KtCore::InitTerm::init();
  KtScript::InitTerm::init();
  makeFileMenu();
  openMainWindow();
  openInspector();
  // Returning early leaves handle_ null, so isRunning answers false, and the destructor still
  // takes down what was made.
  if (!startToolkit()) return;

  // Scripts may add players, whose movie is the host's stand-in.
  SwivoPlayerView::offer(DeskLibrary::getSuite());
  SwivoPlayerView::setMovie(DeskMovie::play);

  handle_ = InitializeSDK(nullptr, nullptr, 0);
  if (!handle_) return;
  // From here on scripts reach the inspector's two groups as globals.
  ignoreCode(getEngine().getGlobalObject().putByName("details", details_.get()),
             "an engine that cannot take a global cannot run the script either");
  ignoreCode(getEngine().getGlobalObject().putByName("activity", activity_.get()),
             "an engine that cannot take a global cannot run the script either");
}

// The order matters. The element references go before the toolkit ends, and the toolkit goes
// before the library whose table it borrowed. The library goes before the main window, which must
// outlive it, and the two runtimes exit last, in the reverse of their start.
DesktopHost::~DesktopHost() {
  details_ = nullptr;
  activity_ = nullptr;
  if (toolkit_) ignoreCode(toolkit_->terminate(nullptr), "a destructor has nobody to tell");
  toolkit_ = nullptr;
  workspace_ = nullptr;
  if (handle_) TerminateSDK(handle_);
  Cleanup();
  Shutdown();
  library_.reset();
  DisposeWindow(inspector_);
  DisposeWindow(mainWindow_);
  DeleteMenu(kRecentMenu);
  DeleteMenu(kFileMenu);
  KtScript::InitTerm::exit();
  KtCore::InitTerm::exit();
}

// Looks the engine up by name on each call and dereferences the result, so it may be called only
// while the SDK is running.
KtScript::Engine& DesktopHost::getEngine() const {
  return *KtScript::Engine::findEngine("MVEngine");
}

void DesktopHost::makeFileMenu() {
  CreateNewMenu(kFileMenu, kMenuAttrCondenseSeparators, fileMenu_.out());
  SetMenuTitleWithCFString(fileMenu_.get(), Wexel::CFStringHolder(String("File")).get());
  InsertMenu(fileMenu_.get(), 0);
  // A hierarchical menu gets no title in the menu bar. The "Recent" item opens it by its ID, 129,
  // which fill attaches to the item.
  CreateNewMenu(kRecentMenu, 0, recentMenu_.out());
  InsertMenu(recentMenu_.get(), kInsertHierarchicalMenu);
  fill(fileMenu_.get(), kFileItems);
  fill(recentMenu_.get(), kRecentItems);
}

// Compares whole names: "desk.menu.file/recent" gives 129, and an unknown name gives 0.
int16_t DesktopHost::findMenu(const char* name, void*) {
  for (const HostMenu& menu : kHostMenus) {
    if (std::string_view(name) == menu.name) return menu.id;
  }
  return 0;
}

uint32_t DesktopHost::findCommand(const char* name, void*) {
  for (std::span<const HostItem> items :
       {std::span<const HostItem>(kFileItems), std::span<const HostItem>(kRecentItems)}) {
    for (const HostItem& item : items) {
      // The null test must come first, because a string_view cannot be made from the null name of
      // "Recent".
      if (item.name && std::string_view(name) == item.name) return item.command;
    }
  }
  return 0;
}

void DesktopHost::openMainWindow() {
  mainWindow_ = openWindow(kDocumentWindowClass, kMainWindowContent, "Morvane Desk");
  InstallEventHandler(GetWindowEventTarget(mainWindow_), handleMainWindow, kMainWindowEvents, this,
                      nullptr);
  library_ = std::make_unique<DeskLibrary>(mainWindow_);
  ShowWindow(mainWindow_);
}

// Two panes of the host's, whose events it hands to the toolkit.
void DesktopHost::openInspector() {
  inspector_ = openWindow(kFloatingWindowClass, kInspectorContent, "Inspector");
  InstallEventHandler(GetWindowEventTarget(inspector_), handleInspector, kWindowEvents, this,
                      nullptr);
  // The panes start with empty frames; layoutInspector gives them their real ones before the
  // window is shown.
  const QDRect none{};
  for (Pane* pane : {&detailsPane_, &activityPane_}) {
    CreateUserPaneControl(inspector_, &none, kControlSupportsEmbedding, &pane->view);
    // The toolkit supplies the list of events it wants from a view. The pane is the user data, so
    // that passPaneEvent knows which view an event belongs to.
    InstallEventHandler(GetControlEventTarget(pane->view), passPaneEvent,
                        Wexel::MacOS_HIViewWidget::getEventTypes(), pane, nullptr);
  }
  layoutInspector();
  ShowWindow(inspector_);
}

// Stacks the panes with a margin around and between them. For content of 240 by 500 the width is
// 240 - 16 = 224 and each height (500 - 24) / 2 = 238, so details spans 8 to 246 and activity 254
// to 492, which leaves 8 below.
void DesktopHost::layoutInspector() {
  QDRect content;
  GetWindowBounds(inspector_, kWindowContentRgn, &content);
  const float width = content.right - content.left - 2 * kPaneMargin;
  const float half = (content.bottom - content.top - 3 * kPaneMargin) / 2;
  const HIRect details{{kPaneMargin, kPaneMargin}, {width, half}};
  const HIRect activity{{kPaneMargin, 2 * kPaneMargin + half}, {width, half}};
  HIViewSetFrame(detailsPane_.view, &details);
  HIViewSetFrame(activityPane_.view, &activity);
}

bool DesktopHost::startToolkit() {
  Wexel::HostCallbacks callbacks;
  callbacks.userData = this;
  callbacks.invokeScriptMethod = Wexel::invokeInRunningEngine;
  callbacks.acquireWidgetLibrary = acquireLibrary;
  callbacks.releaseWidgetLibrary = releaseLibrary;
  callbacks.lookupMenu = findMenu;
  callbacks.lookupCommand = findCommand;
  toolkit_ = makeRef<Wexel::OS_Wexel>(kConfiguration, callbacks);
  // Carbon calls the latest handler of a target first, so one added to the application after this
  // sees a command before the host does.
  InstallEventHandler(GetApplicationEventTarget(), handleCommand, kCommandEvents, this, nullptr);
  if (toolkit_->initialize(nullptr) != kOk) return false;
  const auto [general, menu, command] = kMenuPrefixes;
  if (toolkit_->setMenuIdPrefixes(general, menu, command, nullptr) != kOk) return false;
  if (toolkit_->showMenuBar(mainWindow_) != kOk) return false;

  registerWorkspaceTypes();
  workspace_ = makeRef<DeskWorkspace>(mainWindow_);
  toolkit_->setWorkspace(workspace_.get(), workspace_->getName());
  toolkit_->setCurrentWorkspace(workspace_.get());

  // These stand for the views that openInspector made, so the inspector has to exist before the
  // toolkit starts. If either is null, startup fails.
  details_ = toolkit_->createElementInView(nullptr, "group", detailsPane_.view, "details");
  activity_ = toolkit_->createElementInView(nullptr, "group", activityPane_.view, "activity");
  return details_ && activity_;
}

// Tabs and documents of a workspace are the widget library's.
void DesktopHost::registerWorkspaceTypes() {
  // Without a "Panel" prototype nothing is registered, and startup goes on all the same.
  Wexel::ElementBase* panel = Wexel::ElementRegistry::findPrototype("Panel");
  for (const char* type : {"tab", "document"}) {
    if (panel)
      ignoreCode(panel->registerType(type, "Workspace", nullptr, nullptr),
                 "a type that cannot be registered is one that scripts cannot add");
  }
}

bool DesktopHost::runScript(const String& path) {
  KtScript::Engine& engine = getEngine();
  if (engine.evaluateFile(path)) return true;
  // The error's text must be read before clearErrors discards it.
  Console::writeError(engine.getError().getFullText() + "\n");
  engine.clearErrors();
  return false;
}

void DesktopHost::serve() {
  // Carbon counts event times in seconds, so the event loop gets 20 ms between two polls of the
  // SDK.
  constexpr EventTimeout kTurn = 0.02;
  while (IsWindowVisible(mainWindow_)) {
    PollParleyn2();
    RunCurrentEventLoop(kTurn);
  }
}

// Quit, from the application menu, ends the application as closing its window does.
OSStatus DesktopHost::handleCommand(EventHandlerCallRef call, EventRef event, void* host) {
  HICommand command{};
  GetEventParameter(event, kEventParamDirectObject, typeHICommand, command);
  auto& self = *static_cast<DesktopHost*>(host);
  // The listener is called before the test for Quit, so it hears that command too.
  if (self.commandListener_) self.commandListener_(command.commandID);
  if (command.commandID != kQuitCommand) return CallNextEventHandler(call, event);
  HideWindow(self.mainWindow_);
  return noErr;
}

// Closing the main window ends the application, which then takes its windows down itself.
OSStatus DesktopHost::handleMainWindow(EventHandlerCallRef call, EventRef event, void* host) {
  auto& self = *static_cast<DesktopHost*>(host);
  // The class is tested first because an event's kind is a number that has meaning only within its
  // class.
  if (GetEventClass(event) == kEventClassMouse) {
    // Stays primary if the event carries no button, so such a click is passed on.
    EventMouseButton button = kEventMouseButtonPrimary;
    GetEventParameter(event, kEventParamMouseButton, typeMouseButton, button);
    if (button == kEventMouseButtonSecondary && DeskLibrary::handleSecondaryClick(event))
      return noErr;
    return CallNextEventHandler(call, event);
  }
  if (GetEventKind(event) == kEventWindowClose) {
    // Hiding the window is what makes serve return. Answering noErr keeps the standard handler
    // from disposing of the window, which the destructor still needs.
    HideWindow(self.mainWindow_);
    return noErr;
  }
  self.library_->layout();
  return CallNextEventHandler(call, event);
}

OSStatus DesktopHost::handleInspector(EventHandlerCallRef call, EventRef event, void* host) {
  auto& self = *static_cast<DesktopHost*>(host);
  if (GetEventKind(event) == kEventWindowClose) {
    // The window is only hidden, so the panes live on for the elements that stand for them, and
    // the application keeps running.
    HideWindow(self.inspector_);
    return noErr;
  }
  self.layoutInspector();
  return CallNextEventHandler(call, event);
}

OSStatus DesktopHost::passPaneEvent(EventHandlerCallRef call, EventRef event, void* data) {
  const Pane& pane = *static_cast<Pane*>(data);
  OSStatus status = eventNotHandledErr;
  // The panes exist before the toolkit does and outlast it in the destructor; events in those
  // times go to the next handler. The status counts only when the toolkit says that it handled the
  // event.
  if (pane.host->toolkit_ && pane.host->toolkit_->handleCarbonEvent(call, event, pane.view, status))
    return status;
  return CallNextEventHandler(call, event);
}
