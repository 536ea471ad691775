// Showing a window, and the loops that it runs.

#include "platform/carbon/Views.h"
#include "platform/ktcore/Dialogs.h"
#include "platform/ktcore/ScopeGuard.h"
#include "ui/core/WexelBase.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/window/MacOS_WindowWidget.h"
#include "ui/mac/containers/window/WindowStack.h"

namespace Wexel {
namespace {

// Tells the host, both of the ways it can listen, that the application is modal for a scope.
class AppModalScope {
 public:
  AppModalScope() = default;

 private:
  struct Count {
    Count() { change(1); }
    ~Count() { change(-1); }
    Count(const Count&) = delete;

    static void change(int32_t delta) {
      if (WexelBase* toolkit = WexelBase::get()) toolkit->changeModalCount(delta);
    }
  };

  Count count_;
  KtCore::DialogModality modality_;
};

}  // namespace

void MacOS_WindowWidget::show(bool visible) {
  if (!visible) {
    WindowStack::removeFromStack(window_);
    HideWindow(window_);
  } else if (element_.isDialog()) {
    runModal();
  } else {
    bringOnScreen();
  }
}

void MacOS_WindowWidget::invalidate() {
  UIWidget::invalidate();
  if (!ownsNativeHandle()) return;
  QuitAppModalLoopForWindow(window_);
  show(false);
}

void MacOS_WindowWidget::bringOnScreen() {
  closing_ = false;
  ShowWindow(window_);
  boundsEventsSuppressed_ = false;
  WindowStack::bringToFront(window_);
}

int32_t MacOS_WindowWidget::runModal() {
  if (std::exchange(runCancelled_, false)) return 0;
  ++modalDepth_;
  const KtCore::ScopeGuard lower([this] { --modalDepth_; });
  const AppModalScope modal;
  bringOnScreen();
  element_.refreshProperty(PropertyID::kVisible);

  // "onActivate" may have closed the dialog already.
  if (isVisible()) checkOSStatus(RunAppModalLoopForWindow(window_));
  element_.refreshProperty(PropertyID::kVisible);
  return 0;
}

void MacOS_WindowWidget::endModal(int32_t result) {
  element_.setModalResult(result);
  if (modalDepth_ > 0) {
    checkOSStatus(QuitAppModalLoopForWindow(window_));
  } else {
    runCancelled_ = true;
  }
  show(false);
}

void MacOS_WindowWidget::update() {
  const Ref<ElementBase> held(&element_);
  const AppModalScope modal;
  const WindowRef window = window_;
  const bool outermost = ++modalDepth_ == 1;

  // A handler may show this dialog, which ends the widget together with its window.
  const KtCore::ScopeGuard restore([&] {
    if (outermost) EndAppModalStateForWindow(window);
    if (IsValidWindowPtr(window)) --modalDepth_;
  });
  if (outermost) checkOSStatus(BeginAppModalStateForWindow(window));

  OwnedEvent event;
  for (size_t waiting = GetNumEventsInQueue();
       waiting > 0 && ReceiveNextEvent(kEventDurationNoWait, event) == noErr; --waiting)
    checkSendStatus(SendEventToEventTarget(event.get(), GetEventDispatcherTarget()));

  HIViewRender(HIViewGetRoot(window));
}

}  // namespace Wexel
