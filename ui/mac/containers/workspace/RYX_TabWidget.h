#pragma once

#include "ui/mac/containers/workspace/RYX_TabContainerWidget.h"

namespace Wexel {

// The widget of a "tab" in a workspace: a palette tab of the host's widget library, with a label,
// a help tip, an icon, size limits, a menu and a minimized state. It starts hidden.
class RYX_TabWidget final : public RYX_TabContainerWidget {
 public:
  // Throws kElementTypeNotSupported with "tab" when the host lends no widget library.
  explicit RYX_TabWidget(ElementBase& element);
  ~RYX_TabWidget() override;

  String getHelpTip() override;
  void setHelpTip(const String& tip) override;
  UIImage* getImage() override { return nullptr; }
  void setImage(UIImage* image) override;
  Size getSize() override;
  void setSize(Size size) override;
  String getText() override;
  void setText(const String& text) override;
  void show(bool visible) override;

  // "onClose" asks the library to close the tab; other names do nothing.
  void notify(const String& callback, const Array& args = {}) override;

  void setMenu(ElementBase* menu) override;
  bool isMinimized() override;
  void setMinimized(bool minimized) override;

 private:
  void attachView(HIViewRef view) override;
  OSStatus handleOtherEvent(CarbonUIEvent& event) override;

  void setContentSize(Size size);
  void minimizedChanged() { propertyChanged(PropertyID::kMinimized); }
  void applyElementSize();
  static CFStringRef getPaletteText();
  bool showMenu(Position position);

  Ref<ElementBase> menu_;
};

}  // namespace Wexel
