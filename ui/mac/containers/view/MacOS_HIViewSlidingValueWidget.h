#pragma once

#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {

// The base of sliders, scroll bars and progress bars. It maps a value and a range of doubles onto
// the control's integers by a power of ten: at least 100 units to 1, and at least 100 over the
// whole range, as far as 32 bits allow. Values are truncated to those units.
class MacOS_HIViewSlidingValueWidget : public MacOS_HIViewWidget {
 public:
  Deltas getDeltas() override { return deltas_; }
  void setDeltas(Deltas deltas) override { deltas_ = deltas; }
  RangeValue getValue() override;
  void setValue(const RangeValue& value) override;

  // These bracket one drag. Beginning again changes nothing; the end answers whether the value
  // differs from that at the beginning.
  void beginTracking();
  bool endTracking();
  bool isTracking() const { return trackingStart_.has_value(); }

 protected:
  using MacOS_HIViewWidget::MacOS_HIViewWidget;

  // True while `setValue` writes the control. The element then holds the values as they were
  // given, which the control holds only as far as its units reach: what it reports meanwhile is
  // no news to the element.
  bool isSettingValue() const { return settingValue_; }

  // Called at the end of a `setValue` that moved the value, by the element's numbers, from the
  // one last given or, after `forgetGivenValue`, from the one the control holds.
  virtual void valueMoved() {}

  // For when the control moved by itself, and the element took its value from it.
  void forgetGivenValue() { givenValue_.reset(); }

 private:
  void updateScale();
  int32_t toUnits(double value) const;
  double fromUnits(int32_t units) const;

  RangeValue range_;
  int32_t scaleExponent_ = 0;
  Deltas deltas_;
  std::optional<int32_t> trackingStart_;
  std::optional<double> givenValue_;
  bool settingValue_ = false;
};

}  // namespace Wexel
