#pragma once

#include "ui/core/Types.h"
#include "ui/events/BrushSpec.h"

namespace Wexel {

class UIBrush;
class UIFont;
class UIPen;
class UIWidget;

template <class T>
struct ByState {
  T enabled = {};
  T disabled = {};

  T& operator[](bool isEnabled) { return isEnabled ? enabled : disabled; }
};

// What scripts set on a widget, as opposed to the platform's defaults.
struct WidgetStyle {
  WidgetStyle();
  WidgetStyle(const WidgetStyle&);
  ~WidgetStyle();

  Ref<UIFont> font;
  ByState<Ref<UIBrush>> brushes;
  ByState<Ref<UIPen>> pens;
};

// What a widget is drawn with: a font, brushes, pens and the platform's theme colours, each for the
// enabled and the disabled state. What is not set comes from the state of the parent's widget,
// unless inheritance is turned off.
//
// The state of a wrapping widget hands what it does not override to the state of its peer.
class UIWidgetGState {
 public:
  struct Extent {
    double width = 0;
    double height = 0;
  };

  // Serves widgets that have no state. It knows no colours and inherits nothing.
  static UIWidgetGState& getPlaceholder();

  UIWidgetGState(const UIWidgetGState&) = delete;
  UIWidgetGState& operator=(const UIWidgetGState&) = delete;
  virtual ~UIWidgetGState();

  // Makes this state the peer of `owner`.
  void attach(UIWidgetGState& owner);
  bool hasOwner() const { return owner_ != nullptr; }
  UIWidgetGState* getOwner() const { return owner_; }
  UIWidgetGState* getPeer() const { return peer_; }

  // Carries what scripts set over to the next widget of the same element.
  const WidgetStyle& getStyle() const { return peer_ ? peer_->getStyle() : style_; }
  void applyStyle(WidgetStyle style);

  // Without a font these answer null, empty texts and 0.
  virtual UIFont* getFont();
  virtual void setFont(UIFont* font);
  virtual String getFontFamily();
  virtual String getFontStyleName();
  virtual double getFontSize();

  // Wraps the text when a width is given. Throws kNotSupported by default.
  virtual Extent measureText(const String& text, std::optional<double> wrapWidth = std::nullopt);

  virtual void setInheritance(bool background, bool foreground);
  virtual UIBrush* getBackgroundBrush(bool enabled);
  virtual void setBackgroundBrush(UIBrush* brush, bool enabled);
  virtual UIPen* getForegroundPen(bool enabled);
  virtual void setForegroundPen(UIPen* pen, bool enabled);

  // Fill in the colour to draw with, from a brush or pen or else from the theme. They answer
  // whether this state has a brush or pen of its own. The line width is left alone.
  virtual bool resolveBackground(bool enabled, BrushSpec& spec);
  virtual bool resolveForeground(bool enabled, PenSpec& spec);

  // The same for what lies behind the widget: true when that has a brush. Without a parent, `spec`
  // is left alone.
  virtual bool resolveParentBackground(bool enabled, BrushSpec& spec);

  // The platform's colour for a theme id, and a whole description made of it.
  virtual void getThemeBrushColor(ThemeID id, RGBAColor& color) = 0;
  virtual void getThemeTextColor(ThemeID id, RGBAColor& color) = 0;
  virtual void themeBrushSpec(ThemeID id, BrushSpec& spec);
  virtual void themeTextSpec(ThemeID id, BrushSpec& spec);

  // The id that stands for no theme.
  virtual ThemeID getUnsetTheme();

  virtual ThemeID getBackgroundTheme(bool enabled);
  virtual void setBackgroundThemes(ThemeID enabled, ThemeID disabled);
  virtual ThemeID getForegroundTheme(bool enabled);
  virtual void setForegroundThemes(ThemeID enabled, ThemeID disabled);
  virtual ThemeID getSelectedBackgroundTheme(bool enabled);
  virtual void setSelectedBackgroundThemes(ThemeID enabled, ThemeID disabled);
  virtual ThemeID getSelectedForegroundTheme(bool enabled);
  virtual void setSelectedForegroundThemes(ThemeID enabled, ThemeID disabled);

 protected:
  // Every theme starts as `unsetTheme`.
  explicit UIWidgetGState(UIWidget* widget, ThemeID unsetTheme = 0);

  UIWidget* getWidget() const { return widget_; }

  // The state of the parent element's widget, or null.
  UIWidgetGState* getParentState() const;

 private:
  using ThemeGetter = ThemeID (UIWidgetGState::*)(bool);

  ThemeID findTheme(ThemeGetter getter, ByState<ThemeID>& themes, bool inherits, bool enabled);
  void describeBrush(UIBrush* brush, bool enabled, BrushSpec& spec);

  UIWidget* widget_;
  UIWidgetGState* owner_ = nullptr;
  UIWidgetGState* peer_ = nullptr;
  WidgetStyle style_;
  bool inheritBackground_ = true;
  bool inheritForeground_ = true;
  ThemeID unsetTheme_;
  ByState<ThemeID> backgroundThemes_;
  ByState<ThemeID> foregroundThemes_;
  ByState<ThemeID> selectedBackgroundThemes_;
  ByState<ThemeID> selectedForegroundThemes_;
};

}  // namespace Wexel
