// The data browser's answers to the mouse and the keyboard.

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/carbon/Input.h"
#include "platform/carbon/browser/Browser.h"
#include "platform/carbon/core/Conversions.h"

namespace carbon {
namespace {

// At a row height of 16, one wheel step scrolls 48 points.
constexpr int kRowsPerWheelStep = 3;
constexpr int kColumnEdgeReach = 4;
constexpr int kTypingPauseMilliseconds = 1000;

}  // namespace

ControlPartCode Browser::track(ControlPartCode part, const MousePress& press) {
  // Tested before anything else, so a press on the header never reaches the rows or the selection.
  if (headerHeight > 0 && press.position.y() < rowArea().top()) {
    if (resizableColumns && isActive()) dragColumnEdge(press.position);
    return kControlNoPart;
  }
  if (!isActive()) return kControlNoPart;

  ItemID doubleClicked = kDataBrowserNoItem;
  if (const std::optional<int> row = rowAt(press.position)) {
    const ItemID id = outline_.rows()[*row];
    // The triangle goes first: pressing it opens or closes the container and leaves the selection
    // as it is.
    if (QRectF(triangleRect(*row)).contains(press.position) && isContainer(id)) {
      toggleContainer(id);
    } else if (isSelectable(id)) {
      // Must be worked out before clickRow, which sets current_ to this row. A second click that
      // lands on another item does not count as a double click.
      const bool isSecond = press.clickCount == 2 && id == current_;
      if (isSecond && !(press.modifiers & (cmdKey | shiftKey))) doubleClicked = id;
      clickRow(*row, press.modifiers);
    }
  } else if (!(press.modifiers & (cmdKey | shiftKey))) {
    // A plain click below the last row clears the selection; with Command or Shift held it is
    // kept.
    select({});
  }

  // Selection handlers may have disposed the browser by now. The rest of the press is followed
  // without acting on it, and a double click is told only afterwards.
  if (isAlive()) followMouse([](QPointF) {});
  // The item may have been removed since the press.
  if (doubleClicked && outline_.find(doubleClicked)) {
    notify(doubleClicked, kDataBrowserItemDoubleClicked);
  }
  return part;
}

void Browser::dragColumnEdge(QPointF start) {
  // Searched from the right, so that where edges coincide the later column is taken. A column
  // narrowed to nothing can thus be pulled open again.
  const auto grabbed = std::find_if(columns.rbegin(), columns.rend(), [&](const Column& each) {
    return std::abs(cellRect(0, each.id).right() - start.x()) <= kColumnEdgeReach;
  });
  if (grabbed == columns.rend()) return;

  // The id is kept, not the column, which is looked up again for each move.
  followMouse([&, id = grabbed->id, startWidth = grabbed->width](QPointF position) {
    Column& dragged = *column(id);
    // Measured from where the drag began, so rounding does not add up over many moves.
    const int width = startWidth + qRound(position.x() - start.x());
    // The minimum wins if the limits contradict each other. From a width of 80, a move of 25 gives
    // 105, which a maximum of 100 cuts to 100.
    dragged.width = std::max<int>(dragged.header.minimumWidth,
                                  std::min<int>(width, dragged.header.maximumWidth));
    layOut();
  });
}

// Asks the application whether the user may do this, and takes no answer as yes.
// OpenDataBrowserContainer and CloseDataBrowserContainer do not ask.
void Browser::toggleContainer(ItemID id) {
  if (outline_.find(id)->isOpen) {
    if (askFlag(id, kDataBrowserContainerIsClosableProperty, true)) close(id);
  } else if (askFlag(id, kDataBrowserContainerIsOpenableProperty, true)) {
    open(id);
  }
}

void Browser::clickRow(int row, uint32_t modifiers) {
  const bool toggles = (modifiers & cmdKey) && (selectionFlags & kDataBrowserCmdTogglesSelection);
  if (!toggles) return chooseRow(row, modifiers & shiftKey);

  const ItemID id = anchor_ = current_ = outline_.rows()[row];
  // When only one may be selected the toggle starts from an empty set: another item replaces the
  // selected one, and the selected one itself is dropped.
  Selection next = allowsSeveral() ? selection_ : Selection();
  if (selection_.contains(id)) {
    next.erase(id);
  } else {
    next.insert(id);
  }
  select(std::move(next));
}

void Browser::chooseRow(int row, bool extend) {
  // The anchor stays put while a range is extended. After a click on row 2, Shift-clicking row 6
  // selects 2 to 6, and then row 4 selects 2 to 4. If the anchor is no longer selected, the
  // current row takes its place.
  const std::optional<int> from =
      selection_.contains(anchor_) ? outline_.rowOf(anchor_) : currentRow();
  const int start = extend && allowsSeveral() ? from.value_or(row) : row;
  anchor_ = outline_.rows()[start];
  current_ = outline_.rows()[row];
  reveal(current_);
  selectRange(std::min(start, row), std::max(start, row));
}

void Browser::selectRange(int from, int to) {
  Selection range;
  // Rows that cannot be selected are passed over inside a range. With no rows, from 0 to -1 clears
  // the selection.
  for (int row = from; row <= to; ++row) {
    if (isSelectable(outline_.rows()[row])) range.insert(outline_.rows()[row]);
  }
  select(std::move(range));
}

// The row that the user chose last if it is still selected, else the first selected one.
std::optional<int> Browser::currentRow() const {
  if (selection_.empty()) return std::nullopt;
  if (selection_.contains(current_)) return outline_.rowOf(current_);
  const auto& rows = outline_.rows();
  // Finds one, since selected items have rows: select drops unknown ids and rowsRemoved takes out
  // those that go.
  const auto first = std::ranges::find_if(rows, [&](ItemID id) { return selection_.contains(id); });
  return static_cast<int>(first - rows.begin());
}

// Chooses the nearest selectable row from `row` on, in `direction`.
void Browser::moveToRow(int row, int direction, bool extend) {
  const int last = outline_.rowCount() - 1;
  // With no rows `last` is -1, which this order of min and max turns into row -1, so the loop does
  // not run. If no row fits, the selection stays.
  for (row = std::min(std::max(row, 0), last); row >= 0 && row <= last; row += direction) {
    if (isSelectable(outline_.rows()[row])) return chooseRow(row, extend);
  }
}

void Browser::moveSideways(bool inwards) {
  const std::optional<int> row = currentRow();
  if (!row) return;
  const ItemID id = outline_.rows()[*row];
  const Outline::Item& item = *outline_.find(id);
  // An arrow first opens or closes a container; only when that is already done does it move to the
  // first child or out to the parent.
  if (isContainer(id) && item.isOpen != inwards) return toggleContainer(id);
  if (inwards && !item.children.empty()) return moveToRow(*row + 1, 1, false);
  if (!inwards && item.depth > 0) moveToRow(*outline_.rowOf(item.container), -1, false);
}

bool Browser::keyTyped(const KeyStroke& key) {
  // Returning false marks the key as not used here.
  if (!isActive() || (key.modifiers & optionKey)) return false;
  const int last = outline_.rowCount() - 1;
  if (key.modifiers & cmdKey) {
    if (key.keyCode != kVK_ANSI_A || !allowsSeveral()) return false;
    selectRange(0, last);
    return true;
  }

  const bool extend = key.modifiers & shiftKey;
  // One row less than fits, so that a page shares a row with the one before: 100 points at 16 hold
  // 6 rows and move by 5.
  const int page = std::max(1, rowArea().height() / rowHeight - 1);
  const std::optional<int> row = currentRow();
  switch (key.keyCode) {
    case kVK_DownArrow: moveToRow(row ? *row + 1 : 0, 1, extend); return true;
    case kVK_UpArrow: moveToRow(row ? *row - 1 : last, -1, extend); return true;
    // Paging searches back towards the starting row, so it does not go further than a page when
    // the target cannot be selected.
    case kVK_PageDown: moveToRow(row.value_or(0) + page, -1, extend); return true;
    case kVK_PageUp: moveToRow(row.value_or(0) - page, 1, extend); return true;
    case kVK_Home: moveToRow(0, 1, extend); return true;
    case kVK_End: moveToRow(last, -1, extend); return true;
    case kVK_RightArrow: moveSideways(true); return true;
    case kVK_LeftArrow: moveSideways(false); return true;
    default: return selectByTyping(key.text);
  }
}

bool Browser::selectByTyping(const QString& text) {
  if (text.isEmpty() || !text.front().isPrint() || columns.empty()) return false;
  // Keys typed within a second of each other add up: "b" and then "e" looks for "be", but after a
  // longer pause for "e" alone.
  if (!sinceTyping_.isValid() || sinceTyping_.hasExpired(kTypingPauseMilliseconds)) typed_.clear();
  sinceTyping_.start();
  typed_ += text;

  for (int row = 0; row < outline_.rowCount(); ++row) {
    const ItemID id = outline_.rows()[row];
    const auto data = ask(id, columns.front().id);
    // The search starts at the top row each time and ignores case. Whether the row can be selected
    // is asked only once its text fits.
    if (data && toQt(data->text.get()).startsWith(typed_, Qt::CaseInsensitive) &&
        isSelectable(id)) {
      chooseRow(row, false);
      break;
    }
  }
  // The key counts as used even if no row fits.
  return true;
}

bool Browser::wheelMoved(EventMouseWheelAxis axis, int32_t delta) {
  // A positive delta moves back towards the start. Sideways steps are measured in row heights too.
  const int distance = -delta * kRowsPerWheelStep * rowHeight;
  scrollTo(scrollPosition() +
           (axis == kEventMouseWheelAxisY ? QPoint(0, distance) : QPoint(distance, 0)));
  return true;
}

}  // namespace carbon
