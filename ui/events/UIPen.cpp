#include "ui/events/UIPen.h"

#include "ui/core/Values.h"

namespace Wexel {
namespace {

constexpr const char* kClassName = "WexelPen";

enum : int32_t { kType = 0, kLineWidth = 1, kColor = 2, kTheme = 3 };

const LivePropertyManager* members() {
  static constexpr LivePropertyInfo kTable[] = {
      {"color", kColor, MemberKind::kReadOnly},
      {"lineWidth", kLineWidth, MemberKind::kReadWrite},
      {"theme", kTheme, MemberKind::kReadOnly},
      {"type", kType, MemberKind::kReadOnly},
  };
  static const LivePropertyManager manager(kTable);
  return &manager;
}

}  // namespace

UIPen::UIPen(const Array& args, ThemeID noTheme) : UIPaint(kClassName, kThemeKind, args, noTheme) {
  setPropertyManager(members());
  setLineWidth(getRequiredArgument(args, 2));
}

UIPen::UIPen(ThemeID themeId, double lineWidth, ThemeID noTheme)
    : UIPaint(kClassName, themeId, noTheme), lineWidth_(lineWidth) {
  setPropertyManager(members());
}

void UIPen::setLineWidth(const Variant& width) {
  lineWidth_ = toNumber(width, /*nonNegative=*/true);
}

void* UIPen::getAs(int32_t interfaceID) {
  return interfaceID == kInterfaceID ? this : LiveObject::getAs(interfaceID);
}

bool UIPen::operator==(const LiveObject& other) const {
  const auto* pen = dynamic_cast<const UIPen*>(&other);
  return pen && paintsLike(*pen) && lineWidth_ == pen->lineWidth_;
}

Code UIPen::get(int32_t id, Variant& result, Error* errors) {
  return catchErrors(errors, [&] {
    switch (id) {
      case kType: result = static_cast<int32_t>(getType()); return kOk;
      case kLineWidth: result = lineWidth_; return kOk;
      case kColor: result = getColorArray(); return kOk;
      case kTheme: result = getThemeName(); return kOk;
      default: return LiveObject::get(id, result, errors);
    }
  });
}

Code UIPen::put(int32_t id, const Variant& value, Error* errors) {
  if (id != kLineWidth) return LiveObject::put(id, value, errors);
  return catchErrors(errors, [&] {
    setLineWidth(value);
    return kOk;
  });
}

}  // namespace Wexel
