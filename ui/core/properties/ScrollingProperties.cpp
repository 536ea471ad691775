#include "ui/core/properties/ScrollingProperties.h"

#include "ui/core/RuntimeError.h"
#include "ui/core/widget/UIWidget.h"

namespace Wexel {
namespace {

using Deltas = UIWidget::Deltas;

Variant requireNumber(const Variant& value) {
  throwIfFailed(value.validate(Variant::Type::kNumber));
  return value;
}

template <double Deltas::*kDelta>
ElementMember delta(const char* name, int32_t id, const char* signature) {
  return {.info = readWrite(name, id, signature),
          .initial = 1,
          .convert = requireNumber,
          .pull = [](UIWidget& widget) -> Variant { return widget.getDeltas().*kDelta; },
          .push =
              [](UIWidget& widget, const Variant& value) {
                Deltas deltas = widget.getDeltas();
                deltas.*kDelta = value.getDouble();
                widget.setDeltas(deltas);
              }};
}

const MemberTable& members() {
  static const MemberTable table = {
      delta<&Deltas::step>("stepdelta", PropertyID::kStepDelta, "number;0;;1"),
      delta<&Deltas::jump>("jumpdelta", PropertyID::kJumpDelta, "number;0"),
  };
  return table;
}

}  // namespace

ScrollingProperties::ScrollingProperties() : UIElementProperties(members()) {}

}  // namespace Wexel
