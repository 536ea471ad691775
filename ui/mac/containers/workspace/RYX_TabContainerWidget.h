#pragma once

#include <memory>
#include <span>

#include "platform/carbon/Views.h"
#include "ui/core/environment/UIWorkspace.h"
#include "ui/core/widget/UIWidgetTabInterface.h"
#include "ui/events/KeyState.h"
#include "ui/mac/containers/events/CarbonEventWidget.h"
#include "ui/mac/containers/workspace/RYX_Suite.h"

namespace Wexel {

class RYX_TabContainerGState;

// The widget over a view of the host's widget library: a workspace tab or document. The library
// makes, places and sizes the view; the widget asks it about geometry, visibility and activation,
// and turns the view's events into the script's. A subclass makes the view, calls `attachView`,
// and then gives the widget its graphics state.
//
// Every call of the library holds it for that call alone. Failures throw RuntimeError.
//
// The library's own handlers of the view come after the widget's: an event that the widget does
// not take goes on to them at once (`passOn`), and the widget answers with their status.
class RYX_TabContainerWidget : public CarbonEventWidget, public UIWidgetTabInterface {
 public:
  ~RYX_TabContainerWidget() override;

  // Null before the view is made and after it went.
  HIViewRef getView() const { return view_; }

  void attach(UIWidget& owner) override;
  bool isValid() override { return view_ != nullptr; }
  UIWidgetGState& getGState() override;
  void* getNativeHandle() override { return view_; }
  using CarbonEventWidget::getInterface;
  WidgetInterface* getInterface(WidgetInterfaceId id) override;

  Size getPreferredSize() override { return {}; }
  bool hasFocus() override;
  void setFocus(bool focus) override;
  Rect getBounds() override;
  void setBounds(const Rect& bounds) override;
  bool isEnabled() override;
  void setEnabled(bool enabled) override;

  // Only a view in a floating window has a location of its own; elsewhere it is 0, 0.
  Position getLocation() override;
  void setLocation(Position location) override;

  String getTitle() override { return getText(); }
  void setTitle(const String& title) override { setText(title); }
  bool isVisible() override;
  void setVisible(bool visible) override { show(visible); }
  void show(bool visible) override;

  // Only for an event that came through a handler; answers whether it did.
  bool callNextHandler(UIEvent& event, OSStatus& status) override;

  // The shortcut of "closeOnKey" closes the tab, Tab and Shift+Tab move the focus inside it.
  bool handleNavigationKey(UIEvent& event, const KeyState& key) override;

  void close() override { requestClose(); }
  void setMenu(ElementBase*) override { throw RuntimeError(kNotSupported); }
  bool isMinimized() override { throw RuntimeError(kNotSupported); }
  void setMinimized(bool) override { throw RuntimeError(kNotSupported); }

  // The tab group that holds the view, and the window that holds the group while that floats.
  RYX_Object getGroup();
  RYX_Object getFloatingWindow();

  // Of the element's window; null when it has none.
  UIWorkspace* getWorkspace();
  UIWidget* getWindowWidget();

  void setNeedsDisplay();
  bool isGroupClosed();
  bool isHiddenInChain();
  bool isActiveAndEnabled();

 protected:
  explicit RYX_TabContainerWidget(ElementBase& element);

  // Where the element goes, as its workspace tells for its name and "locator"; both 0 for an
  // unnamed element. A named one needs a workspace.
  UIWorkspace::Placement queryPlacement();

  // Reads the creation property "closeOnKey".
  void readCloseKey();

  // Registers the view for its events; `types` are the subclass's, added to the common ones.
  virtual void attachView(HIViewRef view);
  void addEventTypes(std::span<const EventTypeSpec> types);

  // Lets go of the view. Only a final disposal asks the library to dispose the view, and only one
  // that the widget owns.
  virtual void disposeView(bool final);

  virtual void requestClose() { notify("onClose"); }
  virtual void visibilityShown() {}

  OSStatus handleControlEvent(CarbonUIEvent& event) override;
  OSStatus handleMouseEvent(CarbonUIEvent& event) override;
  // A subclass takes its own class of the library's events, and leaves the rest to this one.
  OSStatus handleOtherEvent(CarbonUIEvent& event) override;

  // Runs the handlers after the widget's and answers for the event with their status.
  OSStatus passOn(CarbonUIEvent& event);

  // The library made this tab the active one of its group: the tabs that were active hear
  // "onDeactivate", then this one "onActivate", whether a user or a script asked for it.
  void handleActivated();

  void notifyMove(bool done);
  void notifyResize(bool done);
  bool moveFocusIn(bool focus);

  // Asks "onClose"; only a handler that answers false keeps the tab. A tab that may close reads
  // hidden from then on, and stops being the active one of its group, with "onDeactivate", before
  // its library makes another one active.
  bool confirmClose();

  bool handleCloseKey(const KeyState& key);
  bool handleTabKey(const KeyState& key);

  void setGState(std::unique_ptr<RYX_TabContainerGState> gstate);

  // The size in "minimumSize" or "maximumSize", with a 0 taken as 1 where asked.
  RYX_Size readElementSize(int32_t id, bool raiseZeros);

 private:
  void reshapeTrackingArea();

  HIViewRef view_ = nullptr;
  KeyState closeOnKey_;
  std::unique_ptr<RYX_TabContainerGState> gstate_;
  EventHandlerRef handler_ = nullptr;
  HIViewTrackingAreaRef trackingArea_ = nullptr;
  bool activationAsked_ = false;  // a script made the tab active, and the library has yet to say so
};

// A size for the library, where a 0 would mean nothing: 0 becomes 1.
RYX_Size RYX_toLibrarySize(double width, double height);

}  // namespace Wexel
