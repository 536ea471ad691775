// Classes of views defined by an event handler.
//
// A new view gets kEventHIObjectConstruct with the class's data as user data; the handler answers
// by storing the view's own user data as kEventParamHIObjectInstance of typeVoidPtr. Then come
// kEventHIObjectInitialize and kEventControlInitialize, and at the end of its life
// kEventControlDispose and kEventHIObjectDestruct.
#pragma once

#include <span>
#include <string_view>

#include "platform/carbon/Events.h"

namespace carbon {
struct ViewClass;
}

using HIObjectClassRef = carbon::ViewClass*;

// Registers a subclass of the plain view.
OSStatus HIObjectRegisterSubclass(std::string_view classID, EventHandlerUPP handler,
                                  std::span<const EventTypeSpec> types, void* constructData,
                                  HIObjectClassRef* registered);

// Views that exist keep their handler.
OSStatus HIObjectUnregisterClass(HIObjectClassRef viewClass);

// `initialize` is the kEventHIObjectInitialize to send, or null for an empty one. The view starts
// hidden.
OSStatus HIObjectCreate(std::string_view classID, EventRef initialize, HIViewRef* view);
