/*
 * Holds a widget's font, brushes, pens and theme ids, and works out the colours to draw with. A
 * state with a peer leaves the answers to it. Otherwise a brush, pen or theme is looked up in the
 * state itself, then, if inheritance is on, in the state of the parent widget, which applies its
 * own rules in turn. The resolve methods turn the outcome into a spec: a plain colour is copied,
 * and a theme is translated by getThemeBrushColor or getThemeTextColor, which subclasses supply.
 */
#include "ui/core/widget/UIWidgetGState.h"

#include "ui/core/RuntimeError.h"
#include "ui/core/widget/UIWidget.h"
#include "ui/events/UIBrush.h"
#include "ui/events/UIFont.h"
#include "ui/events/UIPen.h"

namespace Wexel {
namespace {

// Stands in for widgets that have no state of their own. It has no widget and so no parent to
// inherit from, and it leaves the colours it is asked for unchanged.
class DummyWidgetGState final : public UIWidgetGState {
 public:
  DummyWidgetGState() : UIWidgetGState(nullptr) {}

  void getThemeBrushColor(ThemeID, RGBAColor&) override {}
  void getThemeTextColor(ThemeID, RGBAColor&) override {}
};

// Describes a brush or pen of a plain colour in `spec`. For a theme brush, or none, it answers the
// theme to describe instead.
std::optional<ThemeID> describeColor(const UIPaint* paint, ThemeID defaultTheme, ThemeID unsetTheme,
                                     BrushSpec& spec) {
  if (!paint) return defaultTheme;
  if (const auto theme = paint->getThemeID()) return theme;
  // The right side is evaluated before the assignment, so a paint without a colour value keeps the
  // colour the caller had in the spec. The unset theme marks the colour as not coming from a
  // theme.
  spec = {.hasColor = true, .color = paint->getRGBA().value_or(spec.color), .themeId = unsetTheme};
  return std::nullopt;
}

}  // namespace

WidgetStyle::WidgetStyle() = default;
WidgetStyle::WidgetStyle(const WidgetStyle&) = default;
WidgetStyle::~WidgetStyle() = default;

UIWidgetGState& UIWidgetGState::getPlaceholder() {
  static DummyWidgetGState placeholder;
  return placeholder;
}

// All themes start as unset, which is what lets findTheme pass on to the parent until one is set.
UIWidgetGState::UIWidgetGState(UIWidget* widget, ThemeID unsetTheme)
    : widget_(widget),
      unsetTheme_(unsetTheme),
      backgroundThemes_{unsetTheme, unsetTheme},
      foregroundThemes_{unsetTheme, unsetTheme},
      selectedBackgroundThemes_{unsetTheme, unsetTheme},
      selectedForegroundThemes_{unsetTheme, unsetTheme} {}

UIWidgetGState::~UIWidgetGState() = default;

// Links the two states without ownership. From here on the owner's calls are answered by this
// state, and what the owner stored itself is no longer consulted.
void UIWidgetGState::attach(UIWidgetGState& owner) {
  owner_ = &owner;
  owner.peer_ = this;
}

// Looked up on each call and not kept, so a widget that gets another parent inherits from the new
// one at once.
UIWidgetGState* UIWidgetGState::getParentState() const {
  UIWidget* parent = widget_ ? widget_->getParentWidget() : nullptr;
  return parent ? &parent->getGState() : nullptr;
}

// Only the parts present in the style are applied; a missing one leaves the current value alone.
// The setters are used, so the style reaches the peer if there is one.
void UIWidgetGState::applyStyle(WidgetStyle style) {
  if (style.font) setFont(style.font.get());
  for (const bool enabled : {true, false}) {
    if (style.brushes[enabled]) setBackgroundBrush(style.brushes[enabled].get(), enabled);
    if (style.pens[enabled]) setForegroundPen(style.pens[enabled].get(), enabled);
  }
}

// Fonts are not inherited here: null means that none was set, and the getters below then answer an
// empty string or 0.
UIFont* UIWidgetGState::getFont() { return peer_ ? peer_->getFont() : style_.font.get(); }

void UIWidgetGState::setFont(UIFont* font) {
  if (peer_) return peer_->setFont(font);
  style_.font = font;
}

String UIWidgetGState::getFontFamily() {
  if (peer_) return peer_->getFontFamily();
  return style_.font ? style_.font->getFamily() : String();
}

String UIWidgetGState::getFontStyleName() {
  if (peer_) return peer_->getFontStyleName();
  return style_.font ? style_.font->getStyleName() : String();
}

double UIWidgetGState::getFontSize() {
  if (peer_) return peer_->getFontSize();
  return style_.font ? style_.font->getSize() : 0;
}

// Measuring has no default, so a state without a peer must override it.
UIWidgetGState::Extent UIWidgetGState::measureText(const String& text,
                                                   std::optional<double> wrapWidth) {
  if (!peer_) throw RuntimeError(kNotSupported);
  return peer_->measureText(text, wrapWidth);
}

// Each flag also governs the matching selected themes: background the selected background,
// foreground the selected foreground.
void UIWidgetGState::setInheritance(bool background, bool foreground) {
  if (peer_) return peer_->setInheritance(background, foreground);
  inheritBackground_ = background;
  inheritForeground_ = foreground;
}

// The parent is asked only if this state has no brush and inherits. It then follows its own flag,
// so the climb ends at the first state that has a brush or does not inherit. The result can be
// null.
UIBrush* UIWidgetGState::getBackgroundBrush(bool enabled) {
  if (peer_) return peer_->getBackgroundBrush(enabled);
  UIBrush* own = style_.brushes[enabled].get();
  UIWidgetGState* parent = !own && inheritBackground_ ? getParentState() : nullptr;
  return parent ? parent->getBackgroundBrush(enabled) : own;
}

// Setting null removes the own brush, and an inheriting state then shows its parent's again.
void UIWidgetGState::setBackgroundBrush(UIBrush* brush, bool enabled) {
  if (peer_) return peer_->setBackgroundBrush(brush, enabled);
  style_.brushes[enabled] = brush;
}

UIPen* UIWidgetGState::getForegroundPen(bool enabled) {
  if (peer_) return peer_->getForegroundPen(enabled);
  UIPen* own = style_.pens[enabled].get();
  UIWidgetGState* parent = !own && inheritForeground_ ? getParentState() : nullptr;
  return parent ? parent->getForegroundPen(enabled) : own;
}

void UIWidgetGState::setForegroundPen(UIPen* pen, bool enabled) {
  if (peer_) return peer_->setForegroundPen(pen, enabled);
  style_.pens[enabled] = pen;
}

// The answer tells whether the state has a brush of its own, not whether the spec was filled. With
// no own brush and a plain red one on the parent, an inheriting state puts red in the spec and
// answers false.
bool UIWidgetGState::resolveBackground(bool enabled, BrushSpec& spec) {
  if (peer_) return peer_->resolveBackground(enabled, spec);
  UIBrush* own = style_.brushes[enabled].get();
  describeBrush(!own && inheritBackground_ ? getBackgroundBrush(enabled) : own, enabled, spec);
  return own != nullptr;
}

// Here the answer does count a brush that the parent itself inherits. The parent describes it, so
// that the parent's themes and colours apply. Without a parent the spec stays untouched.
bool UIWidgetGState::resolveParentBackground(bool enabled, BrushSpec& spec) {
  if (peer_) return peer_->resolveParentBackground(enabled, spec);
  UIWidgetGState* parent = getParentState();
  if (!parent) return false;
  UIBrush* brush = parent->getBackgroundBrush(enabled);
  parent->describeBrush(brush, enabled, spec);
  return brush != nullptr;
}

// With no brush at all, the background theme decides, and that may be inherited as well.
void UIWidgetGState::describeBrush(UIBrush* brush, bool enabled, BrushSpec& spec) {
  const auto theme = describeColor(brush, getBackgroundTheme(enabled), getUnsetTheme(), spec);
  if (theme) themeBrushSpec(*theme, spec);
}

// Works like resolveBackground, with the text colour of the theme. The helpers take a BrushSpec,
// so whatever a PenSpec holds beyond that keeps the caller's value.
bool UIWidgetGState::resolveForeground(bool enabled, PenSpec& spec) {
  if (peer_) return peer_->resolveForeground(enabled, spec);
  UIPen* own = style_.pens[enabled].get();
  UIPen* pen = !own && inheritForeground_ ? getForegroundPen(enabled) : own;
  const auto theme = describeColor(pen, getForegroundTheme(enabled), getUnsetTheme(), spec);
  if (theme) themeTextSpec(*theme, spec);
  return own != nullptr;
}

// The colour is marked as present before it is looked up. Where getThemeBrushColor leaves it
// alone, the caller's colour stands.
void UIWidgetGState::themeBrushSpec(ThemeID id, BrushSpec& spec) {
  if (peer_) return peer_->themeBrushSpec(id, spec);
  spec.themeId = id;
  spec.hasColor = true;
  getThemeBrushColor(id, spec.color);
}

void UIWidgetGState::themeTextSpec(ThemeID id, BrushSpec& spec) {
  if (peer_) return peer_->themeTextSpec(id, spec);
  spec.themeId = id;
  spec.hasColor = true;
  getThemeTextColor(id, spec.color);
}

ThemeID UIWidgetGState::getUnsetTheme() { return peer_ ? peer_->getUnsetTheme() : unsetTheme_; }

// The getter is the caller itself, so the peer or parent is asked the same question and applies
// its own flags. If a button and its group are both unset and inherit, the theme of the window
// around them is found in two steps.
ThemeID UIWidgetGState::findTheme(ThemeGetter getter, ByState<ThemeID>& themes, bool inherits,
                                  bool enabled) {
  if (peer_) return (peer_->*getter)(enabled);
  const ThemeID own = themes[enabled];
  UIWidgetGState* parent = inherits && own == getUnsetTheme() ? getParentState() : nullptr;
  return parent ? (parent->*getter)(enabled) : own;
}

ThemeID UIWidgetGState::getBackgroundTheme(bool enabled) {
  return findTheme(&UIWidgetGState::getBackgroundTheme, backgroundThemes_, inheritBackground_,
                   enabled);
}

// Passing the unset theme for a state makes it inherit again, if inheritance is on.
void UIWidgetGState::setBackgroundThemes(ThemeID enabled, ThemeID disabled) {
  if (peer_) return peer_->setBackgroundThemes(enabled, disabled);
  backgroundThemes_ = {enabled, disabled};
}

ThemeID UIWidgetGState::getForegroundTheme(bool enabled) {
  return findTheme(&UIWidgetGState::getForegroundTheme, foregroundThemes_, inheritForeground_,
                   enabled);
}

void UIWidgetGState::setForegroundThemes(ThemeID enabled, ThemeID disabled) {
  if (peer_) return peer_->setForegroundThemes(enabled, disabled);
  foregroundThemes_ = {enabled, disabled};
}

// There is no separate switch for selected themes: this one follows the background's inheritance.
ThemeID UIWidgetGState::getSelectedBackgroundTheme(bool enabled) {
  return findTheme(&UIWidgetGState::getSelectedBackgroundTheme, selectedBackgroundThemes_,
                   inheritBackground_, enabled);
}

void UIWidgetGState::setSelectedBackgroundThemes(ThemeID enabled, ThemeID disabled) {
  if (peer_) return peer_->setSelectedBackgroundThemes(enabled, disabled);
  selectedBackgroundThemes_ = {enabled, disabled};
}

ThemeID UIWidgetGState::getSelectedForegroundTheme(bool enabled) {
  return findTheme(&UIWidgetGState::getSelectedForegroundTheme, selectedForegroundThemes_,
                   inheritForeground_, enabled);
}

// With a peer the themes are stored there only, which is also where the getter looks.
void UIWidgetGState::setSelectedForegroundThemes(ThemeID enabled, ThemeID disabled) {
  if (peer_) return peer_->setSelectedForegroundThemes(enabled, disabled);
  selectedForegroundThemes_ = {enabled, disabled};
}

}  // namespace Wexel
