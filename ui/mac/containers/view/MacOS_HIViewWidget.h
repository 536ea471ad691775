#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/carbon/Controls.h"
#include "platform/carbon/Views.h"
#include "ui/core/widget/UIWidget.h"
#include "ui/mac/containers/drawing/MacOS_Graphics.h"
#include "ui/mac/containers/events/CarbonEventWidget.h"
#include "ui/mac/containers/view/MacOS_HIViewWidgetGState.h"

namespace Wexel {

class MacOS_DrawingSession;

// The widget of every element that is shown as one of the platform's views.
//
// A subclass's constructor makes or adopts a control, calls `attachControl`, and then gives the
// widget its graphics state. Handlers answer noErr for an event they took and eventNotHandledErr
// to pass it on. They may throw: `handleEvent` traces the error. The element is held while they
// run, but a script may have removed it by the time `callHandler` returns.
class MacOS_HIViewWidget : public CarbonEventWidget {
 public:
  ~MacOS_HIViewWidget() override;

  // Null unless the control's first widget is one of these.
  static MacOS_HIViewWidget* fromControl(ControlRef control);

  // What such a widget wants to hear.
  static std::span<const EventTypeSpec> getEventTypes();

  // ---- The control and its place (MacOS_HIViewWidget.cpp)

  // Null once the control is disposed.
  ControlRef getControl() const { return control_; }

  // Where the controls of children go, and where this widget's own goes.
  virtual HIViewRef getContentView() { return control_; }
  virtual HIViewRef getParentView();

  // Known before there is a control.
  WindowRef getWindow();
  bool isComposited() const { return composited_; }

  // Without compositing, frames are relative to the window and not to the parent.
  Rect nonCompositedFrameRect(const Rect& bounds);
  HIPoint getBoundsInSuperview();

  void attach(UIWidget& owner) override;
  void installEventHandlers() override;
  void removeEventHandlers() override;
  bool isValid() override;
  void invalidate() override;
  UIWidgetGState& getGState() override;
  void* getNativeHandle() override { return getContentView(); }

  using CarbonEventWidget::getInterface;
  WidgetInterface* getInterface(WidgetInterfaceId id) override;

  // ---- Properties (MacOS_HIViewWidgetProperties.cpp)

  Size getMinimumSize() override;
  Size getPreferredSize() override;
  Insets getInsets() override;
  Rect getWindowBounds() override;
  Rect getBounds() override;
  void setBounds(const Rect& bounds) override;

  bool canTakeFocus() override;
  bool hasFocus() override;
  void setFocus(bool focus) override;

  // Whatever its ancestors are, unlike `isActiveAndEnabled`.
  bool isEnabled() override;
  void setEnabled(bool enabled) override;
  bool isActiveAndEnabled() const;
  bool isVisible() override;
  void setVisible(bool visible) override;
  void show(bool visible) override { setVisible(visible); }

  String getTitle() override { return getText(); }
  void setTitle(const String& title) override { setText(title); }
  String getText() override;
  void setText(const String& text) override;
  void setJustify(const String& justify) override;
  String getHelpTip() override;
  void setHelpTip(const String& tip) override;
  bool getBoolValue() override;
  void setBoolValue(bool value) override;

  // ---- Drawing (MacOS_HIViewWidgetDrawing.cpp)

  // Marks the control for display; with `now` it is also drawn before this returns.
  void redraw(bool now = false);
  void setDrawingEnabled(bool enabled);
  MacOS_Graphics& getGraphics() { return graphics_; }

  // Null unless the widget is being drawn.
  MacOS_DrawingSession* getDrawingSession() const { return drawingSession_; }
  void setDrawingSession(MacOS_DrawingSession* session) { drawingSession_ = session; }

  // Paints the control's bounds. The widget's graphics must have begun.
  void fillBackground(const BrushSpec& spec);

  // ---- Events (MacOS_HIViewWidgetEvents.cpp, MacOS_HIViewWidgetMouse.cpp)

  void notify(const String& callback, const Array& args = {}) override;

  // A typed key. Tab moves the focus; other keys climb to the parent's widget.
  bool handleNavigationKey(UIEvent& event, const KeyState& key) override;

  // For action procs: lets script listeners follow the mouse while the platform tracks it.
  void simulateClick();

 protected:
  explicit MacOS_HIViewWidget(ElementBase& element);

  // A control that the widget owns is put into the parent's view. Views of ContainerControl's class
  // need no handler of their own.
  virtual void attachControl(ControlRef control, bool installHandler);

  // Takes a control of the host's as it is: the widget hears none of its events.
  void adoptControl(ControlRef control);

  // Lets go of the control: because the widget is being destroyed, or because the control is. The
  // destructor calls this one only, so a subclass that overrides it calls its own. Never throws.
  virtual void disposeControl(bool destroying);

  void installActionProc();

  // Events of other classes that the widget's handler is to hear too, now and whenever it is
  // installed again.
  void addEventTypes(std::span<const EventTypeSpec> types);

  template <class State = MacOS_HIViewWidgetGState, class Widget>
  State& createGState(Widget& widget) {
    gstate_ = std::make_unique<State>(widget);
    return static_cast<State&>(*gstate_);
  }

  // What `setJustify` keeps of the font's style; by default only the font.
  virtual void getFontStyle(ControlFontStyleRec& style) { style.flags = 0; }
  void setJustification(ControlFontStyleRec& style, const String& justify);

  OSStatus handleControlEvent(CarbonUIEvent& event) override;
  virtual OSStatus handleBoundsChanged(CarbonUIEvent& event);
  virtual OSStatus handleHit(CarbonUIEvent& event, ControlPartCode part);
  virtual OSStatus handleValueChanged(CarbonUIEvent&) { return eventNotHandledErr; }
  OSStatus handleTextInput(CarbonUIEvent& event) override;

  // Text of an input method; answers whether it was taken.
  virtual bool handleActiveInputArea(CarbonUIEvent&) { return false; }

  // Another control of the window was clicked while this one has the focus.
  virtual void focusLost() {}

  // Runs "onDraw" and `drawContent`. Not handled lets the control draw its standard look.
  virtual OSStatus handleDraw(CarbonUIEvent& event);
  virtual void drawContent(MacOS_DrawingSession&, bool /*active*/) {}
  bool callDrawHandler();

  OSStatus handleMouseEvent(CarbonUIEvent& event) override { return defaultMouseHandling(event); }
  OSStatus defaultMouseHandling(CarbonUIEvent& event);
  virtual OSStatus handleTrackingArea(CarbonUIEvent& event);

  // Tells the script, then `handleScrollWheel` unless a listener prevented it.
  OSStatus handleWheelEvent(CarbonUIEvent& event) override;
  // `delta` is positive towards the user.
  virtual OSStatus handleScrollWheel(CarbonUIEvent&, bool /*horizontal*/, int32_t /*delta*/) {
    return eventNotHandledErr;
  }

  // Keeps a mouse event that is being routed from the subviews, unless this is a container.
  virtual OSStatus handleInterceptClick(CarbonUIEvent& event);

  // Follows the mouse from a press to its release, calling the event's action proc. With
  // `fireClick` a release inside the control is a hit.
  void trackMouse(CarbonUIEvent& event, bool redrawing, bool fireClick);

  bool isMousePressed() const { return mousePressed_; }
  bool isMouseInside() const { return mouseInside_; }

 private:
  static OSStatus colorProc(ControlRef control, int16_t message, int16_t depth, bool isColor);
  static void actionProc(ControlRef control, ControlPartCode part);

  void installControlHandler();
  void removeControlHandler();
  std::optional<Size> getConstrainedMinimum() const;
  bool isKeyboardFocus();
  void takeFocus();

  OSStatus handleDrawEvent(CarbonUIEvent& event);
  OSStatus handleControlHitEvent(CarbonUIEvent& event);
  OSStatus handleSetFocusPart(CarbonUIEvent& event);
  OSStatus handleClick();
  void excludeChildrenFromClip(CGContextRef context, HIPoint origin);

  ControlRef control_ = nullptr;
  EventHandlerRef handler_ = nullptr;
  std::vector<EventTypeSpec> addedEventTypes_;
  HIViewTrackingAreaRef trackingArea_ = nullptr;
  bool composited_ = false;
  bool mousePressed_ = false;
  bool mouseInside_ = false;
  std::optional<bool> knownFocus_;
  std::unique_ptr<MacOS_HIViewWidgetGState> gstate_;
  MacOS_Graphics graphics_;
  MacOS_DrawingSession* drawingSession_ = nullptr;
};

// The WidgetCreator of a class that cannot wrap a native object.
template <class Widget>
std::unique_ptr<UIWidget> createUnwrappedWidget(ElementBase& element, void* nativeHandle) {
  if (nativeHandle) throw RuntimeError(kInternalError);
  return std::make_unique<Widget>(element);
}

}  // namespace Wexel
