/*
 * Brings the toolkit up and down for a host, and wraps the host's windows and views in elements.
 * initialize runs start, which sets up the text engine, the services, the base class, the factory
 * and the theme values in that order; terminate ends the base first and then drops the services.
 * Several entry points test initialized_ and refuse while it is false. Work that can throw runs
 * inside runForHost, catchErrors or nullOnFailure, so that the host gets a code or a null element.
 * The three methods that wrap a view share attachHostViewElement.
 */
#include "ui/mac/root/OS_Wexel.h"

#include "platform/carbon/Fonts.h"
#include "platform/carbon/Menus.h"
#include "platform/ktscript/Engine.h"
#include "ui/core/window/ProxyWindowElement.h"
#include "ui/elements/StandardElementServices.h"
#include "ui/elements/menus/MenuElement.h"
#include "ui/events/MouseState.h"
#include "ui/mac/containers/events/MacOS_WidgetRegistry.h"
#include "ui/mac/containers/menus/MacOS_MenuWidget.h"
#include "ui/mac/containers/panels/MacOS_PanelWidget.h"
#include "ui/mac/containers/panels/OS_GroupWidget.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/view/ContainerControl.h"
#include "ui/mac/containers/window/MacOS_WindowWidget.h"
#include "ui/mac/root/OS_WexelFactory.h"
#include "ui/mac/root/StandardDialogs.h"

namespace Wexel {
namespace {

// For `what` and `strings`.
[[gnu::used]] constexpr char kBuildInformation[] = "@(#)Wexel_OS 4.0.38";

// Hosts know a failure to start the text engine by this place.
constexpr char kStartLocation[] = "start";
constexpr int32_t kStartLine = 239;

constexpr const char* kDialogFont = "dialog";

struct ThemeValue {
  const char* type;
  const char* name;
  int32_t id;
};

// Type and name together tell the entries apart: "selection" is there twice, once as a brush and
// once as a pen, each with its own theme id.
constexpr ThemeValue kThemeValues[] = {
    {"brush", "Window.dialog.background", kThemeBrushMovableModalBackground},
    {"brush", "Window.palette.background", kThemeBrushUtilityWindowBackgroundActive},
    {"brush", "Window.window.background", kThemeBrushModelessDialogBackgroundActive},
    {"brush", "background", kThemeBrushMovableModalBackground},
    {"brush", "3Dhighlight", kThemeBrushBevelActiveLight},
    {"brush", "3Dshadow", kThemeBrushBevelActiveDark},
    {"brush", "selection", kThemeBrushPrimaryHighlightColor},
    {"pen", "Window.dialog.foreground", kThemeTextColorDialogActive},
    {"pen", "Window.palette.foreground", kThemeTextColorModelessDialogActive},
    {"pen", "Window.window.foreground", kThemeTextColorModelessDialogActive},
    {"pen", "foreground", kThemeTextColorMenuItemActive},
    {"pen", "foreground.inactive", kThemeTextColorMenuItemDisabled},
    {"pen", "selection", kThemeTextColorMenuItemSelected},
};

// Nothing is thrown at the host.
template <class Make>
auto nullOnFailure(Make&& make) -> decltype(make()) {
  try {
    return make();
  } catch (...) {
    return nullptr;
  }
}

void adoptHostWidget(ElementBase& element, std::unique_ptr<UIWidget> widget, const String& name) {
  element.setWidget(std::move(widget));
  element.setStoredValue(PropertyID::kName, name);
  element.markUnsetProperties();
}

Ref<ElementBase> attachHostViewElement(ElementBase* parent, const String& typeWord, HIViewRef view,
                                       const String& name) {
  // These checks come before the parent is touched. The throw reaches the host as null, since the
  // callers wrap this function in nullOnFailure.
  if (!parent || !HIViewIsValid(view) || (typeWord != "group" && typeWord != "panel"))
    throw RuntimeError(kBadArgument);

  const Ref<ElementBase> element = parent->createChild(typeWord, {});
  std::unique_ptr<UIWidget> widget;
  if (typeWord == "group") {
    widget = std::make_unique<OS_GroupWidget>(*element, view);
  } else {
    widget = std::make_unique<MacOS_PanelWidget>(*element, view);
  }
  // The widget is made before the element goes under its parent, so a constructor that throws
  // never gets as far as this insertion.
  parent->insertChild(element);
  adoptHostWidget(*element, std::move(widget), name);
  return element;
}

}  // namespace

// In the order in which they depend on one another.
struct OS_Wexel::Services {
  MacOS_WidgetRegistry widgetRegistry;
  ContainerControl containerControl;
  StandardDialogs dialogs;
  MacOS_ResourceNameService resourceNames{getBuiltinResources()};
  // Empty until start fills it, because it needs the resource names and comes after the base's
  // initialize. As the last member it is destroyed first, while resourceNames still exists.
  std::optional<OS_WexelFactory> factory;
};

Code invokeInRunningEngine(void*, const Variant& object, const char* method, const Array& args,
                           Variant& result, Error* errors) {
  KtScript::Engine* engine = KtScript::Engine::getCurrent();
  if (!engine) return kNoObject;
  if (engine->callMethod(object, method, args, &result)) return kOk;

  // Code and error are read before clearErrors wipes them. The engine is cleared even when the
  // caller passes no `errors`, so that a failed call does not linger there.
  const Code code = engine->getError().getCode();
  if (errors) errors->push(engine->getError());
  engine->clearErrors();
  return code;
}

OS_Wexel::OS_Wexel(const HostConfiguration& configuration, const HostCallbacks& callbacks)
    : WexelBase(standardElementServices()), configuration_(configuration), callbacks_(callbacks) {}

OS_Wexel::~OS_Wexel() { ignoreCode(terminate(nullptr), "a destructor has nobody to tell"); }

Code OS_Wexel::initialize(Error* errors) {
  if (initialized_) return kOk;
  return runForHost(errors, [this] { return start(); });
}

Code OS_Wexel::start() {
  if (!callbacks_.invokeScriptMethod)
    throw RuntimeError(kUndefined, "invokeScriptObjMethodFunction");
  // The host may have started the text engine already; that status is as good as success.
  if (const OSStatus status = TXNInitTextension(); status != kTXNAlreadyInitializedErr)
    checkOSStatusAt(status, kStartLocation, kStartLine);

  services_ = std::make_unique<Services>();
  throwIfFailed(WexelBase::initialize(callbacks_.modalCountChanged, callbacks_.userData, nullptr));
  setScriptMethodCallback(callbacks_.invokeScriptMethod, callbacks_.userData);
  MacOS_setHostCallbacks(callbacks_);

  // The factory's constructor defines error texts and registers the element classes, so it waits
  // until the base is up.
  services_->factory.emplace(services_->resourceNames);
  setResourceNameService(&services_->resourceNames);
  services_->resourceNames.addResourceTable(MacOS_ResourceNameService::getSystemIcons());
  registerThemeValues();
  // Every window needs a font, and a host that sets none still gets windows.
  if (!getApplicationFont(kDialogFont))
    ignoreCode(setApplicationFont(kDialogFont, kDefaultDialogFont, nullptr),
               "a font that cannot be made is replaced by the fallback");
  // Set last: if a step above throws, the flag stays false and the methods that test it go on
  // refusing.
  initialized_ = true;
  return kOk;
}

void OS_Wexel::registerThemeValues() {
  for (const auto& [type, name, id] : kThemeValues) setThemeValue(type, name, id);
  // The one value given as colour components in place of a theme id.
  setThemeValue("brush", "appDialogBackground", Array{0.5, 0.5, 0.5});
}

Code OS_Wexel::terminate(Error* errors) {
  if (!initialized_) return kNotInitialized;
  const Ref self = this;
  return runForHost(errors, [&] {
    // A failing code does not stop the teardown; it is handed on at the end. The services outlive
    // this call, since the base was given the resource name service in start.
    const Code code = WexelBase::terminate(errors);
    initialized_ = false;
    services_.reset();
    gLastMouseState = {};
    MacOS_setHostCallbacks({});
    return code;
  });
}

int32_t OS_Wexel::setHostValue(int32_t value) {
  // The assignment is the middle operand, so while the toolkit is down the configuration keeps its
  // old value.
  return initialized_ ? configuration_.secondHostValue = value : 0;
}

Code OS_Wexel::setMenuIdPrefixes(const char* first, const char* second, const char* third,
                                 Error* errors) {
  if (!initialized_) return report(kNotInitialized, errors);
  const Code ranges = catchErrors(errors, [&] {
    // The ranges are set in a step of their own: when they are refused, no menu bar is made and
    // the prefixes are not passed on. Counted from the one after the first, the default commands
    // 0x4001 to 0x5FFF are 8191 ids, but the default menu range, 0 to 0, holds none.
    MacOS_MenuWidget::setMenuIDRange(configuration_.firstMenuID, configuration_.lastMenuID);
    MacOS_MenuWidget::setCommandIDRange(configuration_.firstCommandID,
                                        configuration_.lastCommandID);
    return kOk;
  });
  if (ranges != kOk) return ranges;
  return catchErrors(errors, [&] {
    MenuElement::createMenuBar(MacOS_MenuWidget::create);
    return WexelBase::setMenuIdPrefixes(first, second, third, errors);
  });
}

Code OS_Wexel::showMenuBar(WindowRef window, Error* errors) {
  if (!initialized_) return report(kNotInitialized, errors);
  return catchErrors(errors, [&] {
    checkOSStatus(ShowMenuBarInWindow(window));
    return kOk;
  });
}

Ref<WindowElement> OS_Wexel::createWindowForNativeWindow(const char* typeWord, WindowRef window,
                                                         const String& name) {
  if (!initialized_ || !IsValidWindowPtr(window)) return nullptr;
  return nullOnFailure([&] {
    const auto element = makeRef<WindowElement>();
    element->typeChanged(typeWord);
    adoptHostWidget(*element, MacOS_WindowWidget::create(*element, window), name);
    return element;
  });
}

Ref<ElementBase> OS_Wexel::createPanelInView(LiveObject* parent, HIViewRef view,
                                             const String& name) {
  // toElement runs inside the lambda, so a failure there becomes null as well.
  return nullOnFailure(
      [&] { return attachHostViewElement(toElement(parent), "panel", view, name); });
}

Ref<ElementBase> OS_Wexel::createGroupInView(LiveObject* parent, HIViewRef view,
                                             const String& name) {
  return nullOnFailure(
      [&] { return attachHostViewElement(toElement(parent), "group", view, name); });
}

Ref<ElementBase> OS_Wexel::createElementInView(LiveObject* parent, const char* typeWord,
                                               void* nativeView, const String& name) {
  const auto view = static_cast<HIViewRef>(nativeView);
  return nullOnFailure([&] {
    ElementBase* holder = parent ? toElement(parent)
                                 : ProxyWindowElement::findOrCreate(nullptr, HIViewGetWindow(view),
                                                                    MacOS_WindowWidget::create);
    const Ref<ElementBase> element = attachHostViewElement(holder, typeWord, view, name);
    // Combining with the current flags keeps those that the element already has. The element is
    // not null here, as attachHostViewElement throws on bad arguments.
    element->setCreationFlags(element->getCreationFlags() | CreationFlag::kInHostView);
    return element;
  });
}

bool OS_Wexel::handleCarbonEvent(EventHandlerCallRef call, EventRef event, void* target,
                                 OSStatus& status) {
  // services_ is null before start and after terminate, so this test guards the access below.
  if (!initialized_) return false;
  CarbonUIEvent wrapped(call, event, target, false);
  return services_->widgetRegistry.dispatchEvent(wrapped, status);
}

std::unique_ptr<UIWidget> OS_Wexel::createWindowWidget(WindowElement& element) {
  return MacOS_WindowWidget::create(element, nullptr);
}

}  // namespace Wexel
