#include "ui/mac/containers/view/MacOS_HIViewSlidingValueWidget.h"

#include <algorithm>
#include <cmath>

namespace Wexel {
namespace {

constexpr int32_t kLeastExponent = 2;
constexpr double kLeastUnitsInRange = 100;
constexpr int32_t kExponentLimit = 300;

// How far a product may fall short of a whole number through rounding alone, relative to its size.
constexpr double kRoundingError = 1e-14;

double timesPowerOfTen(double value, int32_t exponent) {
  return exponent >= 0 ? value * std::pow(10.0, exponent) : value / std::pow(10.0, -exponent);
}

double finiteMagnitude(double value) { return std::isfinite(value) ? std::abs(value) : 0; }

}  // namespace

UIWidget::RangeValue MacOS_HIViewSlidingValueWidget::getValue() {
  range_ = {fromUnits(GetControl32BitValue(getControl())),
            fromUnits(GetControl32BitMinimum(getControl())),
            fromUnits(GetControl32BitMaximum(getControl()))};
  return range_;
}

void MacOS_HIViewSlidingValueWidget::setValue(const RangeValue& value) {
  const bool rangeChanged = value.minimum != range_.minimum || value.maximum != range_.maximum;
  range_ = value;
  if (rangeChanged) updateScale();
  SetControl32BitMinimum(getControl(), toUnits(value.minimum));
  SetControl32BitMaximum(getControl(), toUnits(value.maximum));
  SetControl32BitValue(getControl(), toUnits(value.value));
}

void MacOS_HIViewSlidingValueWidget::updateScale() {
  const double span = range_.maximum - range_.minimum;
  int32_t exponent = kLeastExponent;
  while (span > 0 && exponent < kExponentLimit &&
         timesPowerOfTen(span, exponent) < kLeastUnitsInRange * (1 - kRoundingError))
    ++exponent;

  const double extent = std::max(finiteMagnitude(range_.minimum), finiteMagnitude(range_.maximum));
  while (exponent > -kExponentLimit && timesPowerOfTen(extent, exponent) > INT32_MAX) --exponent;
  scaleExponent_ = exponent;
}

int32_t MacOS_HIViewSlidingValueWidget::toUnits(double value) const {
  return saturate(timesPowerOfTen(value, scaleExponent_) * (1 + kRoundingError));
}

double MacOS_HIViewSlidingValueWidget::fromUnits(int32_t units) const {
  return timesPowerOfTen(units, -scaleExponent_);
}

void MacOS_HIViewSlidingValueWidget::beginTracking() {
  if (!trackingStart_) trackingStart_ = GetControl32BitValue(getControl());
}

bool MacOS_HIViewSlidingValueWidget::endTracking() {
  const std::optional<int32_t> start = std::exchange(trackingStart_, std::nullopt);
  return start && *start != GetControl32BitValue(getControl());
}

}  // namespace Wexel
