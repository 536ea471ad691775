#include "ui/core/window/WindowElement.h"

#include <algorithm>

#include "platform/ktcore/ScopeGuard.h"
#include "ui/core/Factory.h"
#include "ui/core/element/ElementRegistry.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/properties/ChildnameProperties.h"
#include "ui/core/properties/ComponentProperties.h"
#include "ui/core/properties/ContainerProperties.h"
#include "ui/core/properties/ControlProperties.h"
#include "ui/core/properties/TextProperties.h"
#include "ui/core/properties/WindowGeometryProperties.h"
#include "ui/core/properties/WindowProperties.h"
#include "ui/core/widget/UIWidgetWindowInterface.h"
#include "ui/core/window/WindowDisplayProperties.h"

namespace Wexel {
namespace {

constexpr struct {
  const char* name;
  WindowFlags flag;
  bool mustBeTrue;
} kCreationProperties[] = {
    {"borderless", WindowFlag::kBorderless, true},
    {"independent", WindowFlag::kIndependent, true},
    {"resizeable", WindowFlag::kResizeable, true},
    {"closeButton", WindowFlag::kCloseButtonGiven, false},
    {"maximizeButton", WindowFlag::kMaximizeButtonGiven, false},
    {"minimizeButton", WindowFlag::kMinimizeButtonGiven, false},
    {"closeOnKey", WindowFlag::kCloseOnKeyGiven, false},
};

}  // namespace

void WindowElement::registerClass(WidgetCreator creator) {
  const auto prototype =
      Ref<WindowElement>::adopt(new WindowElement(kClassName, "window", creator));
  ElementRegistry::registerClass(*prototype);
  for (const char* typeWord : {"dialog", "palette", "window"}) {
    ElementRegistry::registerTypeWord(typeWord, kClassName, nullptr, ElementRegistry::kTopLevel);
  }
}

WindowElement::WindowElement(const String& className, const String& typeWord, WidgetCreator creator)
    : WindowElementBase(className, typeWord, creator) {
  static const Ref<UIElementProperties> kSharedComponents[] = {
      makeRef<ComponentProperties>(),     makeRef<ContainerProperties>(),
      makeRef<WindowProperties>(),        makeRef<ControlProperties>(),
      makeRef<TextProperties>(),          makeRef<WindowGeometryProperties>(),
      makeRef<WindowDisplayProperties>(),
  };
  addComponent(*makeRef<ChildnameProperties>());
  for (const Ref<UIElementProperties>& component : kSharedComponents) {
    addComponent(*component);
    component->attachToElement(*this);
  }
}

WindowElement::~WindowElement() {
  traceLifecycle("Begin destruction");

  // While a closing native window still finds a whole window element to report to.
  destroyWidgets();
}

void* WindowElement::getAs(int32_t tag) {
  return tag == ElementTag::kWindow ? this : WindowElementBase::getAs(tag);
}

Code WindowElement::clone(Ref<LiveObject>& result, bool) {
  const Code code = catchErrors(nullptr, [&] {
    result = makeRef<WindowElement>();
    return kOk;
  });
  return code == kOk || code == KtCore::kOutOfMemory ? code : kCannotExecute;
}

Code WindowElement::initialize(const Array& args, Error* errors) {
  if (const Code code = WindowElementBase::initialize(args, errors)) return code;
  const Code code = ensureWidgets(errors);
  if (code != kOk) invalidate();
  return code;
}

Code WindowElement::ensureWidgets(Error* errors) {
  if (widgetsCreated_) return kOk;
  const Code code = createWidgets(errors);
  widgetsCreated_ = code == kOk;
  if (code == kOk || !errors) return code;
  errors->push(kGeneralError, "Unable to create Window");
  return kGeneralError;
}

void WindowElement::applyCreationProperties() {
  WindowElementBase::applyCreationProperties();
  for (const auto& [name, flag, mustBeTrue] : kCreationProperties) {
    if (mustBeTrue ? getCreationProperty(name).getBool() : getCreationProperties().contains(name)) {
      addGivenFlags(flag);
    }
  }
}

Code WindowElement::show(Error* errors) {
  if (showing_) return kOk;
  const Ref self = this;
  if (const Code code = ensureWidgets(errors)) return code;

  showing_ = true;
  Code code = WindowElementBase::show(errors);
  if (code == kOk) code = catchErrors(errors, [&] { return limitToScreen(errors); });
  if (code != kOk) showing_ = false;
  return code;
}

Code WindowElement::limitToScreen(Error* errors) {
  const Ref size = getStoredValue(PropertyID::kSize).as<Dimension>();
  if (!size) return kOk;
  const Size limit = Factory::require().getFrameworkInfo().getMaximumElementSize();
  if (size->width() <= limit.width && size->height() <= limit.height) return kOk;

  const auto smaller = makeRef<Dimension>(std::min(size->width(), limit.width),
                                          std::min(size->height(), limit.height));
  return put(PropertyID::kSize, smaller, errors);
}

int32_t WindowElement::display() {
  const Ref self = this;
  const bool startsRun = isDialog() && !running_;
  const KtCore::ScopedValue running(running_, isDialog());

  Error errors;
  throwIfFailed(show(&errors), errors);
  if (startsRun) return runDialog();

  ignoreCode(fireEvent("onShow"), kEventHappened);
  if (UIWidget* widget = getWidget(); widget && !isDialog()) {
    widget->show(true);
    refreshProperty(PropertyID::kVisible);
  }
  return 0;
}

int32_t WindowElement::runDialog() {
  const KtCore::ScopeGuard releaseAfterwards([&] { releaseWidget(); });

  // Before "onShow", which may close the dialog with a result of its own.
  setModalResult(kCancelResult);
  ignoreCode(fireEvent("onShow"), kEventHappened);
  if (UIWidget* widget = getWidget()) widget->show(true);
  return getModalResult();
}

void WindowElement::hide() {
  const Ref self = this;
  auto* window = getWidgetInterface<UIWidgetWindowInterface>();
  if (window && getWidget()->isVisible()) {
    if (isDialog()) {
      window->endModal(0);
    } else {
      getWidget()->show(false);
    }
  }
  refreshProperty(PropertyID::kVisible);
}

void WindowElement::releaseWidget() {
  showing_ = false;
  if (isRunningHandler()) return;

  // The native window outlives its buttons by a moment.
  if (auto* window = getWidgetInterface<UIWidgetWindowInterface>()) {
    const Code code = catchErrors(nullptr, [&] {
      window->setDefaultButton(nullptr);
      window->setCancelButton(nullptr);
      return kOk;
    });
    ignoreCode(code, "what fails on the way out has nobody to tell");
  }
  destroyWidgets();
  widgetsCreated_ = false;

  // These were the state of the old native window, and are no settings for the next.
  setStoredValue(PropertyID::kVisible, false);
  setStoredValue(PropertyID::kActive, false);
  setPropertyApplied(PropertyID::kActive, true);
}

void WindowElement::activate(bool active) {
  const Ref self = this;
  refreshProperty(PropertyID::kActive);
  ignoreCode(fireEvent(active ? "onActivate" : "onDeactivate"), kEventHappened);

  const Ref control = active ? getActiveControl() : nullptr;
  if (UIWidget* widget = control ? control->getWidget() : nullptr) widget->setFocus(true);
}

}  // namespace Wexel
