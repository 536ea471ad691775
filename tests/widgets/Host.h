// A host that starts a toolkit of its own, and has a window with a view to lend.
#pragma once

#include <gmock/gmock.h>

#include "platform/carbon/Controls.h"
#include "platform/carbon/Windows.h"
#include "platform/carbon/testing/Robot.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/InitTerm.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"
#include "ui/mac/root/OS_Wexel.h"

namespace Wexel {

// Reports success and leaves the result variable as it was.
inline Code invokeNothing(void*, const Variant&, const char*, const Array&, Variant&, Error*) {
  return kOk;
}

class Host : public testing::Test {
 protected:
  Host() {
    KtCore::InitTerm::init();
    KtScript::InitTerm::init();
    engine = KtScript::Engine::createEngine();
  }

  ~Host() override {
    // The toolkit ends first, while the window and the script engine it works with still exist.
    // The two libraries are then left in the reverse of the order in which the constructor entered
    // them.
    if (toolkit) ignoreCode(toolkit->terminate(nullptr), "a test may have ended it already");
    DisposeWindow(window);
    engine->shutdown();
    KtScript::InitTerm::exit();
    KtCore::InitTerm::exit();
  }

  void start(HostCallbacks callbacks = {}, const HostConfiguration& configuration = {}) {
    // Overwrites whatever the caller set, so that a callback can cast its host pointer back to the
    // fixture.
    callbacks.userData = this;
    callbacks.invokeScriptMethod = invokeNothing;
    toolkit = makeRef<OS_Wexel>(configuration, callbacks);
    ASSERT_EQ(toolkit->initialize(nullptr), kOk);
    EXPECT_EQ(KtCore::kOk, toolkit->setApplicationFont("dialog", "Lucida Grande:13", nullptr));
  }

  // A window of the host's with one view, whose events the host passes on.
  HIViewRef openWindow(WindowAttributes attributes) {
    // A QDRect lists top, left, bottom, right. The content is thus 300 wide and 200 high, and the
    // view is 200 by 100 with its corner at x 30, y 20.
    const QDRect content{100, 100, 300, 400};
    const QDRect frame{20, 30, 120, 230};
    CreateNewWindow(kDocumentWindowClass, attributes, &content, &window);
    CreateUserPaneControl(window, &frame, kControlSupportsEmbedding, &view);
    // The lambda captures nothing, as it must to serve as a C callback; the fixture arrives as
    // user data instead.
    const auto passOn = [](EventHandlerCallRef call, EventRef event, void* host) {
      OSStatus status = eventNotHandledErr;
      auto& self = *static_cast<Host*>(host);
      // Toolkit and view are looked up when the event arrives, so start has to run before this
      // view gets events.
      self.toolkit->handleCarbonEvent(call, event, self.view, status);
      return status;
    };
    InstallEventHandler(GetControlEventTarget(view), passOn, MacOS_HIViewWidget::getEventTypes(),
                        this, nullptr);
    ShowWindow(window);
    return view;
  }

  void define(const char* name, const Variant& value) {
    EXPECT_EQ(KtCore::kOk, engine->getGlobalObject().putByName(name, value));
  }

  // The result comes back as text whatever its type, so callers compare with "true" or "25".
  String run(const char* script) {
    Variant result;
    EXPECT_TRUE(engine->evaluate(script, &result)) << engine->getError().getFullText();
    return result.getString();
  }

  Ref<KtScript::Engine> engine;
  Ref<OS_Wexel> toolkit;
  WindowRef window = nullptr;
  HIViewRef view = nullptr;
  std::vector<int32_t> heard;
};

}  // namespace Wexel
