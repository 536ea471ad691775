#pragma once

#include "ui/events/UIPaint.h"

namespace Wexel {

// The script class "WexelPen": how a line or a text is stroked.
class UIPen : public UIPaint {
 public:
  static constexpr int32_t kInterfaceID = 'PnID';
  static constexpr const char* kThemeKind = "pen";

  // (type, colour or theme name, line width). A platform passes its own mark for "no theme".
  explicit UIPen(const Array& args, ThemeID noTheme = kNoThemeID);
  UIPen(ThemeID themeId, double lineWidth, ThemeID noTheme = kNoThemeID);

  PenSpec getSpec() const { return {getColorSpec(), lineWidth_}; }
  double getLineWidth() const { return lineWidth_; }
  void setLineWidth(const Variant& width);  // throws unless it is a number from 0 up

  using LiveObject::getAs;
  void* getAs(int32_t interfaceID) override;
  bool operator==(const LiveObject& other) const override;
  Code get(int32_t id, Variant& result, Error* errors) override;
  Code put(int32_t id, const Variant& value, Error* errors) override;

 private:
  double lineWidth_ = 1;
};

}  // namespace Wexel
