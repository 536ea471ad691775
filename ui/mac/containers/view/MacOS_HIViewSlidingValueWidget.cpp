#include "ui/mac/containers/view/MacOS_HIViewSlidingValueWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/ktcore/ScopeGuard.h"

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

void keepUnlessNaN(double& part, double present) {
  if (std::isnan(part)) part = present;
}

// A bound that is no number holds the value back from nothing, so the control's bound only gives
// way to it.
void widenUnlessNumber(double& bound, double present, double value, bool isMinimum) {
  if (std::isnan(bound)) bound = isMinimum ? std::min(present, value) : std::max(present, value);
}

bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

UIWidget::RangeValue MacOS_HIViewSlidingValueWidget::getValue() {
  return {fromUnits(GetControl32BitValue(getControl())),
          fromUnits(GetControl32BitMinimum(getControl())),
          fromUnits(GetControl32BitMaximum(getControl()))};
}

// The control keeps its value inside its range, and tells of a change only when the value itself is
// set. So the range first widens to take both values, the value moves, and then the range narrows.
//
// Whether the value moved is told by the element's own numbers, not by the control's units: a
// value finer than a unit, or beyond what the units reach, moves as much as any other. What the
// control reports meanwhile is no news, and the move is told once the control holds the new
// range; a handler may then set another, and the last one set is the one that stays.
//
// The control has no place for NaN: such a value stays as the control has it, and so does not
// come back from it as a number that the element never held.
void MacOS_HIViewSlidingValueWidget::setValue(const RangeValue& asked) {
  RangeValue value = asked;
  const RangeValue present = getValue();
  const bool moves = !sameNumber(asked.value, givenValue_.value_or(present.value));
  givenValue_ = asked.value;
  keepUnlessNaN(value.value, present.value);
  widenUnlessNumber(value.minimum, present.minimum, value.value, /*isMinimum=*/true);
  widenUnlessNumber(value.maximum, present.maximum, value.value, /*isMinimum=*/false);
  {
    ControlRef control = getControl();
    const KtCore::ScopedValue setting(settingValue_, true);
    const bool rangeChanged = value.minimum != range_.minimum || value.maximum != range_.maximum;
    range_ = value;
    if (rangeChanged) updateScale();
    SetControl32BitMinimum(control,
                           std::min(toUnits(value.minimum), GetControl32BitMinimum(control)));
    SetControl32BitMaximum(control,
                           std::max(toUnits(value.maximum), GetControl32BitMaximum(control)));
    SetControl32BitValue(control, toUnits(value.value));
    SetControl32BitMinimum(control, toUnits(range_.minimum));
    SetControl32BitMaximum(control, toUnits(range_.maximum));
  }
  // Last: the handlers may remove the element, and this widget with it.
  if (moves) valueMoved();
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
