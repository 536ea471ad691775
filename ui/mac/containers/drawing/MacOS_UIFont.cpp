/*
 * Finds a font family by name and describes it twice: as a control style with whole QuickDraw
 * numbers, and as an ATSUI style. Text is measured with the first, by making the font current in a
 * port; metrics and the coloured copies for drawing come from the second. `initPlatform` fills
 * both and must run before either is used.
 */
#include "ui/mac/containers/drawing/MacOS_UIFont.h"

#include "platform/carbon/Appearance.h"
#include "platform/carbon/QuickDraw.h"
#include "platform/carbon/Windows.h"
#include "ui/core/Text.h"
#include "ui/core/element/ElementBase.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/support/Theme.h"
#include "ui/mac/containers/support/Views.h"

namespace Wexel {
namespace {

// Makes a port current, with a font as its own, for a scope.
class PortFontScope {
 public:
  // The initializers note the port's own font before the body replaces it. The port is made
  // current first, because TextFont and its kin act on the current port.
  PortFontScope(CGrafPtr port, const MacOS_UIFont& font)
      : family_(GetPortTextFont(port)), size_(GetPortTextSize(port)), face_(GetPortTextFace(port)) {
    GetPort(&previous_);
    SetPort(port);
    setFont(font.getQDFamily(), font.getQDSize(), font.getQDStyle());
  }

  ~PortFontScope() {
    // The font goes back while this port is still current; after SetPort the calls would change
    // the previous port instead.
    setFont(family_, size_, face_);
    SetPort(previous_);
  }

  PortFontScope(const PortFontScope&) = delete;
  PortFontScope& operator=(const PortFontScope&) = delete;

 private:
  static void setFont(int16_t family, int16_t size, int16_t face) {
    TextFont(family);
    TextSize(size);
    TextFace(face);
  }

  CGrafPtr previous_ = nullptr;
  const int16_t family_, size_, face_;
};

bool showsMnemonics(UIWidget* widget) {
  if (!widget) return false;
  ElementBase& element = widget->getElement();
  return element.hasCreationFlag(CreationFlag::kShortcutActivates) ||
         element.hasTag(ElementTag::kStaticText);
}

}  // namespace

// Binding waits for this constructor's body, because a virtual call made while the base class is
// being constructed would not reach the `initPlatform` of this class.
MacOS_UIFont::MacOS_UIFont(const Array& args) : UIFont(args) { bindPlatformFont(); }

void MacOS_UIFont::initPlatform() {
  const ATSFontFamilyRef found = ATSFontFamilyFindFromName(CFStringHolder(getFamily()).get());
  if (found == kATSFontFamilyRefUnknown) throw RuntimeError(kInvalidFontName, getFamily());

  const bool bold = getStyle() & FontStyle::kBold;
  const bool italic = getStyle() & FontStyle::kItalic;
  // The flags name the fields that count. Colour is left out here and added by
  // `getControlFontStyleWithColor`.
  controlStyle_.flags = kControlUseFontMask | kControlUseFaceMask | kControlUseSizeMask;
  controlStyle_.font = FMGetFontFamilyFromATSFontFamilyRef(found);
  // Adding a half makes 12.5 arrive as 13, as this field holds whole sizes.
  controlStyle_.size = MacOS_toCoordinate(getSize() + 0.5);
  controlStyle_.style = (bold ? kFontStyleBold : 0) | (italic ? kFontStyleItalic : 0);

  FMFont font = 0;
  // Reads the family and style back from the control style, which must therefore be filled by now.
  checkOSStatus(FMGetFontFromFontFamilyInstance(getQDFamily(), getQDStyle(), &font));
  ATSUStyle style = nullptr;
  checkOSStatus(ATSUCreateStyle(&style));
  // Owned at once, so the style is disposed of if setting the attributes throws.
  textStyle_.reset(style);
  // Fixed has 16 fraction bits: 12.5 becomes 819200, so the text style keeps the fraction that the
  // control style rounds away.
  const Fixed size = saturate(getSize() * kFixedOne);
  const ATSUAttribute attributes[] = {{kATSUFontTag, font},
                                      {kATSUQDBoldfaceTag, bold},
                                      {kATSUQDItalicTag, italic},
                                      {kATSUSizeTag, size}};
  checkOSStatus(ATSUSetAttributes(style, attributes));
}

void MacOS_UIFont::stopListening() {
  textStyle_.reset();
  UIFont::stopListening();
}

double MacOS_UIFont::getMetric(ATSUAttributeTag tag) const {
  Fixed value = 0;
  checkOSStatus(ATSUGetAttribute(getATSUStyle(), tag, &value));
  return value / kFixedOne;
}

double MacOS_UIFont::getBaseline() const {
  // The leading counts as space above the text. With an ascent of 12, a leading of 1 and a descent
  // of 3, the baseline is at 13 and the line is 16 high.
  return getMetric(kATSUAscentTag) + getMetric(kATSULeadingTag);
}

double MacOS_UIFont::getLineHeight() const { return getBaseline() + getMetric(kATSUDescentTag); }

// `width` goes both ways: with `wrap` set it brings in the limit, and it always takes out the
// measured width.
void MacOS_UIFont::measureText(UIWidget* widget, const String& text, double& width, double& height,
                               bool wrap) const {
  const CFStringHolder shown(showsMnemonics(widget) ? stripMnemonics(text) : text);
  // The measuring calls take no font and use the current port's, so this scope has to last through
  // both of them.
  const PortFontScope port(widget ? GetWindowPort(MacOS_getWidgetWindow(*widget)) : nullptr, *this);

  QDPoint size;
  checkOSStatus(GetThemeTextDimensions(shown.get(), false, &size));
  // Measures again just when the single line is too wide. With a limit of 100, a text 80 wide
  // keeps its 80, and one 150 wide is broken into lines within 100.
  if (wrap && size.h > width) {
    size.h = MacOS_toCoordinate(width);
    checkOSStatus(GetThemeTextDimensions(shown.get(), true, &size));
  }

  const bool isEmpty = size == QDPoint{};
  // Slanted letters lean past their measured width, so an italic text gets one unit more.
  const bool leans = !isEmpty && (getQDStyle() & kFontStyleItalic);
  width = size.h + (leans ? 1 : 0);
  // An empty text measures 0 by 0 but still gets the height of a line.
  height = isEmpty ? getLineHeight() : size.v;
}

ControlFontStyleRec MacOS_UIFont::getControlFontStyleWithColor(const RGBAColor& color) const {
  ControlFontStyleRec style = controlStyle_;
  style.flags |= kControlUseForeColorMask;
  style.foreColor = MacOS_toRGBColor(color);
  return style;
}

// Colours a copy, so the font's own style stays as it is for metrics and for other colours.
OwnedTextStyle MacOS_UIFont::createColoredStyle(const RGBAColor& color) const {
  ATSUStyle copy = nullptr;
  checkOSStatus(ATSUCreateAndCopyStyle(getATSUStyle(), &copy));
  OwnedTextStyle style(copy);
  const ATSURGBAlphaColor value{color.red, color.green, color.blue, color.alpha};
  const ATSUAttribute attributes[] = {{kATSURGBAlphaColorTag, value}};
  checkOSStatus(ATSUSetAttributes(copy, attributes));
  return style;
}

}  // namespace Wexel
