#pragma once

#include <memory>

#include "ui/mac/containers/support/HostCallbacks.h"

namespace Wexel {

class ElementBase;
class UIWidget;
class WindowElement;

struct HostConfiguration {
  // Carried for the host; the toolkit gives them no meaning.
  int32_t hostValue = 0;
  int32_t secondHostValue = 0;

  // The ids that the toolkit may give to menus and commands: from the one after the first up to the
  // last, at least 2048 of each. Menus need them, so the default leaves scripts without.
  int16_t firstMenuID = 0;
  int16_t lastMenuID = 0;
  uint32_t firstCommandID = 0x4000;
  uint32_t lastCommandID = 0x5FFF;
};

// What most hosts give as `HostCallbacks::invokeScriptMethod`: calls the method in the engine that
// is running, and moves its error, if any, to `errors`. Without a running engine, kNoObject.
Code invokeInRunningEngine(void* userData, const Variant& object, const char* method,
                           const Array& args, Variant& result, Error* errors);

// The toolkit object of this platform, and the one class that a host makes itself. The SDK's
// start-up makes one unless the host has. Only one can be up at a time.
class OS_Wexel final : public WexelBase {
 public:
  // The dialog font of this platform, which windows have unless the host sets another.
  static constexpr const char* kDefaultDialogFont = "Lucida Grande:13";

  OS_Wexel(const HostConfiguration& configuration, const HostCallbacks& callbacks);

  // Brings the whole toolkit up, with the platform's dialog font. Meant to be called once.
  Code initialize(Error* errors);
  using WexelBase::initialize;
  Code terminate(Error* errors) override;
  bool isInitialized() const override { return initialized_; }

  const HostConfiguration& getHostConfiguration() const { return configuration_; }
  const HostCallbacks& getHostCallbacks() const { return callbacks_; }

  // Stores the second host value and answers it; 0 unless the toolkit is up.
  int32_t setHostValue(int32_t value);

  // Lets scripts make menus and reach the host's: the menu bar and the class "MenuElement" exist
  // from then on. Scripts find a host's menu or command by its path, such as "file/open", which the
  // host's lookup callbacks get behind one of these prefixes. Only the first call sets them.
  // kOutOfRange when the configuration has too few ids.
  Code setMenuIdPrefixes(const char* first, const char* second, const char* third,
                         Error* errors) override;

  // Shows the menus across the top of one of the host's windows, which must have been shown. No
  // other window has them, and a later call moves them.
  Code showMenuBar(WindowRef window, Error* errors = nullptr);

  // These make an element over a window or a view of the host's, which stays the host's. They
  // answer null for any failure. The host passes the events of those on to `handleCarbonEvent`.
  Ref<WindowElement> createWindowForNativeWindow(const char* typeWord, WindowRef window,
                                                 const String& name);
  Ref<ElementBase> createPanelInView(LiveObject* parent, HIViewRef view, const String& name);
  Ref<ElementBase> createGroupInView(LiveObject* parent, HIViewRef view, const String& name);

  // A "group" or a "panel" that fires "onResize" when the host resizes the view. Without a parent,
  // it goes under the proxy of the view's window.
  Ref<ElementBase> createElementInView(LiveObject* parent, const char* typeWord, void* view,
                                       const String& name) override;

  // Offers an event for a wrapped window or view to its widgets. Answers whether they handled it.
  bool handleCarbonEvent(EventHandlerCallRef call, EventRef event, void* target, OSStatus& status);

  // A widget with a new window of its own.
  std::unique_ptr<UIWidget> createWindowWidget(WindowElement& element);

 private:
  struct Services;

  ~OS_Wexel() override;

  Code start();
  void registerThemeValues();

  HostConfiguration configuration_;
  HostCallbacks callbacks_;
  std::unique_ptr<Services> services_;
  bool initialized_ = false;
};

}  // namespace Wexel
