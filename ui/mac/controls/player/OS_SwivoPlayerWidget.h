#pragma once

#include "platform/corefoundation/CFString.h"
#include "ui/core/widget/UIWidgetSwivoPlayerInterface.h"
#include "ui/mac/controls/TitledWidget.h"

namespace Wexel {

// The widget of a media player: a view of the host's player class, with a title beside it.
//
// The view and the suite of entries that drive it come from the host's widget library; without
// one, the widget cannot be made (kElementTypeNotSupported). A call from the movie fires the
// element's event of the called function's name, and the handler's result goes back as XML.
class OS_SwivoPlayerWidget final : public TitledWidget, public UIWidgetSwivoPlayerInterface {
 public:
  explicit OS_SwivoPlayerWidget(ElementBase& element);

  using TitledWidget::getInterface;
  WidgetInterface* getInterface(WidgetInterfaceId id) override;

  // The size the movie asked for, once it has asked for both sides; else the view's own.
  Size getPreferredSize() override;
  Rect getBounds() override { return title().getBounds(); }
  void setBounds(const Rect& bounds) override { title().setBounds(bounds); }

  bool handleEvent(UIEvent& event, OSStatus& status) override;

  // Tab and Shift-Tab go to the view first, when the element asked for that.
  bool handleNavigationKey(UIEvent& event, const KeyState& key) override;

  void load(const String& path) override;
  void play(bool) override {}
  void stop() override {}
  String invoke(const String& request) override;

  // A call from the movie: null when nothing is to go back. Never throws.
  CFStringRef handlePlayerCall(CFStringRef request);

 private:
  static CFStringRef playerCallCallback(HIViewRef player, CFStringRef request, void* widget);

  void createView(bool advancedFeatures, bool eventMode);
  String callScript(const String& request);
  OSStatus handlePlayerEvent(CarbonUIEvent& event);

  uint32_t preferredWidth_ = 0;
  uint32_t preferredHeight_ = 0;
  bool letPlayerHandleTabs_ = false;
};

}  // namespace Wexel
