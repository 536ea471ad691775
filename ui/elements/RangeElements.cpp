// Sliders, scroll bars and progress bars. Each takes its range before its value, which is then
// clamped into it.

#include "ui/core/properties/ComponentProperties.h"
#include "ui/core/properties/ControlProperties.h"
#include "ui/core/properties/DisplayProperties.h"
#include "ui/core/properties/GeometryProperties.h"
#include "ui/core/properties/ScrollingProperties.h"
#include "ui/core/properties/ValueProperties.h"
#include "ui/elements/ElementClasses.h"
#include "ui/elements/StandardElement.h"

namespace Wexel {

using namespace CreationFlag;
using PropertyID::kMaxValue;
using PropertyID::kMinValue;
using PropertyID::kValue;

namespace {

constexpr int32_t kDefaultMaximum = 100;

class ScrollbarElement final : public StandardElement {
 public:
  using StandardElement::StandardElement;

 protected:
  // The base goes first, since the jump is derived from the range that it puts. The default range
  // of 0 to 100 gives a jump of 100 / 5 = 20; the step is 1 for every range.
  void takeArguments(const Array& args) override {
    constexpr int64_t kJumpsPerRange = 5;
    StandardElement::takeArguments(args);
    // The limits are read back from the properties and not from the arguments, so fallbacks count
    // too. The 64 bits keep the difference of two distant limits from overflowing.
    const int64_t maximum = getProperty(kMaxValue).getInteger();
    const int64_t minimum = getProperty(kMinValue).getInteger();
    ignoreCode(put(PropertyID::kJumpDelta, (maximum - minimum) / kJumpsPerRange, nullptr),
               "the property takes any number");
    ignoreCode(put(PropertyID::kStepDelta, 1, nullptr), "the property takes any number");
  }
};

// Progress always counts from zero.
class ProgressbarValueProperties final : public ValueProperties {
 protected:
  // A minimum is passed on as 0 whatever was written, and so is any negative number: a maximum of
  // -5 becomes 0, while a value of 30 stays 30.
  void write(ElementBase& element, int32_t id, const Variant& value) override {
    const bool isZero = id == kMinValue || value.getDouble() < 0;
    ValueProperties::write(element, id, isZero ? Variant(0) : value);
  }
};

}  // namespace

// The order of the table is the order of the puts; the index is the place among the script's
// arguments. With 150, 0, 200 the range is already 0 to 200 when 150 is put.
constexpr ElementClass kSliderElement = {
    .name = "Slider",
    .typeWords = {{"slider"}},
    .creationFlags = kControl | kGraphics | kTakesFocus | kSlidingValue,
    .tag = ElementTag::kSlider,
    .defaultEvent = "onChange",
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<ControlProperties>, shared<ValueProperties>},
    .arguments = {{kMinValue, 1, 0}, {kMaxValue, 2, kDefaultMaximum}, {kValue, 0, 0}},
    .propertiesIndex = 3,
};

// `make` has the table produce a ScrollbarElement; a plain StandardElement would not put the jump
// and the step.
constexpr ElementClass kScrollbarElement = {
    .name = "Scrollbar",
    .typeWords = {{"scrollbar"}},
    .creationFlags = kControl | kScrollbar | kGraphics | kTakesFocus | kSlidingValue,
    .tag = ElementTag::kScrollbar,
    .defaultEvent = "onChange",
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<ControlProperties>, shared<ValueProperties>,
                   shared<ScrollingProperties>},
    .arguments = {{kMinValue, 1, 0}, {kMaxValue, 2, kDefaultMaximum}, {kValue, 0, 0}},
    .propertiesIndex = 3,
    .make = make<ScrollbarElement>,
};

// The minimum has no place among the arguments and gets its fallback of 0. Arguments 30, 60 give a
// range of 0 to 60 and a value of 30.
constexpr ElementClass kProgressbarElement = {
    .name = "Progressbar",
    .typeWords = {{"progressbar"}},
    .creationFlags = kGraphics | kSlidingValue,
    .tag = ElementTag::kProgressbar,
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<ProgressbarValueProperties>},
    .arguments = {{kMinValue, ElementClass::Argument::kNotGiven, 0},
                  {kMaxValue, 1, kDefaultMaximum},
                  {kValue, 0, 0}},
    .propertiesIndex = 2,
};

}  // namespace Wexel
