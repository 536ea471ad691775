#pragma once

#include <memory>

#include "platform/carbon/Controls.h"
#include "platform/carbon/Fonts.h"
#include "ui/events/RGBAColor.h"
#include "ui/events/UIFont.h"

namespace Wexel {

struct TextStyleDisposer {
  void operator()(ATSUStyle style) const { ATSUDisposeStyle(style); }
};
using OwnedTextStyle = std::unique_ptr<OpaqueATSUStyle, TextStyleDisposer>;

// A font of the platform's. Its metrics are read only when asked for, because that loads the font,
// which a script without windows should not pay for.
class MacOS_UIFont final : public UIFont {
 public:
  explicit MacOS_UIFont(const Array& args);

  // Every font on this platform is one.
  static const MacOS_UIFont& from(const UIFont& font) {
    return static_cast<const MacOS_UIFont&>(font);
  }

  double getBaseline() const override;
  double getLineHeight() const;

  // The text of a button or a static text is measured without its mnemonic markers.
  void measureText(UIWidget* widget, const String& text, double& width, double& height,
                   bool wrap) const override;
  void stopListening() override;

  int16_t getQDFamily() const { return controlStyle_.font; }
  int16_t getQDSize() const { return controlStyle_.size; }
  int16_t getQDStyle() const { return controlStyle_.style; }

  const ControlFontStyleRec& getControlFontStyle() const { return controlStyle_; }
  ControlFontStyleRec getControlFontStyleWithColor(const RGBAColor& color) const;

  // Null once the toolkit has ended.
  ATSUStyle getATSUStyle() const { return textStyle_.get(); }
  OwnedTextStyle createColoredStyle(const RGBAColor& color) const;

 private:
  void initPlatform() override;
  double getMetric(ATSUAttributeTag tag) const;

  ControlFontStyleRec controlStyle_;
  OwnedTextStyle textStyle_;
};

}  // namespace Wexel
