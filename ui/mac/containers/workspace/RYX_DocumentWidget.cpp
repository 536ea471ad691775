/*
 * Runs one document tab of the host's widget library: the widget calls the library through
 * RYX_SuiteGuard, and the library answers with events on the tab's view. The constructor creates
 * the view, and attachView() adds the event types that handleControlEvent() and handleOtherEvent()
 * then sort. An activation change reaches the element as a property and a handler call, and a
 * close can be refused there. notify() sends the same close event to the view, so a close from
 * code takes the same path as one from the library.
 */
#include "ui/mac/containers/workspace/RYX_DocumentWidget.h"

#include "platform/carbon/Appearance.h"
#include "platform/ktcore/FileSpec.h"
#include "platform/ktcore/ScopeGuard.h"
#include "ui/core/WexelBase.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/containers/workspace/RYX_SuiteGuard.h"
#include "ui/mac/containers/workspace/RYX_TabContainerGState.h"
#include "ui/mac/containers/workspace/StatusbarUIWidget.h"

namespace Wexel {
namespace {

constexpr EventTypeSpec kDocumentEventTypes[] = {
    {kEventClassControl, kEventControlDraw},
    {kEventClassRYXDocument, kEventDocumentFocusIn},
    {kEventClassRYXDocument, kEventDocumentToggled},
    {kEventClassRYXDocument, kEventDocumentClose},
};

}  // namespace

RYX_DocumentWidget::RYX_DocumentWidget(ElementBase& element) : RYX_TabContainerWidget(element) {
  // Made before anything else here, so that without a widget library the constructor throws before
  // a view exists.
  const RYX_SuiteGuard guard(kElementTypeNotSupported, "tab");
  const UIWorkspace::Placement placement = queryPlacement();
  readCloseKey();

  HIViewRef view = nullptr;
  guard.call(&RYX_Suite::createDocument, placement.first, placement.second, &view);
  attachView(view);
  setGState(std::make_unique<RYX_TabContainerGState>(*this));
}

// Called from this destructor because the override and statusbar_ still exist here; from a base
// destructor the virtual call would no longer reach them.
RYX_DocumentWidget::~RYX_DocumentWidget() { disposeView(true); }

WidgetInterface* RYX_DocumentWidget::getInterface(WidgetInterfaceId id) {
  if (id == WidgetInterfaceId::kDocument) return static_cast<UIWidgetDocumentInterface*>(this);
  return RYX_TabContainerWidget::getInterface(id);
}

void RYX_DocumentWidget::attachView(HIViewRef view) {
  RYX_TabContainerWidget::attachView(view);
  addEventTypes(kDocumentEventTypes);
}

// The status bar's own widget hears the events of its view; that ends with the document.
void RYX_DocumentWidget::disposeView(bool final) {
  // The group can be gone, dead or without a peer by now, and each case is passed over. Its
  // handlers are removed before the base class disposes the document's view, and clearing the
  // reference makes a second call skip this step.
  auto* statusbar = toElement(statusbar_.get());
  UIWidget* widget = statusbar && statusbar->isAlive() ? statusbar->getWidget() : nullptr;
  if (widget && widget->getPeer()) widget->getPeer()->removeEventHandlers();
  statusbar_ = nullptr;
  RYX_TabContainerWidget::disposeView(final);
}

bool RYX_DocumentWidget::hasFocus() {
  const RYX_SuiteGuard guard;
  RYX_Object current = nullptr;
  HIViewRef active = nullptr;
  // Two steps are needed: the library first names the object that holds the current documents, and
  // that object is then asked for its active one.
  guard.call(&RYX_Suite::getCurrentDocuments, &current);
  guard.call(&RYX_Suite::getActiveDocument, current, &active);
  return active == getView();
}

void RYX_DocumentWidget::setFocus(bool focus) {
  if (focus) RYX_SuiteGuard().call(&RYX_Suite::activateDocument, getView());
}

Rect RYX_DocumentWidget::getBounds() {
  RYX_Frame frame;
  RYX_SuiteGuard().call(&RYX_Suite::getDocumentFrame, getView(), &frame);
  // The library gives an origin and a size, Rect wants two corners: x 10, y 20, width 300, height
  // 200 become {10, 20, 310, 220}.
  const Rect bounds{frame.x, frame.y, frame.x + frame.width, frame.y + frame.height};
  setCachedBounds(bounds);
  return bounds;
}

String RYX_DocumentWidget::getHelpTip() {
  return RYX_SuiteGuard().copyText(&RYX_Suite::copyDocumentText, getView(), kRYX_HelpTip);
}

void RYX_DocumentWidget::setHelpTip(const String& tip) {
  RYX_SuiteGuard().setText(&RYX_Suite::setDocumentText, getView(), kRYX_HelpTip, tip);
}

String RYX_DocumentWidget::getText() {
  return RYX_SuiteGuard().copyText(&RYX_Suite::copyDocumentText, getView(), kRYX_Text);
}

void RYX_DocumentWidget::setText(const String& text) {
  const RYX_SuiteGuard guard;
  const CFStringHolder native(text);
  guard.call(&RYX_Suite::setDocumentText, getView(), kRYX_Text, native.get());
  if (!getElement().isPropertyDefined(PropertyID::kExtendedTitle))
    guard.call(&RYX_Suite::setDocumentText, getView(), kRYX_ExtendedTitle, native.get());
}

String RYX_DocumentWidget::getExtendedTitle() {
  return RYX_SuiteGuard().copyText(&RYX_Suite::copyDocumentText, getView(), kRYX_ExtendedTitle);
}

void RYX_DocumentWidget::setExtendedTitle(const String& title) {
  RYX_SuiteGuard().setText(&RYX_Suite::setDocumentText, getView(), kRYX_ExtendedTitle, title);
}

bool RYX_DocumentWidget::isModified() {
  bool modified = false;
  RYX_SuiteGuard().call(&RYX_Suite::isDocumentModified, getView(), &modified);
  return modified;
}

void RYX_DocumentWidget::setModified(bool modified) {
  RYX_SuiteGuard().call(&RYX_Suite::setDocumentModified, getView(), modified);
}

void RYX_DocumentWidget::setProxyFile(const KtCore::FileSpec* file) {
  RYX_ProxyFile record;
  // Declared outside the branch because the record only borrows the string, which has to live
  // until the library call at the end.
  CFStringHolder path;
  if (file) {
    // Tested before the library is called, so a missing file leaves the present proxy as it was. A
    // null file sends the record with hasFile 0.
    if (!file->exists()) throw RuntimeError(KtCore::kFileNotFound, file->getFullPath());
    path = CFStringHolder(file->getFullPath());
    record.hasFile = 1;
    record.path = path.get();
  }
  RYX_SuiteGuard().call(&RYX_Suite::setProxyFile, getView(), &record);
}

void RYX_DocumentWidget::setSize(Size size) {
  setContentSize(size);
  // Names UIWidget directly, so an override of setSize() in the class between would not run.
  UIWidget::setSize(size);
}

// The library is told the limits first, and then the size.
void RYX_DocumentWidget::setContentSize(Size size) {
  const RYX_Size minimum = readElementSize(PropertyID::kMinimumSize, true);
  const RYX_Size maximum = readElementSize(PropertyID::kMaximumSize, false);
  const RYX_Size wanted = RYX_toLibrarySize(size.width, size.height);
  const RYX_SuiteGuard guard;
  guard.call(&RYX_Suite::setDocumentWidthRange, getView(), minimum.width, maximum.width);
  guard.call(&RYX_Suite::setDocumentHeightRange, getView(), minimum.height, maximum.height);
  guard.call(&RYX_Suite::setDocumentIdealSize, getView(), wanted.width, wanted.height);
  guard.call(&RYX_Suite::setDocumentSize, getView(), wanted.width, wanted.height);
}

// Once cleared, the flag stays clear, and from then on the base class alone decides; a later
// show(false) doesn't set it again.
bool RYX_DocumentWidget::isVisible() {
  return !notShownYet_ && RYX_TabContainerWidget::isVisible();
}

void RYX_DocumentWidget::show(bool visible) {
  if (visible) {
    RYX_SuiteGuard().call(&RYX_Suite::activateDocument, getView());
    // Cleared after the activation, so a handler that runs during that call still reads the
    // document as hidden, but before the base show(), from which isVisible() can already answer
    // true.
    notShownYet_ = false;
  } else {
    RYX_SuiteGuard().call(&RYX_Suite::setHidden, getView(), true);
  }
  RYX_TabContainerWidget::show(visible);
}

void RYX_DocumentWidget::notify(const String& callback, const Array&) {
  if (callback != "onClose" || !getView()) return;
  // The event is addressed to the document's own view and so arrives in handleOtherEvent(), where
  // confirmClose() can still refuse it.
  const OwnedEvent event = CreateEvent(kEventClassRYXDocument, kEventDocumentClose);
  const ControlRef view = getView();
  checkOSStatus(SetEventParameter(event.get(), kEventParamDirectObject, typeControlRef, view));
  checkSendStatus(SendEventToEventTarget(event.get(), GetControlEventTarget(view)));
}

ElementBase* RYX_DocumentWidget::getStatusBar() {
  HIViewRef native = nullptr;
  RYX_SuiteGuard().call(&RYX_Suite::getStatusBar, getView(), &native);
  // Each link needs the one before it: without a native bar, a workspace, its container or the
  // toolkit, the answer is null and no element is made.
  UIWorkspace* workspace = native ? getWorkspace() : nullptr;
  ElementBase* host = workspace ? workspace->getContainer() : nullptr;
  WexelBase* toolkit = WexelBase::get();
  if (!host || !toolkit) return nullptr;

  const Ref<ElementBase> group = toolkit->createElementInView(host, "group", native, String());
  if (!group) return nullptr;
  // The group's widget is replaced first, because the handlers have to go on the peer of the new
  // one; disposeView() takes them off again.
  group->wrapWidget(std::make_unique<StatusbarUIWidget>(*group));
  group->getWidget()->getPeer()->installEventHandlers();
  statusbar_ = group.get();
  return group.get();
}

void RYX_DocumentWidget::setActive(bool active) {
  // Stored before the handler runs, so that "onActivate" already reads the new state.
  putProperty(PropertyID::kActive, active);
  ignoreCode(callHandler(active ? "onActivate" : "onDeactivate"), kEventHappened);
}

OSStatus RYX_DocumentWidget::handleControlEvent(CarbonUIEvent& event) {
  if (event.getKind() != kEventControlDraw)
    return RYX_TabContainerWidget::handleControlEvent(event);
  // Success ends the event, and nothing further draws the background. A failure, such as an event
  // without a context parameter, lets the next handler draw instead.
  const OSStatus status = drawBackground(event.getEventRef());
  return status == noErr ? status : passOn(event);
}

OSStatus RYX_DocumentWidget::handleOtherEvent(CarbonUIEvent& event) {
  if (event.getClass() != kEventClassRYXDocument)
    return RYX_TabContainerWidget::handleOtherEvent(event);
  const EventRef native = event.getEventRef();
  switch (event.getKind()) {
    case kEventDocumentToggled:
      setActive(MacOS_getEventParameter<bool>(native, kEventParamDocumentIsActive, typeBoolean));
      break;
    case kEventDocumentFocusIn: {
      const bool moved = moveFocusIn(true);
      // The answer travels back in the event itself: the direct object is overwritten with whether
      // the focus moved, and the event then goes on.
      checkOSStatus(SetEventParameter(native, kEventParamDirectObject, typeBoolean, moved));
      break;
    }
    // A refusal returns noErr, which ends the event here, so that the library doesn't get to see
    // the close.
    case kEventDocumentClose:
      // An allowed close already reads hidden and inactive (confirmClose); it goes on to the
      // library, which closes the document and makes another one active.
      if (!confirmClose()) return noErr;
      break;
    default: break;
  }
  return passOn(event);
}

OSStatus RYX_DocumentWidget::drawBackground(EventRef event) {
  CGContextRef context = nullptr;
  if (const OSStatus status =
          GetEventParameter(event, kEventParamCGContextRef, typeCGContextRef, context))
    return status;
  // A null context counts as drawn: the event ends without any painting.
  if (!context) return noErr;

  const HIRect bounds = MacOS_getViewBounds(getView());
  BrushSpec spec;
  getGState().resolveBackground(isActiveAndEnabled(), spec);

  // What is drawn after the view must not inherit its fill.
  CGContextSaveGState(context);
  const KtCore::ScopeGuard restore([&] { CGContextRestoreGState(context); });
  // The unset theme id means that the spec carries a plain colour; any other id is used as a theme
  // brush. Both ways only set the fill, and the one CGContextFillRect() below paints it.
  if (spec.themeId == getGState().getUnsetTheme()) {
    CGContextSetRGBFillColor(context, spec.color.red, spec.color.green, spec.color.blue,
                             spec.color.alpha);
  } else {
    checkOSStatus(HIThemeSetFill(static_cast<ThemeBrush>(spec.themeId), context));
  }
  CGContextFillRect(context, bounds);
  return noErr;
}

}  // namespace Wexel
