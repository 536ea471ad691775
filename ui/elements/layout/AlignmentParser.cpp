/*
 * Turns an alignment value from a script into one alignment for each axis. A name is first looked
 * up and then checked against its axis; both steps fall back to the centre, and with `strict` they
 * can throw instead.
 */
#include "ui/elements/layout/AlignmentParser.h"

#include "ui/core/Values.h"
#include "ui/core/layout/AlignmentValues.h"

namespace Wexel {
namespace {

Alignment parseAlignment(const String& name, bool strict) {
  const auto alignment = AlignmentValues::valueForName(name);
  // kBefore and kAfter count as unknown here, even when the lookup finds them.
  if (alignment && alignment != Alignment::kBefore && alignment != Alignment::kAfter) {
    return *alignment;
  }
  if (strict) throw RuntimeError(kUnknownAlignment, name);
  return Alignment::kCenter;
}

// Centred, when the alignment belongs to the other axis.
Alignment along(Axis axis, Alignment alignment) {
  const bool fits =
      axis == Axis::kHorizontal ? isHorizontalAlignment(alignment) : isVerticalAlignment(alignment);
  return fits ? alignment : Alignment::kCenter;
}

Alignment parseAlong(Axis axis, const Variant& value, bool strict) {
  const String name = value.getString();
  const Alignment alignment = parseAlignment(name, strict);
  // A change made by `along` means the wrong axis: a strict "top" for the horizontal axis throws
  // here.
  if (strict && along(axis, alignment) != alignment) throw RuntimeError(kInvalidAlignment, name);
  return along(axis, alignment);
}

}  // namespace

PerAxis<Alignment> parseAlignmentPair(const Variant& value, Orientation orientation, bool strict) {
  if (const std::optional<Array> names = arrayFromVariant(value)) {
    return {parseAlong(Axis::kHorizontal, (*names)[0], strict),
            parseAlong(Axis::kVertical, (*names)[1], strict)};
  }
  if (orientation == Orientation::kRow) {
    return {Alignment::kLeft, parseAlong(Axis::kVertical, value, strict)};
  }
  if (orientation == Orientation::kColumn) {
    return {parseAlong(Axis::kHorizontal, value, strict), Alignment::kTop};
  }
  // One name may fit only one of the two axes, so `strict` rejects just unknown names here:
  // "right" gives right and centre.
  const Alignment alignment = parseAlignment(value.getString(), strict);
  return {along(Axis::kHorizontal, alignment), along(Axis::kVertical, alignment)};
}

}  // namespace Wexel
