#include "ui/elements/panels/PanelElement.h"

#include "ui/core/Scaling.h"
#include "ui/core/geometry/Dimension.h"
#include "ui/core/properties/ChildnameProperties.h"
#include "ui/core/properties/ComponentProperties.h"
#include "ui/core/properties/ContainerProperties.h"
#include "ui/core/properties/ControlProperties.h"
#include "ui/core/properties/DisplayProperties.h"
#include "ui/core/properties/GeometryProperties.h"
#include "ui/core/properties/ImageProperties.h"
#include "ui/core/properties/MemberAccess.h"
#include "ui/core/properties/TextProperties.h"
#include "ui/core/widget/UIWidgetDocumentInterface.h"
#include "ui/elements/ElementClasses.h"
#include "ui/elements/layout/LayoutElement.h"
#include "ui/elements/panels/TabCommonProperties.h"
#include "ui/elements/panels/TabbedPanelProperties.h"
#include "ui/elements/panels/WorkspaceProperties.h"

namespace Wexel {

using namespace CreationFlag;

constexpr ElementClass kPanelElement = {
    .name = "Panel",
    .typeWords = {{"panel"}, {"tabbedpanel"}, {"tab", "Panel"}},
    .creationFlags = kContainer | kText | kGraphics | kBackground,
    .tag = ElementTag::kPanel,
    .components = {own<ChildnameProperties>, shared<ComponentProperties>,
                   shared<ContainerProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<TextProperties>},
    .arguments = {{PropertyID::kText, 0}},
    .propertiesIndex = 1,
    .make = make<PanelElement>,
};

bool PanelElement::isInWorkspace() const {
  const ElementBase* parent = getValidParent();
  return parent && parent->getClassName() == "Workspace";
}

void PanelElement::takeArguments(const Array& args) {
  StandardElement::takeArguments(args);
  readPanelCoordinatesFlag();
}

void PanelElement::applyCreationProperties() {
  StandardElement::applyCreationProperties();
  if (getCreationProperties().contains("borderStyle")) addGivenFlags(PanelFlag::kBorderStyle);
  readPanelCoordinatesFlag();
}

void PanelElement::typeChanged(const String& typeWord) {
  StandardElement::typeChanged(typeWord);
  releaseStatusbar();
  setCreationFlags(kPanelElement.creationFlags);

  if (isTabbedPanel()) {
    setCreationFlags(getCreationFlags() | kControl);
    setDefaultEventName("onChange");
    attachComponent(shared<ControlProperties>);
    attachComponent(title<0>);
    attachTypeComponent(shared<TabbedPanelProperties>);
  }

  const bool isTab = typeWord == "tab";
  const bool isWorkspaceTab = isTab && isInWorkspace();
  isDocument_ = typeWord == "document" && isInWorkspace();
  if (isTab || isDocument_) attachTypeComponent(shared<TabCommonProperties>);
  if (isWorkspaceTab) {
    attachTypeComponent(shared<ImageProperties>);
    attachTypeComponent(shared<WorkspaceTabProperties>);
  }
  if (isDocument_) attachTypeComponent(shared<WorkspaceDocumentProperties>);
  if (isWorkspaceTab || isDocument_) {
    throwIfFailed(enableTabCycling());
    setHostManagedProperties({PropertyID::kVisible});
  }
}

bool PanelElement::canAddChildType(const String& typeWord) const {
  if (isTabbedPanel()) return typeWord == "panel" || typeWord == "tab";
  return StandardElement::canAddChildType(typeWord);
}

void PanelElement::insertChild(Ref<ElementBase> child, int32_t index) {
  StandardElement::insertChild(child, index);
  if (isTabbedPanel()) return selectIfNone(*child);

  // When this child gives the old coordinates away, the widget has to apply its insets anew.
  UIWidget* widget = getWidget();
  if (widget && getTypeWord() == "panel" && panelCoordinates_ == Coordinates::kUndecided &&
      usesOldPanelCoordinates()) {
    widget->setBounds(widget->getBounds());
  }
}

void PanelElement::selectIfNone(ElementBase& page) {
  if (!toElement(getProperty(PropertyID::kSelection)))
    writeMember(*this, PropertyID::kSelection, &page);
}

// A page that is gone cannot stay selected. The widget, if there is one, has chosen another.
void PanelElement::removeChild(ElementBase& child) {
  const Ref page = &child;
  StandardElement::removeChild(child);
  if (!isAlive() || !isTabbedPanel() || page != toElement(getProperty(PropertyID::kSelection)))
    return;
  setStoredValue(PropertyID::kSelection, nullptr);
  refreshProperty(PropertyID::kSelection);
}

// Its widget went with the library's view, and no other comes.
bool PanelElement::isClosed() const { return isInWorkspace() && hasWidget() && !getWidget(); }

Code PanelElement::put(int32_t id, const Variant& value, Error* errors) {
  const bool opens = (id == PropertyID::kActive || id == PropertyID::kVisible) &&
                     (value.getBool() || (isDocument_ && id == PropertyID::kVisible));
  if (opens && isClosed()) return setError(kInternalError, id, errors);
  return StandardElement::put(id, value, errors);
}

Code PanelElement::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  if (id == MethodID::kShow && isClosed()) return setError(kInternalError, id, errors);
  return StandardElement::call(id, args, result, errors);
}

Code PanelElement::createWidgets(Error* errors) {
  if (isInWorkspace() && getCreationProperty("locator").getString() == "deferred") return kOk;
  if (const Code code = StandardElement::createWidgets(errors)) return code;
  return catchErrors(errors, [&] {
    if (isDocument_) attachStatusbar();
    return kOk;
  });
}

// The document's widget places the status bar, so scripts may only fill it.
void PanelElement::attachStatusbar() {
  using namespace PropertyID;
  auto* document = getWidgetInterface<UIWidgetDocumentInterface>();
  statusbar_ = document ? document->getStatusBar() : nullptr;
  if (!statusbar_) throw RuntimeError(kInternalError);

  throwIfFailed(statusbar_->enableTabCycling());
  statusbar_->setReadOnlyProperties(
      {kBounds, kEnabled, kHelpTip, kLocation, kMaximumSize, kMinimumSize, kSize, kVisible});
  statusbar_->setHiddenProperties({MethodID::kHide, MethodID::kShow});
  setStoredValue(kStatusBar, statusbar_);
}

void PanelElement::releaseStatusbar() {
  const Ref statusbar = std::exchange(statusbar_, nullptr);
  if (!statusbar) return;
  if (ElementBase* parent = statusbar->getValidParent()) {
    parent->removeChild(*statusbar);
  } else {
    statusbar->invalidate();
  }
}

void PanelElement::invalidate() {
  const Ref self = this;
  releaseStatusbar();
  StandardElement::invalidate();
}

void PanelElement::layoutForShow() {
  if (std::exchange(shownOnce_, true)) return;

  Error errors;
  throwIfFailed(layoutElement(*this, &errors), errors);
  if (!isPropertyDefined(PropertyID::kBounds)) {
    writeMember(*this, PropertyID::kSize,
                makeRef<Dimension>(getProperty(PropertyID::kPreferredSize)));
  }
  // The status bar is no child of the document, and the library gives it its size: what scripts
  // put into it is arranged in that size.
  if (statusbar_) {
    throwIfFailed(layoutElement(*statusbar_, LayoutMode::kStretched, false, &errors), errors);
  }
  pushAllProperties();
}

Size PanelElement::getFrameSize(Size contentSize) {
  UIWidget* widget = getWidget();
  const Size size =
      widget ? widget->getFrameSize(contentSize) : StandardElement::getFrameSize(contentSize);
  frameSizeRequested_ = true;
  return unscaleSize(size);
}

}  // namespace Wexel
