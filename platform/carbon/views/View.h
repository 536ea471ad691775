#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/carbon/Controls.h"
#include "platform/carbon/Views.h"
#include "platform/carbon/core/Event.h"
#include "platform/carbon/core/Target.h"

class QPainter;
class QStyleOption;

namespace carbon {

struct TrackingArea {
  TrackingArea(View& owner, HIViewTrackingAreaID areaID);
  ~TrackingArea();

  View* view;  // Null once disposed.
  HIViewTrackingAreaID id;
  std::optional<QRectF> shape;  // In local coordinates; none follows the view.
};

// A press of the primary button, in the local coordinates of the view that it landed on.
struct MousePress {
  QPointF position;
  uint32_t modifiers;
  uint32_t clickCount;
};

struct KeyStroke {
  uint32_t keyCode;  // kVK_...
  uint32_t modifiers;
  QString text;  // What the key types; a control character for Return, Tab, arrows and the like.
};

// A node of a window's view tree, and the base of every control. By itself it is a transparent pane
// that ignores input; a control overrides the hooks below, which are the standard behaviour beneath
// the installed handlers. "Local" coordinates start at the view's top left corner.
//
// Make one with `createControl`. A hook may be running when its view is disposed: the object stays
// until the hook returns, but `isAlive()` turns false and `window()` null.
class View : public Target {
 public:
  View() = default;
  ~View() override;

  View* asView() final { return this; }

  void dispose();

  // The tree.
  View* parent() const { return parent_; }
  Window* window() const { return window_; }
  const std::vector<View*>& children() const { return children_; }  // Back to front.
  bool contains(const View& other) const;
  void addChild(View& child);
  void becomeRootOf(Window& window);

  // Geometry. Frames and bounds are as Views.h says.
  const QRectF& frame() const { return frame_; }
  void setFrame(const QRectF& frame);
  QRectF bounds() const;
  QRect localRect() const { return {QPoint(), frame_.size().toSize()}; }
  QPointF originInWindow() const;
  QPointF localFromGlobal(QPointF point) const;
  QPointF globalFromLocal(QPointF point) const;

  // The part of the window that the view covers, as far as its superviews let it show.
  QRect visibleRectInWindow() const;

  // The deepest visible view at a point in window coordinates, from this one down.
  View* viewAt(QPointF pointInWindow);

  // See HIViewGetViewForMouseEvent.
  View* viewForMouseEvent(Event& mouse);

  // "Is" takes the superviews into account, "self" does not.
  bool isVisible() const;
  bool isSelfVisible() const { return visible_; }
  void setVisible(bool visible);
  bool isEnabled() const;
  bool isSelfEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool hasFocus() const;

  int32_t value() const { return value_; }
  int32_t minimum() const { return minimum_; }
  int32_t maximum() const { return maximum_; }
  void setValue(int32_t value);
  void setRange(int32_t minimum, int32_t maximum);

  const QString& title() const { return title_; }
  void setTitle(const QString& title);
  const ControlFontStyleRec& fontStyle() const { return fontStyle_; }
  void setFontStyle(const ControlFontStyleRec& style);

  // Marks the view, or a local part of it, for display.
  void invalidate() { invalidate(localRect()); }
  void invalidate(const QRect& part);
  bool needsDisplay() const { return needsDisplay_; }
  void setDrawingEnabled(bool enabled);

  // Sends kEventControlDraw to the view and its subviews, within `dirty`. That, and the painter,
  // are in window coordinates.
  void draw(QPainter& painter, const QRect& dirty);

  // The place of the mouse in local coordinates while it is over this very view.
  const std::optional<QPointF>& hoverPosition() const { return hover_; }
  void setHoverPosition(std::optional<QPointF> position);

  // Offers a turn of the wheel to this view and then to its superviews.
  bool scroll(EventMouseWheelAxis axis, int32_t delta);

  // A control event with this view as its direct object.
  OwnedEvent makeEvent(uint32_t kind);

  // Sends kEventControlHit, which climbs to the window.
  void sendHit(ControlPartCode part);

  // Settings that the view only keeps.
  HIViewID id;
  HIViewFeatures features = 0;
  ControlActionUPP action = nullptr;
  ControlColorUPP colorProc = nullptr;
  std::optional<QString> helpText;
  std::vector<std::shared_ptr<TrackingArea>> trackingAreas;

  // Hooks for the calls of the same names.
  virtual OSStatus setData(ControlPartCode part, OSType tag, size_t size, const void* data);
  virtual OSStatus getData(ControlPartCode part, OSType tag, size_t bufferSize, void* buffer,
                           size_t* actualSize);
  virtual std::optional<QSize> bestSize() const { return std::nullopt; }
  virtual std::optional<QSize> minimumSize() const { return std::nullopt; }
  virtual int baseline() const { return 0; }

  // The part that gets the keyboard focus; kControlFocusNoPart refuses it.
  virtual ControlPartCode focusPart() const { return kControlButtonPart; }

  // A view that takes text answers the input method's questions, with rectangles in local
  // coordinates. It then gets kEventTextInputUpdateActiveInputArea, whose
  // kEventParamTextInputSendFixLen is the text's size in bytes once it is confirmed, else 0.
  virtual bool takesTextInput() const { return false; }
  virtual QVariant inputMethodQuery(Qt::InputMethodQuery) const { return {}; }

 protected:
  // Draws the standard look in local coordinates, clipped to the view.
  virtual void paint(QPainter&) {}

  // The part that a press there would track; kControlNoPart leaves the press alone.
  virtual ControlPartCode hitTest(QPointF) const { return kControlNoPart; }
  virtual bool takesFocusOnClick() const { return false; }

  // Follows a press on `part` to its release and answers the part that was hit, or kControlNoPart.
  // By default like a button: the part shows as pressed, and the action is called, while the mouse
  // is over it, and it is hit when released there.
  virtual ControlPartCode track(ControlPartCode part, const MousePress& press);

  // Runs between tracking and kEventControlHit: the place to toggle a value.
  virtual void partClicked(ControlPartCode) {}

  // These answer whether they used the input. Keys and the wheel go on to the superviews if not.
  virtual bool keyTyped(const KeyStroke&) { return false; }
  virtual bool wheelMoved(EventMouseWheelAxis, int32_t /*delta*/) { return false; }

  virtual void focusChanged(bool /*focused*/) {}
  virtual void hoverChanged() {}
  virtual void resized() {}
  virtual void rangeChanged() {}

  // Runs after kEventControlDispose, while the view is still alive and in its window.
  virtual void disposing() {}

  // Calls the hooks above; override it for other events, and pass on what is left.
  OSStatus handleStandardEvent(Event& event) override;

  // For `track`: calls `moved` with each new local position until the button is released or the
  // view disposed, and answers the last position.
  QPointF followMouse(const std::function<void(QPointF)>& moved);
  void callAction(ControlPartCode part);
  ControlPartCode pressedPart() const { return pressedPart_; }
  void setPressedPart(ControlPartCode part);

  // What a completed click does, for keys that stand in for one.
  void click(ControlPartCode part);

  // For `paint`: the rectangle, and the enabled, focus, hover and pressed states.
  void initStyleOption(QStyleOption& option) const;

  // For `paint`: the colour that the font style or the colour proc gives text, if they do.
  std::optional<QColor> customTextColor();

 private:
  struct Place {
    QPointF origin;  // of the view's local coordinates
    QRect visible;
  };

  // Set while kEventControlDraw is being sent.
  struct Drawing {
    QPainter* painter = nullptr;
    QTransform local;
    QRect area;            // In window coordinates.
    bool painted = false;  // Whether the standard look has been painted yet.
  };

  Target* parentTarget() const override;
  bool isComposited() const;
  Place placeInWindow() const;
  std::vector<std::shared_ptr<View>> keptChildren();
  void sendDraw(QPainter& painter, const QRect& area, QPointF origin);
  void detach();
  void setWindow(Window* window);
  void shiftDescendants(QPointF offset);
  OSStatus handleStandardControlEvent(Event& event);
  OSStatus handleDraw();
  OSStatus handleClick(Event& event);
  OSStatus handleSetFocusPart(Event& event);

  View* parent_ = nullptr;
  Window* window_ = nullptr;
  std::vector<View*> children_;
  QRectF frame_;
  bool visible_ = true;
  bool enabled_ = true;
  bool drawingEnabled_ = true;
  bool needsDisplay_ = false;
  bool disposing_ = false;
  mutable bool showsHover_ = false;  // Found out when the view first asks for a style option.
  Drawing drawing_;
  int32_t value_ = 0;
  int32_t minimum_ = 0;
  int32_t maximum_ = 0;
  ControlPartCode pressedPart_ = kControlNoPart;
  std::optional<QPointF> hover_;
  QString title_;
  ControlFontStyleRec fontStyle_;
};

// Gives a new view its frame, and puts it into the window's content if there is a window.
void placeControl(View& view, WindowRef window, const QDRect* bounds);

// The body of a Create...Control call. `window` and `bounds` may be null.
template <class T, class... Arguments>
T* createControl(WindowRef window, const QDRect* bounds, Arguments&&... arguments) {
  T* control = Target::create<T>(std::forward<Arguments>(arguments)...);
  placeControl(*control, window, bounds);
  return control;
}

}  // namespace carbon
