#pragma once

#include "ui/elements/lists/ListBoxColumns.h"
#include "ui/elements/lists/ListElement.h"

namespace Wexel {

// A scrolling list in one or more columns. Their number is fixed when it is created.
class ListBoxElement final : public ListElement {
 public:
  using ListElement::ListElement;

  int32_t getColumnCount() const { return columnCount_; }

  // Empty, and none, where the script gave nothing.
  String getColumnTitle(int32_t column);
  std::optional<int32_t> getColumnWidth(int32_t column);

 protected:
  void takeArguments(const Array& args) override;
  const char* getTypeForEntry(const Variant&) const override { return "item"; }
  void prepareForItems() override;

 private:
  void readColumnCount();
  void createColumns();
  void setColumnTitles(const Array& titles);
  void setColumnWidths(const Array& widths);
  Ref<ListBoxColumns> getColumns();

  int32_t columnCount_ = 1;
  bool hasFinalColumns_ = false;
};

}  // namespace Wexel
