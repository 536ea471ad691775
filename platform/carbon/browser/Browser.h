#pragma once

#include <QElapsedTimer>
#include <unordered_set>

#include "platform/carbon/DataBrowser.h"
#include "platform/carbon/browser/Outline.h"
#include "platform/carbon/controls/Control.h"

namespace carbon {

class Scroller;

// The view that CreateDataBrowserControl makes. Any callback may change the rows or dispose the
// browser, so nothing is held across one but ids.
class Browser final : public Control {
 public:
  using ItemID = DataBrowserItemID;
  using Selection = std::unordered_set<ItemID>;

  struct Column {
    DataBrowserPropertyID id;
    int width = 0;
    DataBrowserListViewHeaderDesc header{};
  };

  void addScrollBars();

  // After changing any of these, call `layOut`.
  DataBrowserCallbacks callbacks;
  std::vector<Column> columns;
  std::optional<DataBrowserPropertyID> disclosureColumn;
  int headerHeight = 20;
  int rowHeight = 16;
  int cellInset = 2;
  bool resizableColumns = false;
  bool active = true;
  uint32_t selectionFlags = kDataBrowserCmdTogglesSelection;

  void layOut();
  Column* column(DataBrowserPropertyID id);

  const Outline& outline() const { return outline_; }
  void add(ItemID container, ItemID id);
  void remove(ItemID id);
  void open(ItemID id);
  void close(ItemID id);
  DataBrowserItemState stateOf(ItemID id) const;

  // Items without a row are left out.
  const Selection& selection() const { return selection_; }
  void select(Selection selection);

  void reveal(ItemID id);

  // In local coordinates; none unless the row is in view.
  std::optional<QRect> visibleCell(ItemID id, DataBrowserPropertyID column) const;

 private:
  // The rows in view are those from `first` up to, but without, `end`.
  struct RowRange {
    int first;
    int end;
  };

  ControlPartCode focusPart() const override { return kListPart; }
  bool takesFocusOnClick() const override { return isActive(); }
  ControlPartCode hitTest(QPointF) const override { return kListPart; }
  ControlPartCode track(ControlPartCode part, const MousePress& press) override;
  bool keyTyped(const KeyStroke& key) override;
  bool wheelMoved(EventMouseWheelAxis axis, int32_t delta) override;
  void paint(QPainter& painter) override;
  void resized() override { layOut(); }
  void disposing() override;

  // Callbacks.
  std::optional<DataBrowserItemData> ask(ItemID id, DataBrowserPropertyID property) const;
  bool askFlag(ItemID id, DataBrowserPropertyID property, bool otherwise) const;
  bool isActive() const;
  bool isContainer(ItemID id) const;
  bool isSelectable(ItemID id) const;
  void notify(ItemID id, DataBrowserItemNotification notification);
  void rowsRemoved(int firstRow, const std::vector<ItemID>& removed);

  // Geometry, in local coordinates.
  QPoint scrollPosition() const;
  void scrollTo(QPoint position);
  QRect rowArea() const;
  RowRange visibleRows() const;
  int shownWidth(const Column& column) const;
  QRect cellRect(int row, DataBrowserPropertyID column) const;
  QRect triangleRect(int row) const;
  std::optional<int> rowAt(QPointF position) const;

  // Drawing.
  void paintRow(QPainter& painter, int row);
  void paintTriangle(QPainter& painter, int row);
  void paintHeader(QPainter& painter);

  // Input.
  void dragColumnEdge(QPointF start);
  void toggleContainer(ItemID id);
  void clickRow(int row, uint32_t modifiers);
  void chooseRow(int row, bool extend);
  void moveToRow(int row, int direction, bool extend);
  void selectRange(int from, int to);
  void moveSideways(bool inwards);
  bool selectByTyping(const QString& text);
  std::optional<int> currentRow() const;
  bool allowsSeveral() const { return !(selectionFlags & kDataBrowserSelectOnlyOne); }

  static constexpr ControlPartCode kListPart = 24;

  Outline outline_;
  Selection selection_;
  ItemID anchor_ = kDataBrowserNoItem;   // Where a range of rows starts...
  ItemID current_ = kDataBrowserNoItem;  // ...and where it ends, and keys go on from.
  Scroller* vertical_ = nullptr;
  Scroller* horizontal_ = nullptr;
  QString typed_;
  QElapsedTimer sinceTyping_;
};

}  // namespace carbon
