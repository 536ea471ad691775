/*
 * Registers one HIObject subclass whose single handler serves all its views. The construct event
 * gives each view an InstanceData, which the platform hands back as user data with later events
 * until the destruct event deletes it. Life-cycle events are answered here; the rest are wrapped
 * and dispatched through MacOS_WidgetRegistry. A ContainerControl must exist before views are
 * made, since its constructor does the registering.
 */
#include "ui/mac/containers/view/ContainerControl.h"

#include "ui/mac/containers/events/MacOS_WidgetRegistry.h"
#include "ui/mac/containers/support/EventParameters.h"
#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {
namespace {

constexpr char kClassID[] = "com.orvex.wexel.containerControl";
constexpr EventParamName kFeaturesParameter = 'Feat';

constexpr EventTypeSpec kLifeCycleEvents[] = {
    {kEventClassHIObject, kEventHIObjectConstruct},
    {kEventClassHIObject, kEventHIObjectInitialize},
    {kEventClassHIObject, kEventHIObjectDestruct},
    {kEventClassControl, kEventControlInitialize},
};

// Set only after registration has succeeded, and null again once the class is unregistered.
ContainerControl* gInstance = nullptr;

// Each view owns one, from its construct event to its destruct event.
struct InstanceData {
  HIViewRef view = nullptr;
  uint32_t features = 0;
};

OSStatus handleObjectEvent(EventHandlerCallRef call, EventRef event, InstanceData* data) {
  switch (GetEventKind(event)) {
    case kEventHIObjectConstruct:
      data = new InstanceData;
      // The same parameter brings the new object in and takes the instance data out, so the view
      // must be read before the next line overwrites it.
      GetEventParameter(event, kEventParamHIObjectInstance, typeHIObjectRef, data->view);
      return SetEventParameter<void*>(event, kEventParamHIObjectInstance, typeVoidPtr, data);
    case kEventHIObjectInitialize:
      // createView sends this parameter only for nonzero features, so 0 stands for no extra
      // features.
      GetEventParameter(event, kFeaturesParameter, typeLongInteger, data->features);
      // The base class has its own initialization to do, so the event is passed on.
      return CallNextEventHandler(call, event);
    case kEventHIObjectDestruct: delete data; return noErr;
    default: return eventNotHandledErr;
  }
}

OSStatus initializeControl(EventRef event, const InstanceData& data) {
  const OSStatus status = HIViewChangeFeatures(data.view, kHIViewFeatureAllowsSubviews, 0);
  if (data.features == 0) return status;
  return SetEventParameter(event, kEventParamControlFeatures, typeUInt32, data.features);
}

OSStatus handleEvent(EventHandlerCallRef call, EventRef event, void* userData) {
  auto* data = static_cast<InstanceData*>(userData);
  if (GetEventClass(event) == kEventClassHIObject) return handleObjectEvent(call, event, data);
  if (GetEventClass(event) == kEventClassControl && GetEventKind(event) == kEventControlInitialize)
    return initializeControl(event, *data);

  CarbonUIEvent wrapped(call, event, data->view, false);
  OSStatus status = eventNotHandledErr;
  // Without an instance nothing is dispatched, and the status stays eventNotHandledErr, which
  // leaves the event to the platform's default handling.
  if (gInstance) MacOS_WidgetRegistry::instance().dispatchEvent(wrapped, status);
  return status;
}

}  // namespace

ContainerControl::ContainerControl() {
  const std::span widgetEvents = MacOS_HIViewWidget::getEventTypes();
  // The class hears both lists through one handler: the life-cycle events it needs itself and
  // those that widgets want.
  std::vector types(std::begin(kLifeCycleEvents), std::end(kLifeCycleEvents));
  types.insert(types.end(), widgetEvents.begin(), widgetEvents.end());
  checkOSStatus(HIObjectRegisterSubclass(kClassID, handleEvent, types, nullptr, &classRef_));
  gInstance = this;
}

ContainerControl::~ContainerControl() {
  HIObjectUnregisterClass(classRef_);
  gInstance = nullptr;
}

ContainerControl& ContainerControl::instance() {
  if (!gInstance) throw RuntimeError(kNotInitialized);
  return *gInstance;
}

HIViewRef ContainerControl::createView(uint32_t features) {
  // This event is never sent from here. It carries the parameters that HIObjectCreate delivers to
  // handleObjectEvent as the initialize event.
  const OwnedEvent event = CreateEvent(kEventClassHIObject, kEventHIObjectInitialize);
  if (features != 0)
    checkOSStatus(SetEventParameter(event.get(), kFeaturesParameter, typeLongInteger, features));
  HIViewRef view = nullptr;
  checkOSStatus(HIObjectCreate(kClassID, event.get(), &view));
  return view;
}

}  // namespace Wexel
