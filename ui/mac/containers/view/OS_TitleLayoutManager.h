#pragma once

#include "platform/carbon/Events.h"
#include "ui/elements/layout/TitleLayoutManager.h"

namespace Wexel {

class MacOS_HIViewWidget;

// The title of a view's widget. Where the title has a view of its own, that is a label beside the
// widget's control, made for the first title, which shows and hides with the control.
//
// A widget lists this base after MacOS_HIViewWidget, and calls `attach` once it has its control.
class OS_TitleLayoutManager : public TitleLayoutManager {
 public:
  ~OS_TitleLayoutManager() override;

  void attach(MacOS_HIViewWidget& peer, uint32_t flags = 0);
  void setTitle(const String& title);
  void updateTitleAppearance() override;

 protected:
  using TitleLayoutManager::TitleLayoutManager;

 private:
  static OSStatus handleLabelEvent(EventHandlerCallRef call, EventRef event, void* manager);
  static OSStatus handleControlViewEvent(EventHandlerCallRef call, EventRef event, void* manager);

  void setTitleBounds(const Rect& bounds) override;
  void setControlBounds(const Rect& bounds) override;
  void createLabel();
  void placeView(HIViewRef view, const Rect& bounds);

  MacOS_HIViewWidget* peer_ = nullptr;
  HIViewRef controlView_ = nullptr;
  EventHandlerRef controlViewHandler_ = nullptr;
  ControlRef titleLabel_ = nullptr;
};

}  // namespace Wexel
