/*
 * Shows list items as rows of a data browser, with the address of each item widget as its row id,
 * so that ids and items convert without a lookup. Insertions, changes and removals are passed to
 * `layout_`, which fits columns and rows, and then to the browser. Selection changes go through
 * `select`, which can run scripts, so work that needs the widget is done ahead of it. The tree
 * builds on this class and adds the opening of nodes.
 */
#include "ui/mac/controls/lists/OS_ListBoxWidget.h"

#include <algorithm>

#include "platform/ktcore/ScopeGuard.h"
#include "ui/core/widget/UIWidgetListItemGState.h"
#include "ui/elements/lists/ListElement.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/controls/lists/OS_ListItemWidget.h"

namespace Wexel {
namespace {

using Narrowing = ListLayout::Narrowing;

constexpr QDRect kInitialBounds = {0, 0, 80, 40};

bool hasListFlag(const ElementBase& element, ListFlags flag) {
  const auto* list = dynamic_cast<const ListElement*>(&element);
  return list && list->hasGivenFlag(flag);
}

}  // namespace

OS_ListBoxWidget::OS_ListBoxWidget(ElementBase& element, int32_t disclosureWidth)
    : MacOS_HIViewWidget(element),
      multiselect_(hasListFlag(element, ListFlag::kMultiselect)),
      layout_(*this, disclosureWidth) {
  ControlRef browser = nullptr;
  checkOSStatus(CreateDataBrowserControl(getWindow(), &kInitialBounds, &browser));
  attachControl(browser, true);
  uint32_t flags = kDataBrowserCmdTogglesSelection;
  if (!multiselect_) flags |= kDataBrowserSelectOnlyOne;
  checkOSStatus(SetDataBrowserSelectionFlags(browser, flags));

  // The font comes before `createColumns`, which measures with it, and the callbacks come last,
  // when colors and columns are ready for the browser's questions.
  createGState(*this).applyDefaultFont();
  useListColors();
  layout_.createColumns();
  installCallbacks();
}

// The derived part is gone by now, so this class's own version is the one that runs; the qualified
// name says so.
OS_ListBoxWidget::~OS_ListBoxWidget() { OS_ListBoxWidget::disposeControl(true); }

void OS_ListBoxWidget::useListColors() {
  UIWidgetGState& state = getGState();
  state.setInheritance(/*background=*/false, /*foreground=*/true);
  state.setBackgroundThemes(kThemeBrushListViewBackground, kThemeBrushListViewBackground);
  state.setForegroundThemes(kThemeTextColorListView, kThemeTextColorPushButtonInactive);
  state.setSelectedBackgroundThemes(kThemeBrushPrimaryHighlightColor,
                                    kThemeBrushSecondaryHighlightColor);
  // The same text colors as for other rows, so only the background marks a selected one.
  state.setSelectedForegroundThemes(kThemeTextColorListView, kThemeTextColorPushButtonInactive);
}

void OS_ListBoxWidget::disposeControl(bool destroying) {
  invalidate();
  detachItems();
  MacOS_HIViewWidget::disposeControl(destroying);
}

DataBrowserItemID OS_ListBoxWidget::idOf(const UIWidgetListItem& item) {
  return reinterpret_cast<DataBrowserItemID>(&item);
}

DataBrowserItemID OS_ListBoxWidget::idOf(ElementBase& item) {
  return idOf(OS_ListItemWidget::of(item));
}

// The id must belong to a living item widget. `kDataBrowserNoItem` is 0 and must not be passed.
UIWidgetListItem& OS_ListBoxWidget::itemOf(DataBrowserItemID id) {
  return *reinterpret_cast<UIWidgetListItem*>(id);
}

WidgetInterface* OS_ListBoxWidget::getInterface(WidgetInterfaceId id) {
  if (id == UIWidgetListInterface::kID) return static_cast<UIWidgetListInterface*>(this);
  return MacOS_HIViewWidget::getInterface(id);
}

void OS_ListBoxWidget::setBounds(const Rect& bounds) {
  MacOS_HIViewWidget::setBounds(bounds);
  layout_.setFrameSize(toWholeSize(bounds.width(), bounds.height()));
}

// The view stays enabled, so that a disabled list can still be scrolled and read.
void OS_ListBoxWidget::setEnabled(bool enabled) {
  enabled_ = enabled;
  checkOSStatus(SetDataBrowserActiveItems(getControl(), enabled));
}

void OS_ListBoxWidget::notify(const String& callback, const Array& args) {
  if (callback == "onChange") {
    ignoreCode(callHandler(callback), kEventHappened);
  } else {
    MacOS_HIViewWidget::notify(callback, args);
  }
}

Size OS_ListBoxWidget::getItemSize() {
  layout_.settle();
  return layout_.getItemSize();
}

void OS_ListBoxWidget::setItemSize(Size size) {
  // Settled first, so that no measuring left over from a removal comes after the size that is
  // given here.
  layout_.settle();
  layout_.fit(size, Narrowing::kYes);
}

void OS_ListBoxWidget::setColumnTitle(int32_t column, const String& title) {
  layout_.setColumnTitle(column, title);
}

void OS_ListBoxWidget::setColumnWidth(int32_t column, int32_t width) {
  layout_.setColumnWidth(column, width);
}

UIWidgetListInterface::Selection OS_ListBoxWidget::getSelection() {
  std::vector<DataBrowserItemID> ids;
  // Starts at the root and recurses, so selected rows inside open nodes are found too.
  checkOSStatus(GetDataBrowserItems(getControl(), kDataBrowserNoItem, /*recurse=*/true,
                                    kDataBrowserItemIsSelected, &ids));
  Selection selection{.items = {}, .isMultiple = multiselect_};
  for (const DataBrowserItemID id : ids) selection.items.push_back(&itemOf(id).getElement());
  return selection;
}

bool OS_ListBoxWidget::setSelection(const std::vector<ElementBase*>& items) {
  const KtCore::ScopedValue quiet(settingSelection_, true);
  if (items.empty()) {
    if (getSelection().items.empty()) return false;
    select({}, kDataBrowserItemsAssign);
    return true;
  }

  std::vector<DataBrowserItemID> added;
  // A list for single selection takes just the first item. There is at least one here, since the
  // empty case has returned.
  for (ElementBase* item : std::span(items).first(multiselect_ ? items.size() : 1)) {
    DataBrowserItemState state = 0;
    // An item inside a closed node can have a widget but no row. The browser then gives an error,
    // and the item is passed over.
    const bool hasRow =
        item->getWidget() && GetDataBrowserItemState(getControl(), idOf(*item), &state) == noErr;
    if (hasRow && !(state & kDataBrowserItemIsSelected)) added.push_back(idOf(*item));
  }
  if (added.empty()) return false;

  // Scrolls only if the first item asked for is newly selected. With A selected and A and B given
  // to a multiselect list, only B is added and the list stays where it is. The scrolling comes
  // before `select`, whose handlers may do away with the widget.
  const bool addsFirst = &itemOf(added.front()).getElement() == items.front();
  if (addsFirst && layout_.getVisibleArea().height() > 0) revealItem(itemOf(added.front()));
  select(added, multiselect_ ? kDataBrowserItemsAdd : kDataBrowserItemsAssign);
  return true;
}

// May run "onChange", which may do away with this widget.
void OS_ListBoxWidget::select(std::span<const DataBrowserItemID> ids,
                              DataBrowserSetOption operation) {
  checkOSStatus(SetDataBrowserSelectedItems(getControl(), ids, operation));
}

std::unique_ptr<UIWidgetGState> OS_ListBoxWidget::createItemGState(UIWidgetListItem& item) {
  return std::make_unique<UIWidgetListItemGState>(item, kMacOS_NoTheme);
}

void OS_ListBoxWidget::addRow(const UIWidgetListItem& item) {
  // The owner is either another item, whose row becomes the container, or the list itself, for
  // which the cast gives null and the row goes to the top level.
  const auto* node = dynamic_cast<UIWidgetListItem*>(item.getListWidget());
  const DataBrowserItemID ids[] = {idOf(item)};
  checkOSStatus(AddDataBrowserItems(getControl(), node ? idOf(*node) : kDataBrowserNoItem, ids));
}

void OS_ListBoxWidget::itemInserted(UIWidgetListItem& item, int32_t) {
  // The room is made before the row appears. A new item can only enlarge the layout, never shrink
  // it.
  layout_.fit(layout_.measureRow(item.getElement()), Narrowing::kNo);
  addRow(item);
}

// The row goes even when the whole list is going, since its id is about to become worthless. The
// element must not hear of that, though: its "selection" outlasts the window.
void OS_ListBoxWidget::itemRemoved(UIWidgetListItem& item, bool removeNativeRow) {
  if (!removeNativeRow) closing_ = true;
  layout_.noteRemoval();
  const DataBrowserItemID ids[] = {idOf(item)};
  // The result is not checked, because an item in a closed node may have no row to remove.
  RemoveDataBrowserItems(getControl(), ids);
}

void OS_ListBoxWidget::revealItem(UIWidgetListItem& item) {
  checkOSStatus(RevealDataBrowserItem(getControl(), idOf(item)));
}

bool OS_ListBoxWidget::isItemSelected(ElementBase& item) {
  return IsDataBrowserItemSelected(getControl(), idOf(item));
}

void OS_ListBoxWidget::setItemSelected(ElementBase& item, bool selected) {
  const DataBrowserItemID ids[] = {idOf(item)};
  select(ids, selected ? kDataBrowserItemsAdd : kDataBrowserItemsRemove);
}

void OS_ListBoxWidget::setItemEnabled(ElementBase& item, bool enabled) {
  // Redrawn first, because the deselection may run "onChange" and with it the end of this widget.
  redrawItem(item);
  if (!enabled) setItemSelected(item, false);
}

void OS_ListBoxWidget::setItemChecked(ElementBase& item, bool) {
  // Clearing a check gives no room back, whereas `refreshItem` also lets the fitting narrow.
  layout_.noteItem(item, Narrowing::kNo);
  redrawItem(item);
}

void OS_ListBoxWidget::refreshItem(ElementBase& item) {
  layout_.noteItem(item, Narrowing::kYes);
  redrawItem(item);
}

void OS_ListBoxWidget::redrawItem(ElementBase& item) {
  const DataBrowserItemID ids[] = {idOf(item)};
  checkOSStatus(UpdateDataBrowserItems(getControl(), ids));
}

bool OS_ListBoxWidget::isItemChecked(ElementBase&) { throw RuntimeError(kInternalError); }
String OS_ListBoxWidget::getItemText(ElementBase&) { throw RuntimeError(kInternalError); }
// `MacOS_TreeViewWidget` overrides this and `setItemExpanded`; the rows of a plain list box have
// nothing to open.
bool OS_ListBoxWidget::isItemExpanded(ElementBase&) { throw RuntimeError(kInternalError); }
void OS_ListBoxWidget::setItemExpanded(ElementBase&, bool) { throw RuntimeError(kInternalError); }

}  // namespace Wexel
