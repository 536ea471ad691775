// The widget library of the desktop host: a column of palette tabs and a row of document tabs in
// the host's main window, lent to the toolkit as its table of functions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/carbon/Controls.h"
#include "platform/carbon/Windows.h"
#include "platform/corefoundation/CFBase.h"
#include "ui/mac/containers/workspace/RYX_Suite.h"

class DeskLibrary {
 public:
  // Lays its groups out in `window`, which must outlive it. One exists at a time.
  explicit DeskLibrary(WindowRef window);
  ~DeskLibrary();
  DeskLibrary(const DeskLibrary&) = delete;
  DeskLibrary& operator=(const DeskLibrary&) = delete;

  // The host may add the entries of other views of its own, such as a player's.
  static Wexel::RYX_Suite& getSuite();

  // Takes a mouse-down of the secondary button in the window; answers whether it was for a menu.
  static bool handleSecondaryClick(EventRef mouseDown);

  // Asks the tab or document of `view` to close, as its close box would.
  static void requestClose(HIViewRef view);

  // Fits the groups to the window's content.
  void layout();

 private:
  struct Group;
  struct Tab;

  static DeskLibrary& instance();
  static OSStatus handleViewEvent(EventHandlerCallRef call, EventRef event, void* tab);
  static OSStatus handleGroupEvent(EventHandlerCallRef call, EventRef event, void* group);
  static OSStatus drawStatusBar(EventHandlerCallRef call, EventRef event, void* statusBar);

  Tab* findTab(const void* view) const;
  Group* findGroup(const void* object) const;
  Tab& addTab(Group& group, HIViewRef view);
  void close(Tab& tab);
  void select(Group& group, Tab* tab);
  void refresh(Group& group);
  void updateTitle();
  void sendActivation(Group& group, Tab* previous, Tab* next);
  template <class Value, class OfTab>
  static OSStatus answerByKind(Wexel::RYX_Object object, Value* answer, Value ofWindow,
                               Value ofGroup, OfTab ofTab);

  // The table's entries.
  static OSStatus isGroupOpen(Wexel::RYX_Object group, bool* open);
  static OSStatus setHidden(HIViewRef view, bool hidden);
  static OSStatus disposeView(HIViewRef view);
  static OSStatus getHolder(Wexel::RYX_Object object, Wexel::RYX_Object* holder);
  static OSStatus countTabs(Wexel::RYX_Object group, uint16_t* count);
  static OSStatus getTab(Wexel::RYX_Object group, uint16_t index, HIViewRef* view);
  static OSStatus createTab(int32_t, int32_t, CFStringRef title, Wexel::RYX_Size,
                            Wexel::RYX_Size minimum, Wexel::RYX_Size, Wexel::RYX_Size maximum,
                            Wexel::RYX_Size initial, int32_t, int32_t, HIViewRef* view);
  static OSStatus copyText(HIViewRef view, int32_t kind, CFStringRef* text);
  static OSStatus setText(HIViewRef view, int32_t kind, CFStringRef text);
  static OSStatus setTabSizes(HIViewRef view, Wexel::RYX_Size minimum, Wexel::RYX_Size size,
                              Wexel::RYX_Size, Wexel::RYX_Size maximum);
  static OSStatus getTabSize(HIViewRef view, Wexel::RYX_Size* size);
  static OSStatus isMinimized(HIViewRef view, bool* minimized);
  static OSStatus setMinimized(HIViewRef view, bool minimized);
  static OSStatus revealTab(HIViewRef view, int32_t);
  static OSStatus setTabImage(HIViewRef view, int32_t state, CGImageRef image);
  static OSStatus getActiveTab(Wexel::RYX_Object group, HIViewRef* view);
  static OSStatus activateTab(Wexel::RYX_Object group, HIViewRef view);
  static OSStatus deactivateTabs(Wexel::RYX_Object group, int32_t);
  static bool isFloating(Wexel::RYX_Object window);
  static OSStatus setWindowLocation(Wexel::RYX_Object window, Wexel::RYX_Point location);
  static OSStatus getWindowLocation(Wexel::RYX_Object window, Wexel::RYX_Point* location);
  static OSStatus getThemeColour(CFStringRef key, Wexel::RYX_Colour* colour);
  static OSStatus activateDocument(HIViewRef view);
  static OSStatus createDocument(int32_t, int32_t, HIViewRef* view);
  static OSStatus getDocumentFrame(HIViewRef view, Wexel::RYX_Frame* frame);
  static OSStatus setDocumentSize(HIViewRef view, float width, float height);
  static OSStatus setDocumentRange(HIViewRef view, float minimum, float maximum);
  static OSStatus isModified(HIViewRef view, bool* modified);
  static OSStatus setModified(HIViewRef view, bool modified);
  static OSStatus getStatusBar(HIViewRef view, HIViewRef* statusBar);
  static OSStatus setTabMenu(HIViewRef view, int32_t, bool hasMenu);
  static OSStatus getActiveDocument(Wexel::RYX_Object current, HIViewRef* view);
  static OSStatus getCurrentDocuments(Wexel::RYX_Object* current);
  static OSStatus isHidden(Wexel::RYX_Object object, bool* hidden);
  static OSStatus setProxyFile(HIViewRef view, const Wexel::RYX_ProxyFile* file);

  WindowRef window_;
  std::unique_ptr<Group> palettes_;
  std::unique_ptr<Group> documents_;
};
