#pragma once

#include "ui/core/Types.h"
#include "ui/elements/layout/LayoutChildRecord.h"

namespace Wexel {

// Reads an "alignment" or "alignChildren" value: a horizontal and a vertical name, or a single one.
// A single name is for the cross axis, and puts the main axis back to its leading edge.
//
// A name that is unknown or on the wrong axis counts as "center". With `strict` it throws
// RuntimeError instead.
PerAxis<Alignment> parseAlignmentPair(const Variant& value, Orientation orientation, bool strict);

}  // namespace Wexel
