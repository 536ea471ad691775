#include "ui/core/properties/ValueProperties.h"

#include <vector>

#include "ui/core/element/ElementBase.h"

namespace Wexel {
namespace {

using RangeValue = UIWidget::RangeValue;

template <double RangeValue::*kPart>
Variant pullPart(UIWidget& widget) {
  return widget.getValue().*kPart;
}

const MemberTable& members() {
  static const MemberTable table = {
      {.info = readWrite("value", PropertyID::kValue, "number;;;0"),
       .initial = 0,
       .pull = pullPart<&RangeValue::value>},
      {.info = readWrite("minvalue", PropertyID::kMinValue, "number;;;0"),
       .initial = 0,
       .pull = pullPart<&RangeValue::minimum>},
      {.info = readWrite("maxvalue", PropertyID::kMaxValue, "number;;;100"),
       .initial = 1,
       .pull = pullPart<&RangeValue::maximum>},
  };
  return table;
}

}  // namespace

ValueProperties::ValueProperties() : UIElementProperties(members()) {}

// NaN passes every comparison here, and is stored as it is.
//
// All three are stored before the widget hears of any: a native control keeps its value inside its
// range, so a value pushed while the old bound still held would come back clamped to it.
void ValueProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  double number = value.getDouble();
  const double present = element.getProperty(PropertyID::kValue).getDouble();
  const double minimum = element.getProperty(PropertyID::kMinValue).getDouble();
  const double maximum = element.getProperty(PropertyID::kMaxValue).getDouble();

  std::vector<int32_t> pending;
  const auto keep = [&](int32_t partID, double part) {
    if (element.setStoredValue(partID, part, /*markPending=*/true)) pending.push_back(partID);
  };
  if (id == PropertyID::kMinValue) {
    if (number > present) keep(PropertyID::kValue, number);
    if (number > maximum) keep(PropertyID::kMaxValue, number);
  } else if (id == PropertyID::kMaxValue) {
    if (number < present) keep(PropertyID::kValue, number);
    if (number < minimum) keep(PropertyID::kMinValue, number);
  } else if (number < minimum) {
    number = minimum;
  } else if (number > maximum) {
    number = maximum;
  }
  keep(id, number);
  if (pending.empty()) return;

  const bool applied = pushValue(element, id, number);
  for (const int32_t partID : pending) element.setPropertyApplied(partID, applied);
}

// A widget takes the three together.
bool ValueProperties::pushValue(ElementBase& element, int32_t id, const Variant& value) {
  UIWidget* widget = element.getWidget();
  if (!widget) return false;
  const auto part = [&](int32_t partID) {
    return (partID == id && value.isDefined() ? value : UIElementProperties::read(element, partID))
        .getDouble();
  };
  widget->setValue(
      {part(PropertyID::kValue), part(PropertyID::kMinValue), part(PropertyID::kMaxValue)});
  return true;
}

}  // namespace Wexel
