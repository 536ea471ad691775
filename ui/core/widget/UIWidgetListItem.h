#pragma once

#include "ui/core/widget/UIWidget.h"

namespace Wexel {

class UIWidgetListInterface;

// The widget of one item of a list or tree. It shows nothing itself, but asks its list, and throws
// kNotSupported without one. It is valid while it is in the list: a subclass calls `insertIntoList`
// from its constructor and `detach` from its destructor.
class UIWidgetListItem : public UIWidget {
 public:
  ~UIWidgetListItem() override;

  // The widget of the parent element, a list or a node; null once the item has left it.
  UIWidget* getListWidget() const { return listWidget_; }

  // -1 until it is inserted.
  int32_t getIndex() const { return index_; }
  void setIndex(int32_t index) { index_ = index; }

  // Takes the item out of its list, after the items below it. Does nothing a second time.
  virtual void detach(bool removeNativeRow);

  virtual bool isChecked();
  virtual void setChecked(bool checked);
  virtual bool isExpanded();
  virtual void setExpanded(bool expanded);
  virtual bool isSelected();
  virtual void setSelected(bool selected);

  // Says that texts or images of the item's further columns have changed.
  virtual void refresh();

  // Also takes the item's row out.
  void invalidate() override;

  UIWidgetGState& getGState() override;
  Size getPreferredSize() override;
  bool isEnabled() override;
  void setEnabled(bool enabled) override;
  UIImage* getImage() override;
  void setImage(UIImage* image) override;
  String getTitle() override;
  void setTitle(const String& title) override;

 protected:
  explicit UIWidgetListItem(ElementBase& element);

  // Inserts the item and takes its graphics state from the list. An index outside the list
  // appends. Throws kInternalError when the parent's widget is no list.
  void insertIntoList(int32_t index);

 private:
  friend class UIWidgetListInterface;

  UIWidgetListInterface* findList() const;
  UIWidgetListInterface& requireList() const;

  UIWidget* listWidget_;
  UIWidgetListInterface* insertedIn_ = nullptr;
  int32_t index_ = -1;
  std::unique_ptr<UIWidgetGState> itemGState_;
  Ref<UIImage> image_;
};

}  // namespace Wexel
