#pragma once

#include <vector>

#include "platform/carbon/DataBrowser.h"
#include "ui/core/Types.h"

namespace Wexel {

class ElementBase;
class MacOS_HIViewWidget;
struct ListCell;

// Measures the items of a list box or tree, and fits its data browser's columns and rows to them.
// A list box remembers the widest that each column has had to be, so its columns never shrink.
class ListLayout {
 public:
  static constexpr DataBrowserPropertyID kFirstColumn = 'Col0';

  // Whether fitting may also take room away.
  enum class Narrowing { kNo, kYes };

  // `disclosureWidth` is the room that the browser takes for triangles, beside the first column.
  ListLayout(MacOS_HIViewWidget& list, int32_t disclosureWidth);

  int32_t getColumnCount() const { return columnCount_; }

  // For a browser that is new, once the list has its font.
  void createColumns();
  void setColumnTitle(int32_t column, const String& title);
  void setColumnWidth(int32_t column, int32_t width);

  Size getMinimumSize() const;
  Size getFrameSize(Size content) const;
  Size getItemSize() const;

  // The part of the list that its rows and header may draw in.
  Rect getVisibleArea() const;
  void setFrameSize(Size size);

  // The room that a row needs with this item in it.
  Size measureRow(ElementBase& item);

  void fit(Size row, Narrowing narrowing);

  // Fits to the item if it is larger than all that were noted before.
  void noteItem(ElementBase& item, Narrowing narrowing);

  // After a removal the rest may need less room. Finding that out means measuring them all, so it
  // waits for `settle`, and emptying a list costs no more than filling it.
  void noteRemoval() { unsettled_ = true; }
  void settle();

 private:
  Size measureFirstCell(ElementBase& item) const;
  Size measureCell(const ListCell& cell) const;
  void rememberWidth(int32_t column, int32_t needed);
  void noteAllItems(ElementBase& parent);

  int32_t getTotalColumnWidth() const;
  int32_t getRowHeight() const;
  void fitColumns(int32_t required, Narrowing narrowing);
  void fitRowHeight(int32_t required, Narrowing narrowing);
  void applyColumnWidths(int32_t total);

  MacOS_HIViewWidget& list_;
  const int32_t disclosureWidth_;
  const bool showHeaders_;
  const int32_t columnCount_;
  std::vector<int32_t> columnWidths_;  // Empty for a tree.
  Size visibleSize_;
  Size largestItem_;
  bool unsettled_ = false;
};

}  // namespace Wexel
