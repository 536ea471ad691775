#pragma once

#include "ui/events/UIPaint.h"

namespace Wexel {

// The script class "WexelBrush": how an area is filled.
class UIBrush : public UIPaint {
 public:
  static constexpr int32_t kInterfaceID = 'BrID';
  static constexpr const char* kThemeKind = "brush";

  // (type, colour or theme name). A platform passes its own mark for "no theme".
  explicit UIBrush(const Array& args, ThemeID noTheme = kNoThemeID);
  explicit UIBrush(ThemeID themeId, ThemeID noTheme = kNoThemeID);

  const BrushSpec& getSpec() const { return getColorSpec(); }

  using LiveObject::getAs;
  void* getAs(int32_t interfaceID) override;
  bool operator==(const LiveObject& other) const override;
  Code get(int32_t id, Variant& result, Error* errors) override;
};

}  // namespace Wexel
