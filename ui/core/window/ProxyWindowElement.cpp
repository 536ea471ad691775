#include "ui/core/window/ProxyWindowElement.h"

#include "ui/core/environment/UIWorkspace.h"

namespace Wexel {
namespace {

constexpr const char* kTypeWord = "application";
constexpr int32_t kWorkspaceInterface = 'WsID';

ProxyWindowElement* findProxy(void* nativeWindow) {
  const ElementBase* windowClass = WindowElementBase::getClassObject();
  if (!windowClass) throw RuntimeError(kNotInitialized);
  for (const Ref<ElementBase>& window : windowClass->getChildren()) {
    auto* proxy = window->getAs<ProxyWindowElement>(ElementTag::kProxyWindow);
    if (proxy && proxy->getAs(ElementTag::kNativeHandle) == nativeWindow) return proxy;
  }
  return nullptr;
}

}  // namespace

ProxyWindowElement* ProxyWindowElement::findOrCreate(UIWorkspace* workspace, void* nativeWindow,
                                                     WidgetCreator creator, Error* errors) {
  try {
    if (!nativeWindow) throw RuntimeError(kInternalError);
    if (ProxyWindowElement* known = findProxy(nativeWindow)) return known;

    const auto proxy = makeRef<ProxyWindowElement>(workspace);
    auto widget = creator(*proxy, nativeWindow);
    if (!widget) throw RuntimeError(kInternalError);
    proxy->setWidget(std::move(widget));
    proxy->markUnsetProperties();
    proxy->keepUntilToolkitEnds();
    return proxy.get();
  } catch (const Error& error) {
    if (errors) errors->push(error);
  } catch (...) {
    ignoreCode(report(kGeneralError, errors), "the caller hears of it through the null answer");
  }
  return nullptr;
}

ProxyWindowElement::ProxyWindowElement(UIWorkspace* workspace)
    : WindowElement(workspace ? "Workspace" : kClassName), workspace_(workspace) {
  if (workspace) setStoredValue(PropertyID::kName, workspace->getName());
  typeChanged(kTypeWord);

  using namespace PropertyID;
  setReadOnlyProperties({kActive, kBounds, kCancelElement, kDefaultElement, kEnabled, kFrameBounds,
                         kFrameLocation, kFrameSize, kHelpTip, kLocation, kMaximized, kMinimized,
                         kMaximumSize, kMinimumSize, kPreferredSize, kSize, kText, kTitle,
                         kVisible});
  setHiddenProperties({MethodID::kCenter, MethodID::kClose, MethodID::kHide, kLayout,
                       MethodID::kShow, MethodID::kUpdate});
  setHostManagedProperties({kActive, kEnabled, kFrameLocation, kFrameSize, kLocation, kMaximized,
                            kMinimized, kSize, kText, kVisible});
}

void* ProxyWindowElement::getAs(int32_t tag) {
  if (tag == ElementTag::kProxyWindow) return this;
  if (tag == kWorkspaceInterface) return static_cast<UIWorkspace*>(workspace_.get());
  return WindowElement::getAs(tag);
}

bool ProxyWindowElement::canAddChildType(const String& typeWord) const {
  return isTypeRegistered(typeWord, getClassName());
}

Code ProxyWindowElement::fireEvent(const String&, const Array&, Variant& result, Error*) {
  result.erase();
  return kOk;
}

}  // namespace Wexel
