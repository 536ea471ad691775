/*
 * Turns script values into `TitleSettings` and back, for the object that holds an element's title
 * layout. Values reach the settings through `applySetting`, whether they come from a single
 * property write, from the members of a script object or from the element itself. The parsers
 * either fall back to a default or throw a `RuntimeError`; `put` catches it, while `withSettings`
 * lets it pass to its caller. `withSettings` leaves this object alone and answers with a new one,
 * whereas `put` changes it in place.
 */
#include "ui/elements/layout/TitleLayout.h"

#include <cmath>

#include "ui/core/Values.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/layout/AlignmentValues.h"

namespace Wexel {
namespace {

// The rows serve the property manager and also the loop in `withSettings`, so a new setting needs
// a row here as well as cases in `applySetting` and `get`.
constexpr LivePropertyInfo kTable[] = {
    {"alignment", PropertyID::kAlignment, MemberKind::kReadWrite, "string;;;center"},
    {"characters", PropertyID::kCharacters, MemberKind::kReadWrite, "number;0;;0"},
    {"justify", PropertyID::kJustify, MemberKind::kReadWrite, "string"},
    {"margins", PropertyID::kMargins, MemberKind::kReadWrite, "number"},
    {"spacing", PropertyID::kSpacing, MemberKind::kReadWrite, "number"},
    {"truncate", PropertyID::kTruncate, MemberKind::kReadWrite, "string"},
};

// Written as the spacing, it leaves that to the platform again.
constexpr int32_t kUnsetSpacing = INT32_MIN;

// A name or a constant. A title cannot fill.
Alignment parseAlignment(const Variant& value, bool (*isOnAxis)(Alignment)) {
  const auto alignment = value.isString() ? AlignmentValues::valueForName(value.getString())
                                          : AlignmentValues::fromConstant(value);
  // The axis test refuses a valid name in the wrong place, such as "top" as the horizontal half.
  if (!alignment || alignment == Alignment::kFill || !isOnAxis(*alignment)) {
    throw RuntimeError(kBadArgument, value);
  }
  return *alignment;
}

void parseTitleAlignment(const Variant& value, TitleSettings& settings) {
  const std::optional<Array> pair = arrayFromVariant(value);
  if (!pair || pair->length() != 2) throw RuntimeError(kBadArgument, value);
  // Held back until the vertical half has been parsed too. `put` works on the live settings, and a
  // bad second half would otherwise leave them half changed.
  const Alignment horizontal = parseAlignment((*pair)[0], isHorizontalAlignment);
  settings.vAlign = parseAlignment((*pair)[1], isVerticalAlignment);
  settings.hAlign = horizontal;
}

// 0 lets the title be as wide as its text.
int32_t parseCharacters(const Variant& value) {
  return toIntegerInRange(value.getDouble(), 0, INT32_MAX);
}

Alignment parseJustify(const Variant& value) {
  const auto justify = AlignmentValues::valueForName(value.getString());
  // Other names, "top" for instance, end up as left without an error.
  return justify == Alignment::kCenter || justify == Alignment::kRight ? *justify
                                                                       : Alignment::kLeft;
}

Rect parseMargins(const Variant& value) {
  const double side = value.isNumber() ? value.getDouble() : 0;
  const std::optional<Rect> margins =
      value.isNumber() ? Rect(side, side, side, side) : value.getRect();
  // One sum tests all four sides, because an infinite or NaN side makes a width or height that is
  // not finite. Equal infinite sides are caught too, as their difference is NaN.
  if (!margins || !std::isfinite(margins->width() + margins->height())) {
    throw RuntimeError(kBadArgument, value);
  }
  return *margins;
}

// The empty result makes the layout manager ask the platform for the distance; 0 is a real spacing
// and puts the parts side by side without a gap.
std::optional<int32_t> parseSpacing(const Variant& value) {
  const int32_t spacing = toInteger(value);
  return spacing == kUnsetSpacing ? std::nullopt : std::optional(spacing);
}

Truncation parseTruncate(const Variant& value) {
  const String name = value.getString();
  if (name.ucmp("middle") == 0) return Truncation::kMiddle;
  return name.ucmp("end") == 0 ? Truncation::kEnd : Truncation::kClip;
}

// "none" has no branch in `parseTruncate`, but its fallback turns it into `kClip` again, so a name
// that was read can be written back.
const char* truncationName(Truncation truncation) {
  if (truncation == Truncation::kMiddle) return "middle";
  return truncation == Truncation::kEnd ? "end" : "none";
}

void applySetting(TitleSettings& settings, int32_t id, const Variant& value) {
  switch (id) {
    case PropertyID::kAlignment: parseTitleAlignment(value, settings); break;
    case PropertyID::kCharacters: settings.characters = parseCharacters(value); break;
    case PropertyID::kJustify: settings.justify = parseJustify(value); break;
    case PropertyID::kMargins: settings.margins = parseMargins(value); break;
    case PropertyID::kSpacing: settings.spacing = parseSpacing(value); break;
    case PropertyID::kTruncate: settings.truncate = parseTruncate(value); break;
  }
}

// Undefined values are skipped, so the settings that were there before stay.
void applyElementSettings(TitleSettings& settings, ElementBase& element) {
  const auto offer = [&](int32_t id, const Variant& value) {
    if (value.isDefined()) applySetting(settings, id, value);
  };
  offer(PropertyID::kCharacters, element.getStoredValue(PropertyID::kCharacters));
  offer(PropertyID::kJustify, element.getStoredValue(PropertyID::kJustify));
  offer(PropertyID::kTruncate, element.getCreationProperty("truncate"));
}

}  // namespace

TitleLayout::TitleLayout(const TitleSettings& settings)
    : TitleLayoutValue("TitleLayout"), settings_(settings) {
  static const LivePropertyManager manager(kTable);
  setPropertyManager(&manager);
  // Folding the names here lets `operator==` compare the alignments directly: a layout created
  // with "before" equals one created with "left".
  if (settings_.isBeforeControl()) settings_.hAlign = Alignment::kLeft;
  if (settings_.isAfterControl()) settings_.hAlign = Alignment::kRight;
}

// The copy has its own settings, so a later `put` on one does not show in the other.
Ref<TitleLayoutValue> TitleLayout::copy() const { return makeRef<TitleLayout>(settings_); }

Ref<TitleLayoutValue> TitleLayout::withSettings(const Variant& value, ElementBase& element) const {
  const Ref object = toLiveObject(value);
  if (!object) throw RuntimeError(kBadArgument, value);

  TitleSettings settings = settings_;
  // The element's values go in before the object's members, so that a member which is present
  // wins.
  if (!element.hasCreationFlag(CreationFlag::kText)) applyElementSettings(settings, element);
  for (const LivePropertyInfo& row : kTable) {
    Variant setting;
    if (getNamedProperty(*object, row.name, setting) == kOk)
      applySetting(settings, row.id, setting);
  }
  return makeRef<TitleLayout>(settings);
}

void* TitleLayout::getAs(int32_t interfaceID) {
  return interfaceID == getInterfaceID() ? this : TitleLayoutValue::getAs(interfaceID);
}

bool TitleLayout::operator==(const LiveObject& other) const {
  const auto* layout = dynamic_cast<const TitleLayout*>(&other);
  if (!layout) return false;
  const TitleSettings& theirs = layout->settings_;
  // An empty spacing equals only another empty one, although `get` reports both it and 0 as 0.
  return settings_.hAlign == theirs.hAlign && settings_.vAlign == theirs.vAlign &&
         settings_.spacing == theirs.spacing && settings_.margins == theirs.margins;
}

Code TitleLayout::get(int32_t id, Variant& result, Error* errors) {
  switch (id) {
    case PropertyID::kAlignment:
      // Two constants, horizontal first, the order in which `parseTitleAlignment` expects them.
      result =
          Array{static_cast<int32_t>(settings_.hAlign), static_cast<int32_t>(settings_.vAlign)};
      break;
    case PropertyID::kCharacters: result = settings_.characters; break;
    case PropertyID::kJustify: result = justifyName(settings_.justify); break;
    case PropertyID::kMargins: result = settings_.margins; break;
    case PropertyID::kSpacing: result = settings_.spacing.value_or(0); break;
    case PropertyID::kTruncate: result = truncationName(settings_.truncate); break;
    default: return TitleLayoutValue::get(id, result, errors);
  }
  return kOk;
}

Code TitleLayout::put(int32_t id, const Variant& value, Error* errors) {
  if (!findRow(id)) return TitleLayoutValue::put(id, value, errors);
  // The store step follows the change and is not reached when a parser throws.
  const Code code = catchErrors(errors, [&] {
    applySetting(settings_, id, value);
    return invokeAutostore(errors);
  });
  return setError(code, id, errors);
}

}  // namespace Wexel
