#include "ui/events/RGBAColor.h"

#include "ui/core/RuntimeError.h"

namespace Wexel {
namespace {

float toComponent(const Variant& value) {
  if (const Code code = value.validate(0.0, 1.0)) throw RuntimeError(code);
  return static_cast<float>(value.getDouble());
}

}  // namespace

RGBAColor parseRGBAColor(const Variant& value) {
  const std::optional<Array> array = value.getArray();
  if (!array) throw RuntimeError(kWrongArgumentType);
  const Array& parts = *array;
  if (parts.length() < 3) throw RuntimeError(kMissingArgument);
  return {toComponent(parts[0]), toComponent(parts[1]), toComponent(parts[2]),
          parts.length() > 3 ? toComponent(parts[3]) : 1.0f};
}

}  // namespace Wexel
