#pragma once

#include <optional>

#include "ui/core/Types.h"
#include "ui/core/layout/Alignment.h"

namespace Wexel {

// Wexel.Alignment: one read-only constant for each alignment.
class AlignmentValues final : public LiveObject {
 public:
  AlignmentValues();

  // Without regard to case.
  static std::optional<Alignment> valueForName(const String& name);

  // In capitals; empty for kNone.
  static String nameForValue(Alignment alignment);

  // The alignment whose constant is this number. Throws RuntimeError for any other value.
  static Alignment fromConstant(const Variant& number);

  // Replaces constants among the first two elements by their names. Texts stay as they are, and
  // anything else throws RuntimeError.
  static Array withNames(Array pair);

  Code get(int32_t id, Variant& result, Error* errors) override;
};

// Gives the toolkit object its property "Alignment".
void installLayoutProperties(LiveObject& toolkit);

}  // namespace Wexel
