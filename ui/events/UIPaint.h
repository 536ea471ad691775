#pragma once

#include <optional>

#include "ui/core/Types.h"
#include "ui/events/BrushSpec.h"

namespace Wexel {

enum class PaintType { kSolidColor = 0, kThemeColor = 1 };

// What brushes and pens have in common: a solid colour, or an entry of the toolkit's theme table,
// which is either a colour or the id of a native theme brush. They draw nothing themselves.
class UIPaint : public LiveObject {
 public:
  using LiveObject::getType;
  PaintType getType() const { return type_; }

  // Empty for a native theme brush.
  std::optional<RGBAColor> getRGBA() const;
  void setRGBA(const RGBAColor& color);

  // Empty unless it is a native theme brush.
  std::optional<ThemeID> getThemeID() const;

 protected:
  // From a script's (type, colour or theme name); `themeKind` selects the theme table. The spec of
  // a plain colour gets `noTheme`, the platform's mark for that, as its id. Throws RuntimeError.
  UIPaint(String className, const char* themeKind, const Array& args, ThemeID noTheme);
  UIPaint(String className, ThemeID themeId, ThemeID noTheme);

  const BrushSpec& getColorSpec() const { return spec_; }
  bool paintsLike(const UIPaint& other) const;

  // For scripts. Both throw kUndefined when there is none.
  Variant getColorArray() const;
  Variant getThemeName() const;

 private:
  PaintType type_;
  BrushSpec spec_;
  ThemeID noTheme_;
  String themeName_;
};

// A new object with the constants SOLID_COLOR and THEME_COLOR.
Ref<LiveObject> makePaintTypeObject();

}  // namespace Wexel
