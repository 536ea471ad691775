#pragma once

#include "ui/mac/containers/view/MacOS_HIViewWidget.h"
#include "ui/mac/controls/pictures/Picture.h"

namespace Wexel {

// A control that its script draws, in "onDraw". The widget only keeps the values that the script
// sets, has itself drawn again when they change, and shows its image if the script draws nothing.
class OS_ScriptImplementedCustomWidget final : public MacOS_HIViewWidget {
 public:
  explicit OS_ScriptImplementedCustomWidget(ElementBase& element);

  Size getPreferredSize() override;
  void setImage(UIImage* image) override;
  void setText(const String&) override { redraw(); }
  bool getBoolValue() override { return boolValue_; }
  void setBoolValue(bool value) override;
  RangeValue getValue() override { return range_; }

  // Fires "onChange" for a new value, but not for a new range alone.
  void setValue(const RangeValue& range) override;

 private:
  enum class Kind { kButton, kView, kBoundedValue };

  static Kind readKind(ElementBase& element);

  OSStatus handleDraw(CarbonUIEvent& event) override;
  OSStatus handleMouseEvent(CarbonUIEvent& event) override;
  bool drawCustomImage(bool active);

  const Kind kind_;
  Picture picture_;
  bool boolValue_ = false;
  RangeValue range_;
};

}  // namespace Wexel
