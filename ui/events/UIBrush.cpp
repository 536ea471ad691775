/*
 * Lets scripts read a brush's type, colour and theme name, and compares brushes by how they paint.
 * Both constructors hand the arguments to UIPaint and attach the same property table, whose ids
 * `get` then answers.
 */
#include "ui/events/UIBrush.h"

namespace Wexel {
namespace {

constexpr const char* kClassName = "WexelBrush";

enum : int32_t { kType = 0, kColor = 1, kTheme = 2 };

const LivePropertyManager* members() {
  static constexpr LivePropertyInfo kTable[] = {
      {"color", kColor, MemberKind::kReadOnly},
      {"theme", kTheme, MemberKind::kReadOnly},
      {"type", kType, MemberKind::kReadOnly},
  };
  // Built on the first call and shared by every brush, which is why a pointer to it can be handed
  // out.
  static const LivePropertyManager manager(kTable);
  return &manager;
}

}  // namespace

UIBrush::UIBrush(const Array& args, ThemeID noTheme)
    : UIPaint(kClassName, kThemeKind, args, noTheme) {
  setPropertyManager(members());
}

UIBrush::UIBrush(ThemeID themeId, ThemeID noTheme) : UIPaint(kClassName, themeId, noTheme) {
  setPropertyManager(members());
}

void* UIBrush::getAs(int32_t interfaceID) {
  return interfaceID == kInterfaceID ? this : LiveObject::getAs(interfaceID);
}

bool UIBrush::operator==(const LiveObject& other) const {
  const auto* brush = dynamic_cast<const UIBrush*>(&other);
  // The cast gives null for an object that is no brush, so such a comparison is false and does not
  // fail.
  return brush && paintsLike(*brush);
}

Code UIBrush::get(int32_t id, Variant& result, Error* errors) {
  return catchErrors(errors, [&] {
    switch (id) {
      case kType: result = static_cast<int32_t>(getType()); return kOk;
      case kColor: result = getColorArray(); return kOk;
      case kTheme: result = getThemeName(); return kOk;
      default: return LiveObject::get(id, result, errors);
    }
  });
}

}  // namespace Wexel
