#include "ui/events/UIPaint.h"

#include "ui/core/RuntimeError.h"
#include "ui/core/Values.h"
#include "ui/core/WexelBase.h"
#include "ui/events/Constants.h"

namespace Wexel {
namespace {

PaintType toPaintType(const Variant& value) {
  const uint32_t type = toUnsigned(value);
  if (type > static_cast<uint32_t>(PaintType::kThemeColor)) throw RuntimeError(kOutOfRange, value);
  return static_cast<PaintType>(type);
}

Variant resolveThemeValue(const char* kind, const Variant& name) {
  const WexelBase* toolkit = WexelBase::get();
  const auto value = toolkit ? toolkit->getThemeValue(kind, name.getString()) : std::nullopt;
  if (!value) throw RuntimeError(kBadArgument, name);
  return *value;
}

}  // namespace

UIPaint::UIPaint(String className, const char* themeKind, const Array& args, ThemeID noTheme)
    : LiveObject(std::move(className)),
      type_(toPaintType(getRequiredArgument(args, 0))),
      spec_{.hasColor = false, .themeId = noTheme},
      noTheme_(noTheme) {
  Variant color = getRequiredArgument(args, 1);
  if (type_ == PaintType::kThemeColor) {
    themeName_ = color.getString();
    color = resolveThemeValue(themeKind, color);
    if (color.isNumber()) {
      spec_.themeId = color.getInteger();
      return;
    }
  }
  setRGBA(parseRGBAColor(color));
}

UIPaint::UIPaint(String className, ThemeID themeId, ThemeID noTheme)
    : LiveObject(std::move(className)),
      type_(PaintType::kThemeColor),
      spec_{.hasColor = false, .themeId = themeId},
      noTheme_(noTheme) {}

std::optional<RGBAColor> UIPaint::getRGBA() const {
  return spec_.hasColor ? std::optional(spec_.color) : std::nullopt;
}

void UIPaint::setRGBA(const RGBAColor& color) {
  spec_.color = color;
  spec_.hasColor = true;
}

std::optional<ThemeID> UIPaint::getThemeID() const {
  return spec_.themeId != noTheme_ ? std::optional(spec_.themeId) : std::nullopt;
}

bool UIPaint::paintsLike(const UIPaint& other) const {
  return type_ == other.type_ && spec_.themeId == other.spec_.themeId &&
         (!spec_.hasColor || spec_.color == other.spec_.color);
}

Variant UIPaint::getColorArray() const {
  if (!spec_.hasColor) throw RuntimeError(kUndefined, "color");
  const auto [red, green, blue, alpha] = spec_.color;
  return Array{red, green, blue, alpha};
}

Variant UIPaint::getThemeName() const {
  if (themeName_.empty()) throw RuntimeError(kUndefined, "theme");
  return themeName_;
}

Ref<LiveObject> makePaintTypeObject() {
  static const auto constants = Constants::make(0, {"SOLID_COLOR", "THEME_COLOR"});
  return constants->makeObject();
}

}  // namespace Wexel
