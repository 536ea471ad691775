/*
 * Keeps view classes by name and builds views from them. Creation calls the class's handler
 * directly to construct, installs it on the view with the data it answered, and only then sends
 * the initializing events through the view. A failure in any of these steps disposes of the view.
 */
#include "platform/carbon/Objects.h"

#include <map>
#include <string>

#include "platform/carbon/views/View.h"
#include "platform/lifetime/Forever.h"

struct carbon::ViewClass {
  EventHandlerUPP handler;
  std::vector<EventTypeSpec> types;
  void* constructData;
};

using namespace carbon;

namespace {

// An HIObjectClassRef points into this map, whose entries keep their address until they are
// erased.
auto& viewClasses() {
  static lifetime::Forever<std::map<std::string, ViewClass, std::less<>>> classes;
  return *classes;
}

// Answers the view's own user data in `instance`.
OSStatus construct(const ViewClass& viewClass, View& view, void*& instance) {
  const OwnedEvent event = CreateEvent(kEventClassHIObject, kEventHIObjectConstruct);
  event->set(kEventParamHIObjectInstance, typeHIObjectRef, &view);
  // The view has no handler installed yet, so the call reference is null and the handler cannot
  // use CallNextEventHandler. Any answer but noErr ends the creation.
  if (OSStatus status = viewClass.handler(nullptr, event.get(), viewClass.constructData))
    return status;
  return GetEventParameter(event.get(), kEventParamHIObjectInstance, typeVoidPtr, instance);
}

OSStatus initializeView(View& view, EventRef given) {
  const OwnedEvent event =
      given ? RetainEvent(given) : CreateEvent(kEventClassHIObject, kEventHIObjectInitialize);
  if (OSStatus status = view.send(*event); status != noErr) return status;

  const OwnedEvent control = view.makeEvent(kEventControlInitialize);
  const OSStatus status = view.send(*control);
  // Combined with |=, so a handler can add features but not take any away.
  view.features |= control->get<uint32_t>(kEventParamControlFeatures, typeUInt32);
  return status == eventNotHandledErr ? noErr : status;
}

}  // namespace

OSStatus HIObjectRegisterSubclass(std::string_view classID, EventHandlerUPP handler,
                                  std::span<const EventTypeSpec> types, void* constructData,
                                  HIObjectClassRef* registered) {
  if (!handler) return paramErr;
  const auto [entry, added] = viewClasses().emplace(
      classID, ViewClass{handler, {types.begin(), types.end()}, constructData});
  // The first registration stays as it was, and `registered` is not written.
  if (!added) return hiObjectClassExistsErr;
  if (registered) *registered = &entry->second;
  return noErr;
}

OSStatus HIObjectUnregisterClass(HIObjectClassRef viewClass) {
  // Compares addresses without following the pointer, so null simply matches nothing and gives
  // paramErr.
  const auto isIt = [viewClass](const auto& entry) { return &entry.second == viewClass; };
  return std::erase_if(viewClasses(), isIt) ? noErr : paramErr;
}

OSStatus HIObjectCreate(std::string_view classID, EventRef initialize, HIViewRef* created) {
  const auto entry = viewClasses().find(classID);
  if (entry == viewClasses().end()) return paramErr;
  // A copy, because the handler may unregister its own class while the view is being built.
  const ViewClass viewClass = entry->second;

  View* view = Target::create<View>();
  const auto kept = view->keep();
  view->setVisible(false);
  void* instance = nullptr;
  OSStatus status = construct(viewClass, *view, instance);
  if (status == noErr) {
    // Must come after construct, which supplies `instance`, and before initializeView, whose
    // events the handler is to receive.
    view->install(viewClass.handler, viewClass.types, instance);
    status = initializeView(*view, initialize);
  }
  if (status != noErr) view->dispose();
  *created = status == noErr ? view : nullptr;
  return status;
}
