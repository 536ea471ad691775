/*
 * Carries out the public data browser calls by finding the Browser behind a ControlRef and working
 * on its fields and methods. Settings go through configure or configureColumn, which lay the
 * browser out after the change, while calls on items and the selection go to Browser methods that
 * lay out, repaint and notify as needed. Those methods can run the application's callbacks before
 * the call returns, so rows and selection may have changed again by then. Errors about an unknown
 * column or item are reported only by the calls that test for them.
 */
#include <algorithm>
#include <utility>

#include "platform/carbon/DataBrowser.h"
#include "platform/carbon/browser/Browser.h"
#include "platform/carbon/core/Conversions.h"

using carbon::Browser;
using carbon::withTarget;

namespace {

// For the calls that change a setting.
template <class Change>
OSStatus configure(ControlRef control, Change change) {
  return withTarget<Browser>(control, [&](Browser& browser) {
    change(browser);
    // Must follow the change, because layOut derives the scroll bars' places and lengths from the
    // fields just set.
    browser.layOut();
  });
}

// Finds the column and lends it to `use`. The reference points into a vector, so it must not be
// kept after `use` returns. Nothing is laid out here, since getters come this way too.
template <class Use>
OSStatus withColumn(ControlRef control, DataBrowserPropertyID id, Use use) {
  return withTarget<Browser>(control, [&](Browser& browser) {
    Browser::Column* column = browser.column(id);
    if (!column) return errDataBrowserPropertyNotFound;
    use(*column);
    return noErr;
  });
}

// Lays out only if the column was found and changed.
template <class Change>
OSStatus configureColumn(ControlRef control, DataBrowserPropertyID id, Change change) {
  const OSStatus status = withColumn(control, id, change);
  return status == noErr ? withTarget<Browser>(control, &Browser::layOut) : status;
}

// Lists an item before its children. The container must be known, as the result of find is not
// tested.
void collectItems(const Browser& browser, DataBrowserItemID container, bool recurse,
                  DataBrowserItemState state, std::vector<DataBrowserItemID>& items) {
  for (const DataBrowserItemID id : browser.outline().find(container)->children) {
    // An item needs all the bits asked for, so a state of 0 takes each one. One that fails the
    // test is left out, but its children are still looked at.
    if ((browser.stateOf(id) & state) == state) items.push_back(id);
    if (recurse) collectItems(browser, id, recurse, state, items);
  }
}

}  // namespace

OSStatus CreateDataBrowserControl(WindowRef window, const QDRect* bounds, ControlRef* browser) {
  Browser* created = carbon::createControl<Browser>(window, bounds);
  // Scroll bars come before the caller gets the control, since layout and scrolling do nothing
  // without them. Until callbacks are set, items count as active and selectable, and none as a
  // container.
  created->addScrollBars();
  *browser = created;
  return noErr;
}

// Replaces the whole set. Rows already there are not sorted again, as itemCompare is asked only
// when an item is added.
OSStatus SetDataBrowserCallbacks(ControlRef control, const DataBrowserCallbacks* callbacks) {
  return configure(control, [&](Browser& browser) { browser.callbacks = *callbacks; });
}

OSStatus AddDataBrowserListViewColumn(ControlRef control, DataBrowserPropertyID column) {
  // A new column goes to the right end with a width of 0, so it takes up no room until it is given
  // one. Order matters: typing searches the first column, and the last one stretches to the edge.
  return configure(control, [&](Browser& browser) { browser.columns.push_back({column}); });
}

OSStatus GetDataBrowserListViewHeaderDesc(ControlRef control, DataBrowserPropertyID id,
                                          DataBrowserListViewHeaderDesc* header) {
  return withColumn(control, id, [&](Browser::Column& column) { *header = column.header; });
}

OSStatus SetDataBrowserListViewHeaderDesc(ControlRef control, DataBrowserPropertyID id,
                                          const DataBrowserListViewHeaderDesc* header) {
  return configureColumn(control, id, [&](Browser::Column& column) { column.header = *header; });
}

OSStatus GetDataBrowserTableViewNamedColumnWidth(ControlRef control, DataBrowserPropertyID id,
                                                 uint16_t* width) {
  // This is the stored width, without the extra room that the disclosure column is shown with, so
  // it matches what the setter takes.
  return withColumn(control, id,
                    [&](Browser::Column& column) { *width = static_cast<uint16_t>(column.width); });
}

OSStatus SetDataBrowserTableViewNamedColumnWidth(ControlRef control, DataBrowserPropertyID id,
                                                 uint16_t width) {
  // The header's minimum and maximum are not applied here; they bound only dragging by the user.
  return configureColumn(control, id, [&](Browser::Column& column) { column.width = width; });
}

OSStatus SetDataBrowserListViewDisclosureColumn(ControlRef control, DataBrowserPropertyID column) {
  return configure(control, [&](Browser& browser) { browser.disclosureColumn = column; });
}

OSStatus SetDataBrowserTableViewGeometry(ControlRef control, bool variableWidthColumns) {
  return configure(control,
                   [&](Browser& browser) { browser.resizableColumns = variableWidthColumns; });
}

OSStatus GetDataBrowserListViewHeaderBtnHeight(ControlRef control, uint16_t* height) {
  return withTarget<Browser>(
      control, [&](Browser& browser) { *height = static_cast<uint16_t>(browser.headerHeight); });
}

OSStatus SetDataBrowserListViewHeaderBtnHeight(ControlRef control, uint16_t height) {
  // A height of 0 leaves out the header: rows then start at the frame, and a press there goes to
  // the rows.
  return configure(control, [&](Browser& browser) { browser.headerHeight = height; });
}

OSStatus GetDataBrowserTableViewRowHeight(ControlRef control, uint16_t* height) {
  return withTarget<Browser>(
      control, [&](Browser& browser) { *height = static_cast<uint16_t>(browser.rowHeight); });
}

OSStatus SetDataBrowserTableViewRowHeight(ControlRef control, uint16_t height) {
  // The row height is a divisor when rows are matched to positions, so 0 must not get in.
  if (height == 0) return paramErr;
  return configure(control, [&](Browser& browser) { browser.rowHeight = height; });
}

OSStatus DataBrowserSetMetric(ControlRef control, DataBrowserMetric metric, float value) {
  if (metric != kDataBrowserMetricCellContentInset) return paramErr;
  return configure(control,
                   [&](Browser& browser) { browser.cellInset = carbon::toCoordinate(value); });
}

OSStatus AddDataBrowserItems(ControlRef control, DataBrowserItemID container,
                             std::span<const DataBrowserItemID> items) {
  return withTarget<Browser>(control, [&](Browser& browser) {
    // An item that add refuses, for example because its container is closed or unknown, is skipped
    // without telling the caller.
    for (const DataBrowserItemID id : items) browser.add(container, id);
  });
}

OSStatus RemoveDataBrowserItems(ControlRef control, std::span<const DataBrowserItemID> items) {
  return withTarget<Browser>(control, [&](Browser& browser) {
    // An id listed twice has no row the second time and is skipped. The selection change is told
    // for each removal that touches it, not once for the list.
    for (const DataBrowserItemID id : items) browser.remove(id);
  });
}

OSStatus UpdateDataBrowserItems(ControlRef control, std::span<const DataBrowserItemID> items) {
  return withTarget<Browser>(control, [&](Browser& browser) {
    // Only whether the row is in view matters. Column 0 may give an empty rectangle, but that
    // still counts as a value.
    const auto isInView = [&](DataBrowserItemID id) { return browser.visibleCell(id, 0); };
    // An empty list stands for the whole browser. Items are repainted but not sorted again.
    if (items.empty() || std::any_of(items.begin(), items.end(), isInView)) browser.invalidate();
  });
}

OSStatus GetDataBrowserItems(ControlRef control, DataBrowserItemID container, bool recurse,
                             DataBrowserItemState state, std::vector<DataBrowserItemID>* items) {
  // Cleared first, so the list is empty when the call fails.
  items->clear();
  return withTarget<Browser>(control, [&](Browser& browser) {
    if (!browser.outline().find(container)) return errDataBrowserItemNotFound;
    // Saves walking the whole outline when nothing can match.
    if ((state & kDataBrowserItemIsSelected) && browser.selection().empty()) return noErr;
    collectItems(browser, container, recurse, state, *items);
    return noErr;
  });
}

OSStatus GetDataBrowserItemState(ControlRef control, DataBrowserItemID item,
                                 DataBrowserItemState* state) {
  return withTarget<Browser>(control, [&](Browser& browser) {
    // stateOf relies on the item being there.
    if (!browser.outline().find(item)) return errDataBrowserItemNotFound;
    *state = browser.stateOf(item);
    return noErr;
  });
}

OSStatus GetDataBrowserItemPartBounds(ControlRef control, DataBrowserItemID item,
                                      DataBrowserPropertyID column, QDRect* bounds) {
  return withTarget<Browser>(control, [&](Browser& browser) {
    const std::optional<QRect> cell = browser.visibleCell(item, column);
    // An item that exists but is scrolled out of view, or whose container is closed, also ends up
    // here.
    if (!cell) return errDataBrowserItemNotFound;
    // Needs its own test, because an unknown column gives an empty rectangle and not a missing
    // one.
    if (!browser.column(column)) return errDataBrowserPropertyNotFound;
    *bounds = carbon::toQDRect(QRectF(*cell).translated(browser.bounds().topLeft()));
    return noErr;
  });
}

OSStatus OpenDataBrowserContainer(ControlRef control, DataBrowserItemID container) {
  return withTarget<Browser>(control, [&](Browser& browser) { browser.open(container); });
}

OSStatus CloseDataBrowserContainer(ControlRef control, DataBrowserItemID container) {
  return withTarget<Browser>(control, [&](Browser& browser) { browser.close(container); });
}

OSStatus SetDataBrowserSelectionFlags(ControlRef control, uint32_t flags) {
  // Takes effect from the next change on; a selection of several items is not cut down when only
  // one is allowed from now on.
  return configure(control, [&](Browser& browser) { browser.selectionFlags = flags; });
}

OSStatus SetDataBrowserActiveItems(ControlRef control, bool active) {
  return withTarget<Browser>(control, [&](Browser& browser) {
    if (std::exchange(browser.active, active) != active) browser.invalidate();
  });
}

OSStatus SetDataBrowserSelectedItems(ControlRef control, std::span<const DataBrowserItemID> items,
                                     DataBrowserSetOption operation) {
  return withTarget<Browser>(control, [&](Browser& browser) {
    const auto hasRow = [&](DataBrowserItemID id) { return browser.outline().find(id); };
    // A list in which no item is known leaves the selection alone. An empty list passes, so
    // assigning one clears the selection.
    if (!items.empty() && std::none_of(items.begin(), items.end(), hasRow)) return;

    Browser::Selection next;
    if (operation != kDataBrowserItemsAssign) next = browser.selection();
    for (const DataBrowserItemID id : items) {
      if (operation == kDataBrowserItemsRemove) {
        next.erase(id);
        continue;
      }
      // When only one may be selected the last one wins: assigning the known items 3, 7 and 9
      // leaves 9.
      if (browser.selectionFlags & kDataBrowserSelectOnlyOne) next.clear();
      next.insert(id);
    }
    // The new set is built aside and handed over whole, so the change is told once at most.
    browser.select(std::move(next));
  });
}

bool IsDataBrowserItemSelected(ControlRef control, DataBrowserItemID item) {
  const Browser* browser = carbon::Target::find<Browser>(control);
  // A control that is not a data browser counts as having nothing selected.
  return browser && browser->selection().contains(item);
}

OSStatus RevealDataBrowserItem(ControlRef control, DataBrowserItemID item) {
  return withTarget<Browser>(control, [&](Browser& browser) { browser.reveal(item); });
}
