#pragma once

// A control that shows rows in columns, flat or as an outline. It knows its items by id alone and
// asks callbacks for everything else, the drawing of its cells included.
//
// Notifications are sent before a call returns, also for changes that the call itself made. Calls
// about an item that has no row, such as one inside a closed container, do nothing.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/carbon/Types.h"
#include "platform/corefoundation/CFString.h"

using DataBrowserItemID = uintptr_t;
constexpr DataBrowserItemID kDataBrowserNoItem = 0;  // Also the container of the top-level items.

// A column's id, or one of the questions below.
using DataBrowserPropertyID = uint32_t;
enum : DataBrowserPropertyID {
  kDataBrowserItemIsActiveProperty = 1,  // Asked of kDataBrowserNoItem for the list as a whole.
  kDataBrowserItemIsSelectableProperty = 2,
  kDataBrowserItemIsContainerProperty = 4,
  kDataBrowserContainerIsOpenableProperty = 5,
  kDataBrowserContainerIsClosableProperty = 6,
};

using DataBrowserItemState = uint32_t;
enum : DataBrowserItemState {
  kDataBrowserItemIsSelected = 1,
  kDataBrowserContainerIsOpen = 2,
};

constexpr OSStatus errDataBrowserNotConfigured = -4970;
constexpr OSStatus errDataBrowserItemNotFound = -4971;
constexpr OSStatus errDataBrowserPropertyNotFound = -4972;
constexpr OSStatus errDataBrowserPropertyNotSupported = -4979;

// The rows take up the frame less this much on every side, less the header, and less a scroll bar
// at the right and at the bottom.
constexpr int kDataBrowserFrameInset = 3;

// The column with the disclosure triangles is this much wider than it is told to be.
constexpr int kDataBrowserDisclosureWidth = 29;

OSStatus CreateDataBrowserControl(WindowRef window, const QDRect* bounds, ControlRef* browser);

// --- Callbacks -----------------------------------------------------------------------------------

// An answer: `flag` for a question, `text` for a column. Typing selects by the first column's text.
struct DataBrowserItemData {
  bool flag = false;
  CFRef<CFStringRef> text;
};

enum DataBrowserItemNotification {
  kDataBrowserItemDoubleClicked = 7,
  kDataBrowserContainerOpened = 8,   // The time to add the container's items.
  kDataBrowserContainerClosing = 9,  // Their rows go afterwards. For kDataBrowserNoItem: disposal.
  kDataBrowserSelectionSetChanged = 14,
};

// Any may be null. An item is active, selectable, openable and closable, and no container, unless
// `itemData` answers noErr and says otherwise.
struct DataBrowserCallbacks {
  OSStatus (*itemData)(ControlRef, DataBrowserItemID, DataBrowserPropertyID,
                       DataBrowserItemData*) = nullptr;
  bool (*itemCompare)(ControlRef, DataBrowserItemID first, DataBrowserItemID second) = nullptr;
  void (*itemNotification)(ControlRef, DataBrowserItemID, DataBrowserItemNotification) = nullptr;
  // Called for the visible cells from within the browser's draw event. `content` is in the
  // browser's bounds.
  void (*drawItem)(ControlRef, DataBrowserItemID, DataBrowserPropertyID, DataBrowserItemState,
                   const QDRect* content) = nullptr;
};

OSStatus SetDataBrowserCallbacks(ControlRef browser, const DataBrowserCallbacks* callbacks);

// --- Columns and rows ----------------------------------------------------------------------------

struct DataBrowserListViewHeaderDesc {
  uint16_t minimumWidth = 0;
  uint16_t maximumWidth = UINT16_MAX;
  int16_t titleOffset = 0;
  CFRef<CFStringRef> titleString;
};

OSStatus AddDataBrowserListViewColumn(ControlRef browser, DataBrowserPropertyID column);
OSStatus GetDataBrowserListViewHeaderDesc(ControlRef browser, DataBrowserPropertyID column,
                                          DataBrowserListViewHeaderDesc* header);
OSStatus SetDataBrowserListViewHeaderDesc(ControlRef browser, DataBrowserPropertyID column,
                                          const DataBrowserListViewHeaderDesc* header);
OSStatus GetDataBrowserTableViewNamedColumnWidth(ControlRef browser, DataBrowserPropertyID column,
                                                 uint16_t* width);
OSStatus SetDataBrowserTableViewNamedColumnWidth(ControlRef browser, DataBrowserPropertyID column,
                                                 uint16_t width);
OSStatus SetDataBrowserListViewDisclosureColumn(ControlRef browser, DataBrowserPropertyID column);

// Lets the user drag the edges of the columns in the header.
OSStatus SetDataBrowserTableViewGeometry(ControlRef browser, bool variableWidthColumns);

// A height of 0 does away with the header.
OSStatus GetDataBrowserListViewHeaderBtnHeight(ControlRef browser, uint16_t* height);
OSStatus SetDataBrowserListViewHeaderBtnHeight(ControlRef browser, uint16_t height);

OSStatus GetDataBrowserTableViewRowHeight(ControlRef browser, uint16_t* height);
OSStatus SetDataBrowserTableViewRowHeight(ControlRef browser, uint16_t height);

// A cell's content lies this far from its left edge, and twice as far from its right one.
enum DataBrowserMetric { kDataBrowserMetricCellContentInset = 1 };
OSStatus DataBrowserSetMetric(ControlRef browser, DataBrowserMetric metric, float value);

// --- Items ---------------------------------------------------------------------------------------

// Each item goes in front of the first one that does not compare below it; one that has a row
// already is moved there. The container must be open.
OSStatus AddDataBrowserItems(ControlRef browser, DataBrowserItemID container,
                             std::span<const DataBrowserItemID> items);

// Removing rows above those in view leaves these where they are.
OSStatus RemoveDataBrowserItems(ControlRef browser, std::span<const DataBrowserItemID> items);

// Has the items drawn again; all of them for an empty list.
OSStatus UpdateDataBrowserItems(ControlRef browser, std::span<const DataBrowserItemID> items);

// The items of the container, with `recurse` at every depth, that have all the bits of `state`.
OSStatus GetDataBrowserItems(ControlRef browser, DataBrowserItemID container, bool recurse,
                             DataBrowserItemState state, std::vector<DataBrowserItemID>* items);

// errDataBrowserItemNotFound for an item without a row.
OSStatus GetDataBrowserItemState(ControlRef browser, DataBrowserItemID item,
                                 DataBrowserItemState* state);

// The whole cell, in the browser's bounds; that of the last column reaches to the end of the row.
// errDataBrowserItemNotFound unless the row is in view.
OSStatus GetDataBrowserItemPartBounds(ControlRef browser, DataBrowserItemID item,
                                      DataBrowserPropertyID column, QDRect* bounds);

OSStatus OpenDataBrowserContainer(ControlRef browser, DataBrowserItemID container);
OSStatus CloseDataBrowserContainer(ControlRef browser, DataBrowserItemID container);

// --- Selection and scrolling ---------------------------------------------------------------------

enum : uint32_t {
  kDataBrowserSelectOnlyOne = 2,
  kDataBrowserCmdTogglesSelection = 8,
};
OSStatus SetDataBrowserSelectionFlags(ControlRef browser, uint32_t flags);

// The user can select nothing in an inactive browser.
OSStatus SetDataBrowserActiveItems(ControlRef browser, bool active);

enum DataBrowserSetOption {
  kDataBrowserItemsAdd = 0,
  kDataBrowserItemsAssign = 1,
  kDataBrowserItemsRemove = 3,
};

// Also selects items that the user cannot.
OSStatus SetDataBrowserSelectedItems(ControlRef browser, std::span<const DataBrowserItemID> items,
                                     DataBrowserSetOption operation);
bool IsDataBrowserItemSelected(ControlRef browser, DataBrowserItemID item);

// Scrolls as little as it takes to show the row.
OSStatus RevealDataBrowserItem(ControlRef browser, DataBrowserItemID item);
