#pragma once

#include "tests/ui/host/MemoryGraphics.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/widget/UIWidgetSelectionInterface.h"

namespace Wexel {

// A widget that keeps what it is told. It prefers the framework's size for its element's class, and
// has no frame. Its insets are the creation property "insets" on every side.
class MemoryWidget : public UIWidget {
 public:
  // How many exist, list items aside.
  static int32_t count();

  // The one that has the focus, or null.
  static MemoryWidget* focused();

  explicit MemoryWidget(ElementBase& element);
  ~MemoryWidget() override;

  // What `probe.widget` shows.
  virtual KtCore::PropertyList getState();

  MemoryGraphics& getGraphics() { return graphics_; }

  UIWidgetGState& getGState() override { return state_; }
  void* getNativeHandle() override { return this; }
  WidgetInterface* getInterface(WidgetInterfaceId id) override;
  Size getPreferredSize() override;
  Insets getInsets() override;
  Rect getBounds() override { return bounds_; }
  void setBounds(const Rect& bounds) override { bounds_ = bounds; }
  bool hasFocus() override { return focused() == this; }
  void setFocus(bool focus) override;
  bool isEnabled() override { return enabled_; }
  void setEnabled(bool enabled) override { enabled_ = enabled; }
  bool isVisible() override { return visible_; }
  void setVisible(bool visible) override { visible_ = visible; }
  void show(bool visible) override { setVisible(visible); }
  String getTitle() override { return title_; }
  void setTitle(const String& title) override { title_ = title; }
  String getText() override { return text_; }
  void setText(const String& text) override { text_ = text; }
  String getHelpTip() override { return helpTip_; }
  void setHelpTip(const String& tip) override { helpTip_ = tip; }
  String getJustify() override { return justify_; }
  void setJustify(const String& justify) override { justify_ = justify; }
  TextRange getTextSelection() override { return textSelection_; }
  void setTextSelection(TextRange range) override { textSelection_ = range; }
  UIImage* getImage() override { return image_.get(); }
  void setImage(UIImage* image) override { image_ = image; }
  bool getBoolValue() override { return boolValue_; }
  void setBoolValue(bool value) override { boolValue_ = value; }
  RangeValue getValue() override { return value_; }
  void setValue(const RangeValue& value) override { value_ = value; }
  Deltas getDeltas() override { return deltas_; }
  void setDeltas(Deltas deltas) override { deltas_ = deltas; }

  // "onClick" turns a check box over, and lets a default or cancel button close its window.
  void notify(const String& callback, const Array& args) override;

 private:
  MemoryGState state_{*this};
  MemoryGraphics graphics_;
  Rect bounds_;
  bool enabled_ = true;
  bool visible_ = true;
  bool boolValue_ = false;
  String title_;
  String text_;
  String helpTip_;
  String justify_;
  TextRange textSelection_;
  Ref<UIImage> image_;
  RangeValue value_;
  Deltas deltas_;
};

// As a tabbed panel it remembers the selected page.
class MemoryPanel final : public MemoryWidget, public UIWidgetSelectionInterface {
 public:
  using MemoryWidget::MemoryWidget;

  WidgetInterface* getInterface(WidgetInterfaceId id) override {
    return id == kID ? this : MemoryWidget::getInterface(id);
  }

  KtCore::PropertyList getState() override;
  ElementBase* getSelection() override { return page_ && page_->isAlive() ? page_.get() : nullptr; }
  bool setSelection(ElementBase* page) override;

 private:
  Ref<ElementBase> page_;
};

}  // namespace Wexel
