// The data browser's items, selection and geometry.

#include "platform/carbon/browser/Browser.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/carbon/controls/Scroller.h"
#include "platform/carbon/qt/Style.h"

namespace carbon {
namespace {

constexpr int kIndentPerLevel = 16;
constexpr int kTriangleWidth = 16;

// Row counts times row height are worked out in 64 bits and capped here. The cap is half the int
// range, so that adding a row height or an area height to the result still fits in an int.
int saturated(int64_t points) {
  return static_cast<int>(std::min<int64_t>(points, std::numeric_limits<int>::max() / 2));
}

}  // namespace

// Until this has run there are no scroll bars, and layOut returns without doing anything. That is
// why it ends with a layout of its own.
void Browser::addScrollBars() {
  vertical_ = &Scroller::addTo(*this, Qt::Vertical, [this] { invalidate(); });
  horizontal_ = &Scroller::addTo(*this, Qt::Horizontal, [this] { invalidate(); });
  layOut();
}

// The pointers go first: a handler of the closing notification that gets back to layOut or
// scrollTo then finds no bars and does nothing, and scrollPosition reads as the origin.
void Browser::disposing() {
  vertical_ = horizontal_ = nullptr;
  notify(kDataBrowserNoItem, kDataBrowserContainerClosing);
}

void Browser::layOut() {
  if (!vertical_) return;
  const QRect inside = localRect().adjusted(1, 1, -1, -1);
  const QSize room = inside.size() - QSize(kScrollBarWidth, kScrollBarWidth);
  // With a header the vertical bar starts level with the first row, not beside the header; without
  // one it starts at the frame.
  const int top = inside.top() + (headerHeight > 0 ? rowArea().top() - 1 : 0);
  const int bottom = inside.top() + room.height();
  placeSubview(*vertical_, {inside.left() + room.width(), top, kScrollBarWidth, bottom - top});
  placeSubview(*horizontal_, {inside.left(), bottom, room.width(), kScrollBarWidth});

  int64_t width = 0;
  // Shown widths are summed, not stored ones, so the disclosure column counts with its extra room.
  for (const Column& each : columns) width += shownWidth(each);
  vertical_->setLengths(saturated(int64_t{rowHeight} * outline_.rowCount()), rowArea().height(),
                        rowHeight);
  horizontal_->setLengths(saturated(width), rowArea().width(), rowHeight);
  invalidate();
}

Browser::Column* Browser::column(DataBrowserPropertyID id) {
  const auto found = std::ranges::find(columns, id, &Column::id);
  return found == columns.end() ? nullptr : &*found;
}

// Empty when there is no callback or it reports an error, so callers must choose their own
// default. The const_cast is there because the callback takes a control that it may change.
std::optional<DataBrowserItemData> Browser::ask(ItemID id, DataBrowserPropertyID property) const {
  DataBrowserItemData data;
  auto* self = const_cast<Browser*>(this);
  if (!callbacks.itemData || callbacks.itemData(self, id, property, &data) != noErr) {
    return std::nullopt;
  }
  return data;
}

bool Browser::askFlag(ItemID id, DataBrowserPropertyID property, bool otherwise) const {
  const auto data = ask(id, property);
  return data ? data->flag : otherwise;
}

bool Browser::isActive() const {
  return active && isEnabled() &&
         askFlag(kDataBrowserNoItem, kDataBrowserItemIsActiveProperty, true);
}

// Without a disclosure column no item counts as a container, and open refuses them all.
bool Browser::isContainer(ItemID id) const {
  return disclosureColumn && askFlag(id, kDataBrowserItemIsContainerProperty, false);
}

bool Browser::isSelectable(ItemID id) const {
  return askFlag(id, kDataBrowserItemIsActiveProperty, true) &&
         askFlag(id, kDataBrowserItemIsSelectableProperty, true);
}

// An earlier callback may have disposed the browser, hence the isAlive test before calling out
// again.
void Browser::notify(ItemID id, DataBrowserItemNotification notification) {
  if (isAlive() && callbacks.itemNotification) callbacks.itemNotification(this, id, notification);
}

void Browser::add(ItemID container, ItemID id) {
  const Outline::Item* parent = outline_.find(container);
  // A closed container takes no items. Its rows are added while it is open, usually by the handler
  // of kDataBrowserContainerOpened.
  if (!parent || !parent->isOpen || id == kDataBrowserNoItem) return;
  outline_.insert(container, id, [&](ItemID sibling) {
    return !callbacks.itemCompare || callbacks.itemCompare(this, sibling, id);
  });
  layOut();
}

void Browser::remove(ItemID id) {
  // The row must be looked up before the removal, since afterwards the item has none. An id
  // without a row is ignored.
  if (const std::optional<int> row = outline_.rowOf(id)) rowsRemoved(*row, outline_.remove(id));
}

void Browser::open(ItemID id) {
  const Outline::Item* item = outline_.find(id);
  if (!item || item->isOpen || !isContainer(id)) return;
  // Set before the notification so that the handler's calls to add are accepted. No layout is
  // needed yet: a container that was closed has no child rows, and add lays out for each new one.
  outline_.setOpen(id, true);
  invalidate();
  notify(id, kDataBrowserContainerOpened);
}

void Browser::close(ItemID id) {
  const Outline::Item* item = outline_.find(id);
  if (id == kDataBrowserNoItem || !item || !item->isOpen) return;
  // Reads as closed from here on, so that a handler that closes it is not told again.
  outline_.setOpen(id, false);
  // The children still have their rows while the handler runs.
  notify(id, kDataBrowserContainerClosing);
  // The handler may have removed the item or opened it again, so it is looked up afresh. If it is
  // open again its children stay.
  item = outline_.find(id);
  if (!item || item->isOpen) return;
  const int firstChildRow = *outline_.rowOf(id) + 1;
  rowsRemoved(firstChildRow, outline_.removeChildren(id));
}

void Browser::rowsRemoved(int firstRow, const std::vector<ItemID>& removed) {
  // Counts the removed rows that lay above the view, so that the rows in view stay put. With row
  // 10 at the top, removing 3 rows from row 4 on gives min(6, 3) = 3, and the view moves up by 48
  // points at a row height of 16. Removing 5 rows from row 8 on gives 2. The first visible row
  // comes from the scroll offset alone, so it still counts in the old rows.
  const int above = std::clamp(visibleRows().first - firstRow, 0, static_cast<int>(removed.size()));
  scrollTo(scrollPosition() - QPoint(0, above * rowHeight));

  bool selectionChanged = false;
  for (const ItemID id : removed) selectionChanged |= selection_.erase(id) > 0;
  layOut();
  // Told once for the whole batch, and last, when rows and layout are consistent again.
  if (selectionChanged) notify(kDataBrowserNoItem, kDataBrowserSelectionSetChanged);
}

DataBrowserItemState Browser::stateOf(ItemID id) const {
  DataBrowserItemState state = 0;
  if (selection_.contains(id)) state |= kDataBrowserItemIsSelected;
  // The item must exist, as the result of find is not tested; callers check first.
  if (outline_.find(id)->isOpen) state |= kDataBrowserContainerIsOpen;
  return state;
}

void Browser::select(Selection selection) {
  std::erase_if(selection,
                [&](ItemID id) { return id == kDataBrowserNoItem || !outline_.find(id); });
  // An unchanged selection is not announced, so a handler that sets the same selection again does
  // not loop.
  if (selection == selection_) return;
  selection_ = std::move(selection);
  invalidate();
  notify(kDataBrowserNoItem, kDataBrowserSelectionSetChanged);
}

QPoint Browser::scrollPosition() const {
  return vertical_ ? QPoint(horizontal_->value(), vertical_->value()) : QPoint();
}

void Browser::scrollTo(QPoint position) {
  if (!vertical_) return;
  horizontal_->setValue(position.x());
  vertical_->setValue(position.y());
}

void Browser::reveal(ItemID id) {
  const std::optional<int> row = outline_.rowOf(id);
  if (!row) return;
  const int top = saturated(int64_t{rowHeight} * *row);
  // The row is fully in view for offsets from `lowest` to `top`. Row 20 at height 16 in an area of
  // 100 gives 236 to 320: offset 0 becomes 236, 400 becomes 320, and 300 stays. The min keeps the
  // bounds in order when the area is lower than a row.
  const int lowest = std::min(top, top + rowHeight - rowArea().height());
  scrollTo({scrollPosition().x(), std::clamp(scrollPosition().y(), lowest, top)});
}

QRect Browser::rowArea() const {
  constexpr int kFar = kDataBrowserFrameInset + kScrollBarWidth;
  const QRect area = localRect().adjusted(kDataBrowserFrameInset,
                                          kDataBrowserFrameInset + headerHeight, -kFar, -kFar);
  // A control smaller than its frame, header and bars gets an empty area, not a negative size.
  return {area.topLeft(), area.size().expandedTo({0, 0})};
}

Browser::RowRange Browser::visibleRows() const {
  const int top = scrollPosition().y();
  // Rounds up so that a partly shown last row counts. Offset 40, area height 100 and row height 16
  // give rows 2 up to, but without, 9.
  const int end = (top + rowArea().height() + rowHeight - 1) / rowHeight;
  return {top / rowHeight, std::min(end, outline_.rowCount())};
}

int Browser::shownWidth(const Column& column) const {
  return column.width + (column.id == disclosureColumn ? kDataBrowserDisclosureWidth : 0);
}

QRect Browser::cellRect(int row, DataBrowserPropertyID column) const {
  QPoint corner = rowArea().topLeft() - scrollPosition() + QPoint(0, row * rowHeight);
  for (const Column& each : columns) {
    if (each.id == column) return {corner, QSize(shownWidth(each), rowHeight)};
    corner.rx() += shownWidth(each);
  }
  // An unknown column gives an empty rectangle, which callers must tell apart themselves.
  return {};
}

QRect Browser::triangleRect(int row) const {
  if (!disclosureColumn) return {};
  const QRect cell = cellRect(row, *disclosureColumn);
  const int indent = outline_.find(outline_.rows()[row])->depth * kIndentPerLevel;
  return {cell.left() + indent, cell.top(), kTriangleWidth, cell.height()};
}

std::optional<QRect> Browser::visibleCell(ItemID id, DataBrowserPropertyID column) const {
  const auto [first, end] = visibleRows();
  for (int row = first; row < end; ++row) {
    if (outline_.rows()[row] != id) continue;
    QRect cell = cellRect(row, column);
    const bool isLast = !columns.empty() && columns.back().id == column;
    // The last column reaches at least to the right edge of the row area, however narrow it is.
    if (isLast) cell.setRight(std::max(cell.right(), rowArea().right()));
    return cell;
  }
  return std::nullopt;
}

std::optional<int> Browser::rowAt(QPointF position) const {
  const int y = qFloor(position.y()) - rowArea().top();
  // The header and the strip of the horizontal bar belong to no row, nor does the space below the
  // last one.
  if (y < 0 || y >= rowArea().height()) return std::nullopt;
  const int row = (y + scrollPosition().y()) / rowHeight;
  return row < outline_.rowCount() ? std::optional(row) : std::nullopt;
}

}  // namespace carbon
