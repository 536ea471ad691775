#include "ui/mac/containers/view/OS_TitleLayoutManager.h"

#include "ui/core/Text.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/containers/view/MacOS_DrawingSession.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {
namespace {

constexpr EventTypeSpec kLabelEvents[] = {{kEventClassControl, kEventControlDraw},
                                          {kEventClassControl, kEventControlDispose}};
constexpr EventTypeSpec kControlViewEvents[] = {
    {kEventClassControl, kEventControlVisibilityChanged},
    {kEventClassControl, kEventControlDispose}};

}  // namespace

OS_TitleLayoutManager::~OS_TitleLayoutManager() {
  RemoveEventHandler(controlViewHandler_);
  DisposeControl(titleLabel_);
}

void OS_TitleLayoutManager::attach(MacOS_HIViewWidget& peer, uint32_t flags) {
  TitleLayoutManager::attach(peer, flags);
  peer_ = &peer;
  controlView_ = static_cast<HIViewRef>(peer.getNativeHandle());
  checkOSStatus(InstallEventHandler(GetControlEventTarget(controlView_), handleControlViewEvent,
                                    kControlViewEvents, this, &controlViewHandler_));
}

void OS_TitleLayoutManager::setTitle(const String& title) {
  const String plain = stripMnemonics(title);
  if (getTitleMode() == Mode::kOwnView) {
    if (!titleLabel_) createLabel();
    checkOSStatus(SetControlTitleWithCFString(titleLabel_, CFStringHolder(plain).get()));
  }
  TitleLayoutManager::setTitle(plain);
  updateTitleAppearance();
}

// A plain pane will do, since `drawTitle` does all the drawing.
void OS_TitleLayoutManager::createLabel() {
  checkOSStatus(CreateUserPaneControl(nullptr, nullptr, 0, &titleLabel_));
  checkOSStatus(InstallEventHandler(GetControlEventTarget(titleLabel_), handleLabelEvent,
                                    kLabelEvents, this, nullptr));
  checkOSStatus(HIViewAddSubview(peer_->getParentView(), titleLabel_));
  checkOSStatus(HIViewSetVisible(titleLabel_, HIViewIsLatentlyVisible(controlView_)));
}

void OS_TitleLayoutManager::updateTitleAppearance() {
  MacOS_markForDisplay(getTitleMode() == Mode::kOwnView ? titleLabel_ : controlView_);
}

void OS_TitleLayoutManager::setTitleBounds(const Rect& bounds) { placeView(titleLabel_, bounds); }

void OS_TitleLayoutManager::setControlBounds(const Rect& bounds) {
  placeView(controlView_, bounds);
}

void OS_TitleLayoutManager::placeView(HIViewRef view, const Rect& bounds) {
  if (!view) return;
  const HIRect frame = MacOS_toHIRect(peer_->nonCompositedFrameRect(bounds));
  checkOSStatus(HIViewSetFrame(view, &frame));
}

OSStatus OS_TitleLayoutManager::handleLabelEvent(EventHandlerCallRef call, EventRef event,
                                                 void* manager) {
  auto& self = *static_cast<OS_TitleLayoutManager*>(manager);
  if (GetEventKind(event) == kEventControlDispose) {
    self.titleLabel_ = nullptr;
    return eventNotHandledErr;
  }
  return handleEventFor(self.peer_->getElement(), [&] {
    const CarbonUIEvent wrapped(call, event, self.titleLabel_, true);
    const MacOS_DrawingSession::Holder session(*self.peer_, &wrapped);
    self.drawTitle(0, 0, self.peer_->isActiveAndEnabled());
    return noErr;
  });
}

OSStatus OS_TitleLayoutManager::handleControlViewEvent(EventHandlerCallRef, EventRef event,
                                                       void* manager) {
  auto& self = *static_cast<OS_TitleLayoutManager*>(manager);
  if (GetEventKind(event) == kEventControlDispose) {
    self.controlView_ = nullptr;
    self.controlViewHandler_ = nullptr;
  }
  HIViewSetVisible(self.titleLabel_, HIViewIsLatentlyVisible(self.controlView_));
  return eventNotHandledErr;
}

}  // namespace Wexel
