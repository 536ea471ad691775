// The data browser's own part of the drawing: everything but the cells.

#include <QPainter>

#include "platform/carbon/browser/Browser.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/qt/Context.h"
#include "platform/carbon/qt/Style.h"

namespace carbon {

// Draws back to front: field, the square in the bottom right corner, rows, header, frame. Painting
// a row calls the client's drawItem, which may change the rows or destroy the browser, so the loop
// asks isAlive and visibleRows again before each row.
void Browser::paint(QPainter& painter) {
  const QRect inside = localRect().adjusted(1, 1, -1, -1);
  painter.fillRect(inside, colors::kField);
  QRect corner(0, 0, kScrollBarWidth, kScrollBarWidth);
  corner.moveBottomRight(inside.bottomRight());
  painter.fillRect(corner, colors::kIdleScrollBar);

  for (int row = visibleRows().first; isAlive() && row < visibleRows().end; ++row) {
    paintRow(painter, row);
  }
  if (!isAlive()) return;
  if (headerHeight > 0) paintHeader(painter);
  drawFieldFrame(painter, localRect(), isActive(), hasFocus() && isActive());
}

void Browser::paintRow(QPainter& painter, int row) {
  const PainterScope scope(painter);
  painter.setClipRect(rowArea(), Qt::IntersectClip);
  const ItemID id = outline_.rows()[row];
  // The order of the tests matters: a dead browser has no outline to ask, and the row must be in
  // range before it is used as an index.
  const auto stillThere = [&] {
    return isAlive() && row < outline_.rowCount() && outline_.rows()[row] == id;
  };

  // The column count and the callback are read again on every pass, since the last drawItem may
  // have changed either.
  for (size_t index = 0; index < columns.size() && callbacks.drawItem; ++index) {
    const DataBrowserPropertyID column = columns[index].id;
    QRect content = cellRect(row, column);
    if (!content.intersects(rowArea())) continue;
    if (column == disclosureColumn) content.setLeft(triangleRect(row).right() + 1);
    // The right side gives up two insets: with an inset of 4, a cell from 0 to 99 becomes 4 to 91.
    content.adjust(cellInset, 0, -2 * cellInset, 0);

    // The callback gets the rectangle in the coordinates of bounds(), whose origin need not be
    // zero.
    const QDRect rect = toQDRect(QRectF(content).translated(bounds().topLeft()));
    callbacks.drawItem(this, id, column, stateOf(id), &rect);
    if (!stillThere()) return;
  }
  if (isContainer(id)) paintTriangle(painter, row);
}

void Browser::paintTriangle(QPainter& painter, int row) {
  QStyleOption option;
  initStyleOption(option);
  option.rect = triangleRect(row);
  option.state = (option.state & QStyle::State_Enabled) | QStyle::State_Children;
  // The find cannot give null here, because paintRow has just checked that the row still exists.
  option.state.setFlag(QStyle::State_Open, outline_.find(outline_.rows()[row])->isOpen);
  style().drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter);
}

void Browser::paintHeader(QPainter& painter) {
  const PainterScope scope(painter);
  const QRect strip(1, 1, localRect().width() - 2, rowArea().top() - 1);
  painter.setClipRect(strip, Qt::IntersectClip);
  painter.setFont(font());

  QStyleOptionHeader option;
  initStyleOption(option);
  option.state = QStyle::State_Horizontal;
  // One point wider than the clip, so whatever the style draws at the far right edge is cut off.
  option.rect = strip.adjusted(0, 0, 1, 0);
  style().drawControl(QStyle::CE_HeaderSection, &option, &painter);

  painter.setPen(isActive() ? colors::kText : colors::kDisabledText);
  for (const Column& each : columns) {
    const QRect cell = cellRect(0, each.id);
    option.rect = QRect(cell.left(), strip.top(), cell.width(), strip.height());
    {
      const PainterScope sectionScope(painter);
      style().drawControl(QStyle::CE_HeaderSection, &option, &painter);
    }
    const QRect label = option.rect.adjusted(each.header.titleOffset, 0, -cellInset, 0);
    const QString title = toQt(each.header.titleString.get());
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, label.width()));
  }
}

}  // namespace carbon
