#pragma once

#include <memory>

#include "platform/carbon/Windows.h"
#include "ui/core/widget/UIWidgetWindowInterface.h"
#include "ui/core/window/WindowElement.h"
#include "ui/events/KeyState.h"
#include "ui/mac/containers/events/CarbonEventWidget.h"
#include "ui/mac/containers/window/MacOS_WindowGState.h"

namespace Wexel {

class WindowContent;

// The widget of a dialog, palette or plain window, or of a window that the host lends.
class MacOS_WindowWidget final : public CarbonEventWidget, public UIWidgetWindowInterface {
 public:
  // The handle is null for a new window, or else a window or a view of the host's, which stays the
  // host's. Throws kBadArgument for a window that already has a widget.
  static std::unique_ptr<UIWidget> create(ElementBase& element, void* nativeHandle);

  MacOS_WindowWidget(WindowElement& element, void* nativeHandle);
  ~MacOS_WindowWidget() override;

  // ---- The window and its properties (MacOS_WindowWidget.cpp)

  // Both are null once the window is gone.
  WindowRef getWindowRef() const { return window_; }
  HIViewRef getContentView() const;
  void redraw();

  void attach(UIWidget& owner) override;
  void installEventHandlers() override;
  void removeEventHandlers() override;
  bool isValid() override { return window_ && UIWidget::isValid(); }
  UIWidgetGState& getGState() override;
  void* getNativeHandle() override { return window_; }

  using CarbonEventWidget::getInterface;
  WidgetInterface* getInterface(WidgetInterfaceId id) override;

  Size getPreferredSize() override;
  Rect getWindowBounds() override;
  Rect getBounds() override { return getRegionBounds(kWindowContentRgn); }
  void setBounds(const Rect& bounds) override { setRegionBounds(kWindowContentRgn, bounds); }
  Position getLocation() override;
  void setLocation(Position location) override;
  Size getSize() override;
  void setSize(Size size) override;
  Rect getFrameBounds() override { return getRegionBounds(kWindowStructureRgn); }
  void setFrameBounds(const Rect& bounds) override { setRegionBounds(kWindowStructureRgn, bounds); }
  Position getFrameLocation() override;
  void setFrameLocation(Position location) override;

  bool hasFocus() override;
  void setFocus(bool focus) override;
  bool isEnabled() override { return enabled_; }
  void setEnabled(bool enabled) override;
  bool isVisible() override { return IsWindowVisible(window_); }
  void setVisible(bool visible) override { show(visible); }
  bool isMaximized() override { return zoomed_ && !IsWindowCollapsed(window_); }
  void setMaximized(bool maximized) override;
  bool isMinimized() override { return IsWindowCollapsable(window_) && IsWindowCollapsed(window_); }
  void setMinimized(bool minimized) override;
  double getOpacity() override;
  void setOpacity(double opacity) override;

  String getTitle() override;
  void setTitle(const String& title) override;
  String getText() override { return getTitle(); }
  void setText(const String& text) override { setTitle(text); }
  String getJustify() override { return {}; }
  void setJustify(const String&) override {}
  String getHelpTip() override;
  void setHelpTip(const String& tip) override;

  // A button that was removed counts as none.
  UIWidget* getDefaultButton() override;
  void setDefaultButton(UIWidget* button) override;
  UIWidget* getCancelButton() override;
  void setCancelButton(UIWidget* button) override;

  // ---- Showing and modal loops (MacOS_WindowWidgetModal.cpp)

  void show(bool visible) override;

  // Takes a window of its own off the screen, and ends its modal run.
  void invalidate() override;
  int32_t runModal() override;

  // Before the modal run has begun, this cancels it.
  void endModal(int32_t result) override;

  // Serves the events that wait now, but not those that come of them.
  void update() override;

  // ---- Events (MacOS_WindowWidgetEvents.cpp)

  // Asks "onClose" first.
  void close() override;
  void notify(const String& callback, const Array& args = {}) override;

  // The last stop of a typed key: "closeOnKey", a dialog's Return and Escape, Tab while no control
  // has the focus, and Alt with a mnemonic.
  bool handleNavigationKey(UIEvent& event, const KeyState& key) override;

  // For a draw event of the root view.
  OSStatus handleDraw(CarbonUIEvent& event);

 private:
  static std::span<const EventTypeSpec> getEventTypes();
  static OSStatus windowDisposed(EventHandlerCallRef call, EventRef event, void* widget);

  void attachWindow(WindowRef window, HIViewRef contentView);
  void detachWindow(bool dispose);
  void installWindowHandler();
  Rect getRegionBounds(WindowRegionCode region) const;
  void setRegionBounds(WindowRegionCode region, const Rect& bounds);
  void bringOnScreen();

  OSStatus handleWindowEvent(CarbonUIEvent& event) override;
  OSStatus handleActivation(CarbonUIEvent& event, bool active);
  void handleBoundsChange(CarbonUIEvent& event);
  OSStatus handleClose();
  // A window knows the control and mouse events that reach it as a control's hit and a click.
  OSStatus handleControlEvent(CarbonUIEvent& event) override { return handleControlHit(event); }
  OSStatus handleMouseEvent(CarbonUIEvent& event) override { return handleMouseDown(event); }
  OSStatus handleControlHit(CarbonUIEvent& event);
  OSStatus handleTextInput(CarbonUIEvent& event) override;
  OSStatus handleMouseDown(CarbonUIEvent& event);
  bool handleDialogKey(const KeyState& key);
  OwnedEvent makeWindowEvent(uint32_t kind) const;
  void sendBoundsChanged(uint32_t changes);

  WindowElement& element_;
  WindowRef window_ = nullptr;
  EventHandlerRef windowHandler_ = nullptr;
  EventHandlerRef disposeHandler_ = nullptr;
  std::unique_ptr<WindowContent> content_;
  std::unique_ptr<MacOS_WindowGState> gstate_;
  Position frameInset_;  // From the content's corner to the structure's, so not above zero.
  KeyState closeOnKey_;
  int32_t modalDepth_ = 0;
  bool runCancelled_ = false;  // The next modal run was ended before it began.
  bool closing_ = false;
  bool enabled_ = true;
  bool zoomed_ = false;
  bool boundsEventsSuppressed_ = false;  // Until a new window is first shown.
};

}  // namespace Wexel
