#pragma once

#include "platform/ktcore/Variant.h"

namespace Wexel {

// Each component lies between 0 and 1.
struct RGBAColor {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 1;

  bool operator==(const RGBAColor&) const = default;
};

// Reads a script's [red, green, blue] or [red, green, blue, alpha]. Throws RuntimeError.
RGBAColor parseRGBAColor(const KtCore::Variant& value);

}  // namespace Wexel
