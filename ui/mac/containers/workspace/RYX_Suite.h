// The widget library of a host: palette tabs, document tabs and the player view. The host owns it
// and lends the toolkit this table of its functions; the toolkit never links it.
//
// Every function answers a status, 0 for success; `isFloating` answers whether the window floats.
// Texts are CFStrings: those handed out through a pointer are new and become the caller's. An
// object of the library is a view (a tab or a document, an HIViewRef), the tab group that holds it,
// or the window that holds the group; each is passed as an RYX_Object.
#pragma once

#include "platform/carbon/CoreGraphics.h"
#include "platform/carbon/Events.h"
#include "platform/carbon/Types.h"
#include "platform/corefoundation/CFString.h"

namespace Wexel {

using RYX_Object = void*;

struct RYX_Point {
  float x = 0;
  float y = 0;
};

struct RYX_Size {
  float width = 0;
  float height = 0;
};

struct RYX_Frame {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// A colour of the library's theme. Only RGB colours are of use to the toolkit.
struct RYX_Colour {
  static constexpr int32_t kRGB = 1;
  int32_t kind = 0;
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 0;
};

// The file that a document stands for; `hasFile` is 0 for none. The path is lent for the call.
struct RYX_ProxyFile {
  uint16_t hasFile = 0;
  uint8_t padding[2] = {};
  CFStringRef path = nullptr;
};

// What the texts of a view are.
enum RYX_TextKind : int32_t {
  kRYX_Text = 0,
  kRYX_ExtendedTitle = 1,  // documents only
  kRYX_HelpTip = 2,        // for a palette tab, its help tip is kind 1
};

// Called by the player with a request of its movie; answers a new text, or null.
using RYX_PlayerCallback = CFStringRef (*)(HIViewRef player, CFStringRef request, void* context);

// The table, in the order in which the library numbers its entries. Any entry may be null.
struct RYX_Suite {
  void* reserved0[4];
  OSStatus (*loadMovie)(HIViewRef player, CFStringRef path, int32_t flags);  // flags 1
  void* reserved5[2];
  OSStatus (*invokePlayer)(HIViewRef player, CFStringRef request, CFStringRef* response);
  OSStatus (*setPlayerCallback)(HIViewRef player, RYX_PlayerCallback callback, void* context);
  void* reserved9[2];
  OSStatus (*isGroupOpen)(RYX_Object group, bool* open);
  OSStatus (*setHidden)(HIViewRef view, bool hidden);
  OSStatus (*disposeView)(HIViewRef view);
  OSStatus (*getHolder)(RYX_Object object, RYX_Object* holder);  // view: its group; group: window
  void* reserved15[2];
  OSStatus (*countTabs)(RYX_Object group, uint16_t* count);
  OSStatus (*getTab)(RYX_Object group, uint16_t index, HIViewRef* view);
  // With this entry the player's calls arrive as events. Mode 2, 0.
  OSStatus (*setPlayerEventMode)(HIViewRef player, int32_t mode, int32_t reserved);
  void* reserved20;
  OSStatus (*createTab)(int32_t placement, int32_t secondPlacement, CFStringRef title,
                        RYX_Size preferred, RYX_Size minimum, RYX_Size minimized, RYX_Size maximum,
                        RYX_Size initial, int32_t attributes, int32_t options, HIViewRef* view);
  OSStatus (*copyTabText)(HIViewRef view, int32_t kind, CFStringRef* text);
  OSStatus (*setTabText)(HIViewRef view, int32_t kind, CFStringRef text);
  OSStatus (*setTabSizes)(HIViewRef view, RYX_Size minimum, RYX_Size size, RYX_Size ideal,
                          RYX_Size maximum);
  OSStatus (*getTabSize)(HIViewRef view, RYX_Size* size);
  void* reserved26[4];
  OSStatus (*isTabMinimized)(HIViewRef view, bool* minimized);
  OSStatus (*setTabMinimized)(HIViewRef view, bool minimized);
  OSStatus (*revealTab)(HIViewRef view, int32_t how);  // how 1
  void* reserved33;
  OSStatus (*setTabImage)(HIViewRef view, int32_t state, CGImageRef image);  // 0 normal, 1 rollover
  void* reserved35;
  OSStatus (*getActiveTab)(RYX_Object group, HIViewRef* view);
  OSStatus (*activateTab)(RYX_Object group, HIViewRef view);
  OSStatus (*deactivateTabs)(RYX_Object group, int32_t how);  // how 1
  void* reserved39;
  bool (*isFloating)(RYX_Object window);
  void* reserved41;
  OSStatus (*setWindowLocation)(RYX_Object window, RYX_Point location);
  void* reserved43;
  OSStatus (*getThemeColour)(CFStringRef key, RYX_Colour* colour);
  OSStatus (*activateDocument)(HIViewRef view);
  OSStatus (*createDocument)(int32_t placement, int32_t secondPlacement, HIViewRef* view);
  OSStatus (*getDocumentFrame)(HIViewRef view, RYX_Frame* frame);
  OSStatus (*copyDocumentText)(HIViewRef view, int32_t kind, CFStringRef* text);
  OSStatus (*setDocumentText)(HIViewRef view, int32_t kind, CFStringRef text);
  OSStatus (*setDocumentIdealSize)(HIViewRef view, float width, float height);
  OSStatus (*setDocumentSize)(HIViewRef view, float width, float height);
  void* reserved52;
  OSStatus (*setDocumentWidthRange)(HIViewRef view, float minimum, float maximum);
  void* reserved54;
  OSStatus (*setDocumentHeightRange)(HIViewRef view, float minimum, float maximum);
  OSStatus (*isDocumentModified)(HIViewRef view, bool* modified);
  OSStatus (*setDocumentModified)(HIViewRef view, bool modified);
  OSStatus (*getStatusBar)(HIViewRef view, HIViewRef* statusBar);  // null when it has none
  void* reserved59[3];
  OSStatus (*setTabMenu)(HIViewRef view, int32_t reserved, bool hasMenu);
  OSStatus (*getWindowLocation)(RYX_Object window, RYX_Point* location);
  void* reserved64;
  OSStatus (*getActiveDocument)(RYX_Object current, HIViewRef* view);
  OSStatus (*getCurrentDocuments)(RYX_Object* current);
  void* reserved67;
  OSStatus (*isHidden)(RYX_Object object, bool* hidden);
  void* reserved69;
  OSStatus (*setProxyFile)(HIViewRef view, const RYX_ProxyFile* file);
};

// The library's events, sent to the control event target of a view.
inline constexpr OSType kEventClassRYXWidget = 'RWdg';
inline constexpr uint32_t kEventRYXWidgetClose = 'WdCl';

inline constexpr OSType kEventClassRYXPalette = 'Rpal';
inline constexpr uint32_t kEventPaletteWasActivated = 'PlWa';
inline constexpr uint32_t kEventPaletteFocusIn = 'PlZf';
inline constexpr uint32_t kEventPaletteMinimizedChanged = 'RPMc';
inline constexpr uint32_t kEventPaletteDefaultSize = 'RPDf';
inline constexpr uint32_t kEventPaletteGetText = 'PGPD';
inline constexpr uint32_t kEventPaletteShowMenu = 'RPsf';
inline constexpr uint32_t kEventPaletteClose = 'RPcl';
inline constexpr uint32_t kEventPaletteDetach = 'RPdi';

inline constexpr OSType kEventClassRYXDocument = 'RDoc';
inline constexpr uint32_t kEventDocumentFocusIn = 'DcZf';
inline constexpr uint32_t kEventDocumentToggled = 'DcTg';
inline constexpr uint32_t kEventDocumentClose = 'DDcl';

// Of 'PGPD': the text that the tab answers.
inline constexpr EventParamName kEventParamPaletteText = 'ansr';

// Of 'DcTg': whether the document is now the active one.
inline constexpr EventParamName kEventParamDocumentIsActive = 'IzTg';

// The theme keys of a tab's colours.
inline constexpr char kRYX_BackgroundKey[] = "brush:palette.background";
inline constexpr char kRYX_ForegroundKey[] = "brush:tn.text.label.fill-active";

}  // namespace Wexel
