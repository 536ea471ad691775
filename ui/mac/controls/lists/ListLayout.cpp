#include "ui/mac/controls/lists/ListLayout.h"

#include <algorithm>
#include <numeric>

#include "ui/elements/lists/ListBoxElement.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"
#include "ui/mac/controls/lists/ListCell.h"

namespace Wexel {
namespace {

constexpr int32_t kInitialColumnWidth = 80;
constexpr int32_t kEmptyRowHeight = 16;
constexpr int32_t kColumnGap = 8;
constexpr int32_t kRowPadding = 2;
constexpr int16_t kTitleOffset = 4;
constexpr float kCellContentInset = 2;

// Between the list's frame and its rows, besides the theme's outset.
constexpr int32_t kFramePadding = 2;

int32_t getFrameInset() {
  return MacOS_getThemeMetric(kThemeMetricListBoxFrameOutset) + kFramePadding;
}

// What the frame and a scroll bar take, in either direction.
int32_t getScrollInset() {
  return 2 * getFrameInset() + MacOS_getThemeMetric(kThemeMetricScrollBarWidth);
}

uint16_t toLength(int32_t points) {
  return static_cast<uint16_t>(std::clamp<int32_t>(points, 0, UINT16_MAX));
}

// Null for a tree.
ListBoxElement* asListBox(const MacOS_HIViewWidget& list) {
  return dynamic_cast<ListBoxElement*>(&list.getElement());
}

// The width that the script has fixed the column at, if it has.
std::optional<int32_t> getFixedWidth(const MacOS_HIViewWidget& list, int32_t column) {
  const auto width = asListBox(list) ? asListBox(list)->getColumnWidth(column) : std::nullopt;
  return width >= 0 ? width : std::nullopt;
}

bool needsFitting(int32_t current, int32_t required, ListLayout::Narrowing narrowing) {
  return required > current || (required < current && narrowing == ListLayout::Narrowing::kYes);
}

}  // namespace

ListLayout::ListLayout(MacOS_HIViewWidget& list, int32_t disclosureWidth)
    : list_(list),
      disclosureWidth_(disclosureWidth),
      showHeaders_(asListBox(list) && asListBox(list)->hasGivenFlag(ListFlag::kShowHeaders)),
      columnCount_(asListBox(list) ? asListBox(list)->getColumnCount() : 1) {}

void ListLayout::createColumns() {
  const ControlRef browser = list_.getControl();
  checkOSStatus(showHeaders_ ? SetDataBrowserTableViewGeometry(browser, true)
                             : SetDataBrowserListViewHeaderBtnHeight(browser, 0));
  checkOSStatus(
      DataBrowserSetMetric(browser, kDataBrowserMetricCellContentInset, kCellContentInset));
  for (int32_t column = 0; column < columnCount_; ++column) {
    checkOSStatus(AddDataBrowserListViewColumn(browser, kFirstColumn + column));
    setColumnWidth(column, kInitialColumnWidth);
  }

  ListBoxElement* listBox = asListBox(list_);
  if (!listBox) return;
  columnWidths_.resize(columnCount_);
  for (int32_t column = 0; column < columnCount_; ++column) {
    setColumnTitle(column, listBox->getColumnTitle(column));
    rememberWidth(column, 0);
  }
  applyColumnWidths(kInitialColumnWidth);
}

void ListLayout::setColumnTitle(int32_t column, const String& title) {
  if (!showHeaders_ || column < 0 || column >= columnCount_) return;
  const ControlRef browser = list_.getControl();
  DataBrowserListViewHeaderDesc header;
  checkOSSuccess(GetDataBrowserListViewHeaderDesc(browser, kFirstColumn + column, &header) ==
                 noErr);
  header.titleOffset = kTitleOffset;
  header.titleString = MacOS_createCFString(title);
  checkOSSuccess(SetDataBrowserListViewHeaderDesc(browser, kFirstColumn + column, &header) ==
                 noErr);
}

void ListLayout::setColumnWidth(int32_t column, int32_t width) {
  if (width < 0) return;
  checkOSStatus(SetDataBrowserTableViewNamedColumnWidth(list_.getControl(), kFirstColumn + column,
                                                        toLength(width)));
}

Size ListLayout::getMinimumSize() const { return {2 * getFrameInset(), 2 * getFrameInset()}; }

Size ListLayout::getFrameSize(Size content) const {
  uint16_t header = 0;
  checkOSStatus(GetDataBrowserListViewHeaderBtnHeight(list_.getControl(), &header));
  const double inset = getScrollInset();
  return toWholeSize(std::max(content.width, 0) + inset + disclosureWidth_,
                     std::max(content.height, 0) + inset + header);
}

Size ListLayout::getItemSize() const {
  return {std::max(0, list_.getSize().width - disclosureWidth_), getRowHeight()};
}

Rect ListLayout::getVisibleArea() const {
  const double inset = getFrameInset();
  return {inset, inset, inset + visibleSize_.width, inset + visibleSize_.height};
}

void ListLayout::setFrameSize(Size size) {
  visibleSize_ = toWholeSize(size.width - getScrollInset(), size.height - getScrollInset());
  fitColumns(visibleSize_.width, Narrowing::kNo);
}

Size ListLayout::measureFirstCell(ElementBase& item) const {
  const Size padding = {columnCount_ > 1 ? kColumnGap : 0, kRowPadding};
  return ListCell::of(item, 0).measure(list_.getGState(), padding);
}

Size ListLayout::measureCell(const ListCell& cell) const {
  if (!showHeaders_ && cell.text.empty() && !cell.image) return {};
  const Size size = cell.measure(list_.getGState(), {});
  return {saturate(1.0 * size.width + (columnCount_ > 1 ? kColumnGap : 0)), size.height};
}

void ListLayout::rememberWidth(int32_t column, int32_t needed) {
  int32_t& width = columnWidths_[column];
  if (const auto fixed = getFixedWidth(list_, column)) {
    width = toLength(*fixed);
    return;
  }
  const String title = showHeaders_ ? asListBox(list_)->getColumnTitle(column) : String();
  if (!title.empty()) needed = std::max(needed, measureCell({title}).width);
  width = std::max<int32_t>(width, toLength(needed));
}

Size ListLayout::measureRow(ElementBase& item) {
  Size row = measureFirstCell(item);
  if (columnWidths_.empty()) return row;

  rememberWidth(0, row.width);
  for (int32_t column = 1; column < columnCount_; ++column) {
    const Size cell = measureCell(ListCell::of(item, column));
    rememberWidth(column, cell.width);
    row.height = std::max(row.height, cell.height);
  }
  return {saturate(std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0.0)), row.height};
}

void ListLayout::fit(Size row, Narrowing narrowing) {
  fitColumns(row.width, narrowing);
  fitRowHeight(row.height, narrowing);
}

void ListLayout::noteItem(ElementBase& item, Narrowing narrowing) {
  const Size row = measureRow(item);
  if (row.width > largestItem_.width) fitColumns(largestItem_.width = row.width, narrowing);
  if (row.height > largestItem_.height) fitRowHeight(largestItem_.height = row.height, narrowing);
}

void ListLayout::settle() {
  if (!std::exchange(unsettled_, false)) return;
  largestItem_ = {};
  noteAllItems(list_.getElement());
  fit(largestItem_, Narrowing::kYes);
}

void ListLayout::noteAllItems(ElementBase& parent) {
  for (const Ref<ElementBase>& item : parent.getChildren()) {
    if (!item->getWidget()) continue;
    const Size row = measureRow(*item);
    largestItem_ = {std::max(largestItem_.width, row.width),
                    std::max(largestItem_.height, row.height)};
    noteAllItems(*item);
  }
}

int32_t ListLayout::getTotalColumnWidth() const {
  double total = 0;
  for (int32_t column = 0; column < columnCount_; ++column) {
    uint16_t width = 0;
    checkOSStatus(
        GetDataBrowserTableViewNamedColumnWidth(list_.getControl(), kFirstColumn + column, &width));
    total += width;
  }
  return saturate(total);
}

int32_t ListLayout::getRowHeight() const {
  uint16_t height = 0;
  checkOSStatus(GetDataBrowserTableViewRowHeight(list_.getControl(), &height));
  return height;
}

void ListLayout::fitColumns(int32_t required, Narrowing narrowing) {
  if (!needsFitting(getTotalColumnWidth(), required, narrowing)) return;
  applyColumnWidths(std::max(0, std::max(required, visibleSize_.width) - disclosureWidth_));
}

// A single column takes all the room, unless the script has fixed its width.
void ListLayout::applyColumnWidths(int32_t total) {
  if (columnCount_ == 1 && !getFixedWidth(list_, 0)) return setColumnWidth(0, total);
  for (int32_t column = 0; column < columnCount_; ++column) {
    setColumnWidth(column, getFixedWidth(list_, column).value_or(columnWidths_[column]));
  }
}

void ListLayout::fitRowHeight(int32_t required, Narrowing narrowing) {
  if (!needsFitting(getRowHeight(), required, narrowing)) return;
  checkOSStatus(SetDataBrowserTableViewRowHeight(
      list_.getControl(), toLength(required > 0 ? required : kEmptyRowHeight)));
}

}  // namespace Wexel
