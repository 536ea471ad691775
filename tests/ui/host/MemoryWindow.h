/*
 * Declares the window that the in-memory host gives to window elements. It adds the window
 * interface to MemoryWidget and overrides the calls where a window differs from a control:
 * showing, enabling, sizing and closing. The rest is stored and returned unchanged.
 */
#pragma once

#include "tests/ui/host/MemoryWidget.h"
#include "ui/core/widget/UIWidgetWindowInterface.h"

namespace Wexel {

// A window with a title bar of 22. In place of a user, a dialog's modal run calls the function
// given to `setModalScript`, and fails when that fails or leaves the dialog open.
class MemoryWindow final : public MemoryWidget, public UIWidgetWindowInterface {
 public:
  static void setModalScript(const Variant& function);

  // Starts hidden, unlike other widgets, whose visible_ begins as true.
  explicit MemoryWindow(ElementBase& element) : MemoryWidget(element) { setVisible(false); }

  WidgetInterface* getInterface(WidgetInterfaceId id) override {
    // Answers the window interface itself and leaves other ids, such as that of the graphics, to
    // the base class.
    return id == kID ? this : MemoryWidget::getInterface(id);
  }

  KtCore::PropertyList getState() override;
  void setEnabled(bool enabled) override;
  void show(bool visible) override;
  void notify(const String& callback, const Array& args) override;

  UIWidget* getCancelButton() override { return cancelButton_; }
  void setCancelButton(UIWidget* button) override { cancelButton_ = button; }
  UIWidget* getDefaultButton() override { return defaultButton_; }
  void setDefaultButton(UIWidget* button) override { defaultButton_ = button; }
  Rect getFrameBounds() override;
  Position getFrameLocation() override;
  void setFrameLocation(Position location) override;
  void setBounds(const Rect& bounds) override;
  void setSize(Size size) override;
  bool isMaximized() override { return maximized_; }
  void setMaximized(bool maximized) override { maximized_ = maximized; }
  bool isMinimized() override { return minimized_; }
  void setMinimized(bool minimized) override { minimized_ = minimized; }
  double getOpacity() override { return opacity_; }
  void setOpacity(double opacity) override { opacity_ = opacity; }
  void close() override;
  int32_t runModal() override;
  void endModal(int32_t result) override;
  void update() override {}

 private:
  // Neither button is owned here. getState() reads the element of each one that is not null.
  UIWidget* cancelButton_ = nullptr;
  UIWidget* defaultButton_ = nullptr;
  bool maximized_ = false;
  bool minimized_ = false;
  // Set by endModal() and cleared whenever runModal() is left.
  bool ended_ = false;
  double opacity_ = 1;
};

}  // namespace Wexel
