#include "DeskLibrary.h"

#include <algorithm>

#include "platform/carbon/CoreGraphics.h"
#include "platform/carbon/Menus.h"
#include "platform/carbon/Tabs.h"
#include "platform/carbon/Views.h"
#include "ui/mac/containers/support/Conversions.h"

using namespace Wexel;

namespace {

DeskLibrary* gLibrary = nullptr;

constexpr float kMargin = 8;
constexpr float kPaletteWidth = 250;
constexpr float kStatusBarHeight = 24;

// The window title, and what goes after the active document's title.
constexpr char kTitle[] = "Morvane Desk";

struct ThemeColour {
  const char* key;
  RYX_Colour colour;
};

constexpr ThemeColour kTheme[] = {
    {kRYX_BackgroundKey, {RYX_Colour::kRGB, 0.965f, 0.965f, 0.97f, 1}},
    {kRYX_ForegroundKey, {RYX_Colour::kRGB, 0.13f, 0.14f, 0.16f, 1}},
};

struct Paint {
  float red, green, blue, alpha;
};

constexpr Paint kStatusBarColour{0.89f, 0.90f, 0.92f, 1};
constexpr Paint kStatusBarLine{0.74f, 0.75f, 0.78f, 1};

constexpr EventTypeSpec kViewEvents[] = {
    {kEventClassRYXWidget, kEventRYXWidgetClose},
    {kEventClassRYXPalette, kEventPaletteClose},
    {kEventClassRYXDocument, kEventDocumentClose},
};

constexpr EventTypeSpec kGroupEvents[] = {{kEventClassControl, kEventControlHit}};

constexpr EventTypeSpec kDrawEvents[] = {{kEventClassControl, kEventControlDraw}};

OwnedEvent makeViewEvent(OSType eventClass, uint32_t kind, HIViewRef view) {
  OwnedEvent event = CreateEvent(eventClass, kind);
  SetEventParameter(event.get(), kEventParamDirectObject, typeControlRef, view);
  return event;
}

HIRect insetRect(HIRect rect, float left, float top, float right, float bottom) {
  return {{rect.origin.x + left, rect.origin.y + top},
          {rect.size.width - left - right, rect.size.height - top - bottom}};
}

}  // namespace

struct DeskLibrary::Tab {
  HIViewRef view = nullptr;
  Group* group = nullptr;
  CFRef<CFStringRef> text;
  CFRef<CFStringRef> extendedTitle;
  CFRef<CFStringRef> helpTip;
  RYX_Size size{100, 100};
  HIViewRef statusBar = nullptr;
  std::string proxyPath;
  bool hidden = false;
  bool minimized = false;
  bool modified = false;
  bool hasMenu = false;
};

struct DeskLibrary::Group {
  ControlRef strip = nullptr;
  bool documents = false;
  std::vector<std::unique_ptr<Tab>> tabs;
  Tab* active = nullptr;

  std::vector<Tab*> shown() const {
    std::vector<Tab*> shown;
    for (const auto& tab : tabs) {
      if (!tab->hidden) shown.push_back(tab.get());
    }
    return shown;
  }
};

DeskLibrary::DeskLibrary(WindowRef window)
    : window_(window), palettes_(std::make_unique<Group>()), documents_(std::make_unique<Group>()) {
  gLibrary = this;
  documents_->documents = true;
  for (Group* group : {palettes_.get(), documents_.get()}) {
    const QDRect none{};
    CreateTabsControl(window, &none, &group->strip);
    InstallEventHandler(GetControlEventTarget(group->strip), handleGroupEvent, kGroupEvents, group,
                        nullptr);
  }
  layout();
}

DeskLibrary::~DeskLibrary() {
  if (gLibrary == this) gLibrary = nullptr;
}

DeskLibrary& DeskLibrary::instance() { return *gLibrary; }

void DeskLibrary::layout() {
  QDRect content;
  GetWindowBounds(window_, kWindowContentRgn, &content);
  // Below the menu bar, which covers the top of the content.
  const float top = GetMBarHeight() + kMargin;
  const float width = content.right - content.left;
  const float height = content.bottom - content.top - top - kMargin;
  const HIRect palettes{{kMargin, top}, {kPaletteWidth, height}};
  const float documentsLeft = 2 * kMargin + kPaletteWidth;
  const HIRect documents{{documentsLeft, top}, {width - documentsLeft - kMargin, height}};
  HIViewSetFrame(palettes_->strip, &palettes);
  HIViewSetFrame(documents_->strip, &documents);

  for (Group* group : {palettes_.get(), documents_.get()}) {
    QDRect inside;
    GetTabContentRect(group->strip, &inside);
    HIRect strip;
    HIViewGetFrame(group->strip, &strip);
    HIRect frame = MacOS_qdRectToCGRect(inside);
    frame.origin.x += strip.origin.x;
    frame.origin.y += strip.origin.y;
    for (const auto& tab : group->tabs) {
      HIViewSetFrame(tab->view, &frame);
      if (!tab->statusBar) continue;
      const HIRect bar{{0, frame.size.height - kStatusBarHeight},
                       {frame.size.width, kStatusBarHeight}};
      HIViewSetFrame(tab->statusBar, &bar);
    }
  }
}

RYX_Suite& DeskLibrary::getSuite() {
  static RYX_Suite suite = [] {
    RYX_Suite table{};
    table.isGroupOpen = isGroupOpen;
    table.setHidden = setHidden;
    table.disposeView = disposeView;
    table.getHolder = getHolder;
    table.countTabs = countTabs;
    table.getTab = getTab;
    table.createTab = createTab;
    table.copyTabText = copyText;
    table.setTabText = setText;
    table.setTabSizes = setTabSizes;
    table.getTabSize = getTabSize;
    table.isTabMinimized = isMinimized;
    table.setTabMinimized = setMinimized;
    table.revealTab = revealTab;
    table.setTabImage = setTabImage;
    table.getActiveTab = getActiveTab;
    table.activateTab = activateTab;
    table.deactivateTabs = deactivateTabs;
    table.isFloating = isFloating;
    table.setWindowLocation = setWindowLocation;
    table.getThemeColour = getThemeColour;
    table.activateDocument = activateDocument;
    table.createDocument = createDocument;
    table.getDocumentFrame = getDocumentFrame;
    table.copyDocumentText = copyText;
    table.setDocumentText = setText;
    table.setDocumentIdealSize = setDocumentSize;
    table.setDocumentSize = setDocumentSize;
    table.setDocumentWidthRange = setDocumentRange;
    table.setDocumentHeightRange = setDocumentRange;
    table.isDocumentModified = isModified;
    table.setDocumentModified = setModified;
    table.getStatusBar = getStatusBar;
    table.setTabMenu = setTabMenu;
    table.getWindowLocation = getWindowLocation;
    table.getActiveDocument = getActiveDocument;
    table.getCurrentDocuments = getCurrentDocuments;
    table.isHidden = isHidden;
    table.setProxyFile = setProxyFile;
    return table;
  }();
  return suite;
}

// A click with the secondary button on the palettes' strip asks their active tab for its menu.
bool DeskLibrary::handleSecondaryClick(EventRef mouseDown) {
  if (!gLibrary) return false;
  const Group& group = *gLibrary->palettes_;
  HIPoint inWindow{};
  GetEventParameter(mouseDown, kEventParamWindowMouseLocation, typeHIPoint, inWindow);
  if (!group.active || FindControlUnderMouse(inWindow, gLibrary->window_) != group.strip)
    return false;

  HIPoint where{};
  GetEventParameter(mouseDown, kEventParamMouseLocation, typeHIPoint, where);
  HIRect bounds;
  HIViewGetFrame(group.strip, &bounds);
  OwnedEvent request =
      makeViewEvent(kEventClassRYXPalette, kEventPaletteShowMenu, group.active->view);
  SetEventParameter(request.get(), kEventParamMouseLocation, typeHIPoint, where);
  SetEventParameter(request.get(), kEventParamBounds, typeHIRect, bounds);
  SendEventToEventTarget(request.get(), GetControlEventTarget(group.active->view));
  return true;
}

void DeskLibrary::requestClose(HIViewRef view) {
  if (!gLibrary || !gLibrary->findTab(view)) return;
  SendEventToEventTarget(makeViewEvent(kEventClassRYXWidget, kEventRYXWidgetClose, view).get(),
                         GetControlEventTarget(view));
}

// ---- The groups and their tabs

DeskLibrary::Tab* DeskLibrary::findTab(const void* view) const {
  for (const Group* group : {palettes_.get(), documents_.get()}) {
    for (const auto& tab : group->tabs) {
      if (tab->view == view) return tab.get();
    }
  }
  return nullptr;
}

DeskLibrary::Group* DeskLibrary::findGroup(const void* object) const {
  if (object == palettes_.get()) return palettes_.get();
  if (object == documents_.get()) return documents_.get();
  return nullptr;
}

DeskLibrary::Tab& DeskLibrary::addTab(Group& group, HIViewRef view) {
  auto& tab = *group.tabs.emplace_back(std::make_unique<Tab>());
  tab.view = view;
  tab.group = &group;
  tab.text = CFRef(CFStringCreateWithCString(kCFAllocatorDefault, "", kCFStringEncodingUTF8));
  // Beside the strip rather than inside it, over its pane.
  HIViewAddSubview(HIViewGetSuperview(group.strip), view);
  InstallEventHandler(GetControlEventTarget(view), handleViewEvent, kViewEvents, &tab, nullptr);
  layout();
  refresh(group);
  return tab;
}

// The strip shows the tabs that are not hidden; only the active one shows its view.
void DeskLibrary::refresh(Group& group) {
  const std::vector<Tab*> shown = group.shown();
  if (group.active && group.active->hidden) group.active = nullptr;
  SetControl32BitMaximum(group.strip, static_cast<int32_t>(shown.size()));
  for (size_t i = 0; i < shown.size(); ++i) {
    String label = MacOS_stringFromCFString(shown[i]->text.get());
    if (shown[i]->modified) label += u" \u2022";
    if (shown[i]->hasMenu) label += u" \u25BE";
    const CFStringHolder name(label);
    const ControlTabInfoRecV1 info{.name = name.get()};
    SetControlData(group.strip, static_cast<ControlPartCode>(i + 1), kControlTabInfoTag,
                   sizeof info, &info);
  }
  const auto selected = std::ranges::find(shown, group.active);
  SetControl32BitValue(group.strip, selected == shown.end()
                                        ? 0
                                        : static_cast<int32_t>(selected - shown.begin() + 1));
  for (const auto& tab : group.tabs) HIViewSetVisible(tab->view, tab.get() == group.active);
  HIViewSetNeedsDisplay(HIViewGetRoot(window_), true);
  updateTitle();
}

void DeskLibrary::updateTitle() {
  String title = kTitle;
  if (const Tab* document = documents_->active) {
    const CFStringRef name =
        document->extendedTitle ? document->extendedTitle.get() : document->text.get();
    if (const String text = MacOS_stringFromCFString(name); !text.empty())
      title = text + u" \u2014 " + title;
  }
  SetWindowTitleWithCFString(window_, CFStringHolder(title).get());
}

void DeskLibrary::select(Group& group, Tab* tab) {
  Tab* previous = std::exchange(group.active, tab);
  if (tab) tab->hidden = false;
  refresh(group);
  if (previous != tab) sendActivation(group, previous, tab);
}

void DeskLibrary::sendActivation(Group& group, Tab* previous, Tab* next) {
  if (!group.documents) {
    if (next) {
      SendEventToEventTarget(
          makeViewEvent(kEventClassRYXPalette, kEventPaletteWasActivated, next->view).get(),
          GetControlEventTarget(next->view));
    }
    return;
  }
  const auto toggle = [](Tab* tab, bool active) {
    if (!tab) return;
    OwnedEvent event = makeViewEvent(kEventClassRYXDocument, kEventDocumentToggled, tab->view);
    SetEventParameter(event.get(), kEventParamDocumentIsActive, typeBoolean, active);
    SendEventToEventTarget(event.get(), GetControlEventTarget(tab->view));
  };
  toggle(previous, false);
  toggle(next, true);
}

// The view goes last: its disposal tells the toolkit.
void DeskLibrary::close(Tab& tab) {
  Group& group = *tab.group;
  const HIViewRef view = tab.view;
  const bool wasActive = group.active == &tab;
  std::erase_if(group.tabs, [&](const auto& each) { return each.get() == &tab; });
  if (wasActive) {
    group.active = nullptr;
    const std::vector<Tab*> shown = group.shown();
    select(group, shown.empty() ? nullptr : shown.back());
  } else {
    refresh(group);
  }
  DisposeControl(view);
}

OSStatus DeskLibrary::handleViewEvent(EventHandlerCallRef, EventRef, void* tab) {
  instance().close(*static_cast<Tab*>(tab));
  return noErr;
}

// A click on a tab selects it.
OSStatus DeskLibrary::handleGroupEvent(EventHandlerCallRef, EventRef, void* data) {
  Group& group = *static_cast<Group*>(data);
  const std::vector<Tab*> shown = group.shown();
  const int32_t number = GetControl32BitValue(group.strip);
  if (number >= 1 && number <= static_cast<int32_t>(shown.size()))
    instance().select(group, shown[number - 1]);
  return noErr;
}

OSStatus DeskLibrary::drawStatusBar(EventHandlerCallRef, EventRef event, void* statusBar) {
  CGContextRef context = nullptr;
  GetEventParameter(event, kEventParamCGContextRef, typeCGContextRef, context);
  if (!context) return eventNotHandledErr;
  HIRect bounds;
  HIViewGetBounds(static_cast<HIViewRef>(statusBar), &bounds);
  CGContextSaveGState(context);
  const auto [red, green, blue, alpha] = kStatusBarColour;
  CGContextSetRGBFillColor(context, red, green, blue, alpha);
  CGContextFillRect(context, bounds);
  const auto [lineRed, lineGreen, lineBlue, lineAlpha] = kStatusBarLine;
  CGContextSetRGBFillColor(context, lineRed, lineGreen, lineBlue, lineAlpha);
  CGContextFillRect(context, insetRect(bounds, 0, 0, 0, bounds.size.height - 1));
  CGContextRestoreGState(context);
  return noErr;
}

// ---- The table

#define TAB_OR_FAIL(view)              \
  Tab* tab = instance().findTab(view); \
  if (!tab) return paramErr

OSStatus DeskLibrary::isGroupOpen(RYX_Object group, bool* open) {
  if (!instance().findGroup(group)) return paramErr;
  *open = true;
  return noErr;
}

OSStatus DeskLibrary::setHidden(HIViewRef view, bool hidden) {
  TAB_OR_FAIL(view);
  if (tab->hidden == hidden) return noErr;
  tab->hidden = hidden;
  Group& group = *tab->group;
  if (!hidden && !group.active) return instance().select(group, tab), noErr;
  instance().refresh(group);
  return noErr;
}

OSStatus DeskLibrary::disposeView(HIViewRef view) {
  TAB_OR_FAIL(view);
  instance().close(*tab);
  return noErr;
}

// Answers by what the object is: the window (the library stands for it), one of the groups, or
// one of the tabs, of which `ofTab` gives the answer. Anything else is paramErr.
template <class Value, class OfTab>
OSStatus DeskLibrary::answerByKind(RYX_Object object, Value* answer, Value ofWindow, Value ofGroup,
                                   OfTab ofTab) {
  DeskLibrary& library = instance();
  if (object == &library) {
    *answer = ofWindow;
  } else if (library.findGroup(object)) {
    *answer = ofGroup;
  } else if (Tab* tab = library.findTab(object)) {
    *answer = ofTab(*tab);
  } else {
    return paramErr;
  }
  return noErr;
}

// A view is held by its group and a group by the window, which has no holder.
OSStatus DeskLibrary::getHolder(RYX_Object object, RYX_Object* holder) {
  return answerByKind<RYX_Object>(object, holder, nullptr, &instance(),
                                  [](const Tab& tab) { return tab.group; });
}

OSStatus DeskLibrary::countTabs(RYX_Object object, uint16_t* count) {
  Group* group = instance().findGroup(object);
  if (!group) return paramErr;
  *count = static_cast<uint16_t>(group->tabs.size());
  return noErr;
}

OSStatus DeskLibrary::getTab(RYX_Object object, uint16_t index, HIViewRef* view) {
  Group* group = instance().findGroup(object);
  if (!group || index >= group->tabs.size()) return paramErr;
  *view = group->tabs[index]->view;
  return noErr;
}

OSStatus DeskLibrary::createTab(int32_t, int32_t, CFStringRef title, RYX_Size, RYX_Size, RYX_Size,
                                RYX_Size, RYX_Size initial, int32_t, int32_t, HIViewRef* view) {
  DeskLibrary& library = instance();
  const QDRect none{};
  if (OSStatus status =
          CreateUserPaneControl(library.window_, &none, kControlSupportsEmbedding, view))
    return status;
  Tab& tab = library.addTab(*library.palettes_, *view);
  tab.text = CFRef<CFStringRef>::retain(title);
  tab.size = initial;
  library.refresh(*library.palettes_);
  return noErr;
}

OSStatus DeskLibrary::createDocument(int32_t, int32_t, HIViewRef* view) {
  DeskLibrary& library = instance();
  const QDRect none{};
  HIViewRef statusBar = nullptr;
  if (OSStatus status =
          CreateUserPaneControl(library.window_, &none, kControlSupportsEmbedding, view))
    return status;
  CreateUserPaneControl(library.window_, &none, kControlSupportsEmbedding, &statusBar);
  HIViewAddSubview(*view, statusBar);
  InstallEventHandler(GetControlEventTarget(statusBar), drawStatusBar, kDrawEvents, statusBar,
                      nullptr);
  Tab& tab = library.addTab(*library.documents_, *view);
  tab.statusBar = statusBar;
  library.layout();
  return noErr;
}

OSStatus DeskLibrary::copyText(HIViewRef view, int32_t kind, CFStringRef* text) {
  TAB_OR_FAIL(view);
  const CFRef<CFStringRef>& held = kind == kRYX_Text ? tab->text
                                   : kind == kRYX_ExtendedTitle && tab->group->documents
                                       ? tab->extendedTitle
                                       : tab->helpTip;
  *text = CFRef<CFStringRef>::retain(held.get()).release();
  return noErr;
}

OSStatus DeskLibrary::setText(HIViewRef view, int32_t kind, CFStringRef text) {
  TAB_OR_FAIL(view);
  CFRef<CFStringRef>& held = kind == kRYX_Text ? tab->text
                             : kind == kRYX_ExtendedTitle && tab->group->documents
                                 ? tab->extendedTitle
                                 : tab->helpTip;
  held = CFRef<CFStringRef>::retain(text);
  instance().refresh(*tab->group);
  return noErr;
}

OSStatus DeskLibrary::setTabSizes(HIViewRef view, RYX_Size, RYX_Size size, RYX_Size, RYX_Size) {
  TAB_OR_FAIL(view);
  tab->size = size;
  return noErr;
}

OSStatus DeskLibrary::getTabSize(HIViewRef view, RYX_Size* size) {
  TAB_OR_FAIL(view);
  HIRect frame;
  HIViewGetFrame(view, &frame);
  *size = {frame.size.width, frame.size.height};
  return noErr;
}

OSStatus DeskLibrary::isMinimized(HIViewRef view, bool* minimized) {
  TAB_OR_FAIL(view);
  *minimized = tab->minimized;
  return noErr;
}

OSStatus DeskLibrary::setMinimized(HIViewRef view, bool minimized) {
  TAB_OR_FAIL(view);
  tab->minimized = minimized;
  return noErr;
}

OSStatus DeskLibrary::revealTab(HIViewRef view, int32_t) {
  TAB_OR_FAIL(view);
  instance().select(*tab->group, tab);
  return noErr;
}

// The strip shows labels only.
OSStatus DeskLibrary::setTabImage(HIViewRef view, int32_t, CGImageRef) {
  TAB_OR_FAIL(view);
  return noErr;
}

OSStatus DeskLibrary::getActiveTab(RYX_Object object, HIViewRef* view) {
  Group* group = instance().findGroup(object);
  if (!group) return paramErr;
  *view = group->active ? group->active->view : nullptr;
  return noErr;
}

OSStatus DeskLibrary::activateTab(RYX_Object object, HIViewRef view) {
  Group* group = instance().findGroup(object);
  Tab* tab = instance().findTab(view);
  if (!group || !tab || tab->group != group) return paramErr;
  instance().select(*group, tab);
  return noErr;
}

// Some tab of a group is always the active one.
OSStatus DeskLibrary::deactivateTabs(RYX_Object object, int32_t) {
  return instance().findGroup(object) ? noErr : paramErr;
}

bool DeskLibrary::isFloating(RYX_Object) { return false; }

OSStatus DeskLibrary::setWindowLocation(RYX_Object, RYX_Point) { return paramErr; }

OSStatus DeskLibrary::getWindowLocation(RYX_Object, RYX_Point*) { return paramErr; }

OSStatus DeskLibrary::getThemeColour(CFStringRef key, RYX_Colour* colour) {
  const String name = MacOS_stringFromCFString(key);
  for (const ThemeColour& entry : kTheme) {
    if (name == entry.key) {
      *colour = entry.colour;
      return noErr;
    }
  }
  return paramErr;
}

OSStatus DeskLibrary::activateDocument(HIViewRef view) {
  TAB_OR_FAIL(view);
  instance().select(*tab->group, tab);
  return noErr;
}

OSStatus DeskLibrary::getDocumentFrame(HIViewRef view, RYX_Frame* frame) {
  TAB_OR_FAIL(view);
  HIRect rect;
  HIViewGetFrame(view, &rect);
  *frame = {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
  return noErr;
}

// Documents take the whole of their group, whatever size is asked for.
OSStatus DeskLibrary::setDocumentSize(HIViewRef view, float width, float height) {
  TAB_OR_FAIL(view);
  tab->size = {width, height};
  return noErr;
}

OSStatus DeskLibrary::setDocumentRange(HIViewRef view, float, float) {
  TAB_OR_FAIL(view);
  return noErr;
}

OSStatus DeskLibrary::isModified(HIViewRef view, bool* modified) {
  TAB_OR_FAIL(view);
  *modified = tab->modified;
  return noErr;
}

OSStatus DeskLibrary::setModified(HIViewRef view, bool modified) {
  TAB_OR_FAIL(view);
  tab->modified = modified;
  instance().refresh(*tab->group);
  return noErr;
}

OSStatus DeskLibrary::getStatusBar(HIViewRef view, HIViewRef* statusBar) {
  TAB_OR_FAIL(view);
  *statusBar = tab->statusBar;
  return noErr;
}

OSStatus DeskLibrary::setTabMenu(HIViewRef view, int32_t, bool hasMenu) {
  TAB_OR_FAIL(view);
  tab->hasMenu = hasMenu;
  instance().refresh(*tab->group);
  return noErr;
}

OSStatus DeskLibrary::getActiveDocument(RYX_Object current, HIViewRef* view) {
  return getActiveTab(current, view);
}

OSStatus DeskLibrary::getCurrentDocuments(RYX_Object* current) {
  *current = instance().documents_.get();
  return noErr;
}

// Groups are never hidden, and the window only when it is.
OSStatus DeskLibrary::isHidden(RYX_Object object, bool* hidden) {
  return answerByKind(object, hidden, !IsWindowVisible(instance().window_), false,
                      [](const Tab& tab) { return tab.hidden; });
}

OSStatus DeskLibrary::setProxyFile(HIViewRef view, const RYX_ProxyFile* file) {
  TAB_OR_FAIL(view);
  tab->proxyPath = file->hasFile ? MacOS_stringFromCFString(file->path).utf8() : std::string();
  return noErr;
}
