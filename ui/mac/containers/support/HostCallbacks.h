#pragma once

#include "platform/carbon/CoreGraphics.h"
#include "platform/carbon/Events.h"
#include "ui/core/WexelBase.h"

namespace Wexel {

struct RYX_Suite;

// What a handler of the platform is called with.
struct HostEvent {
  EventHandlerCallRef call;
  EventRef event;
  void* target;
};

// What the toolkit may ask of its host. All but `invokeScriptMethod` may be null.
struct HostCallbacks {
  void* userData = nullptr;
  ScriptMethodCallback invokeScriptMethod = nullptr;

  // The ids of the host's own menus and commands; 0 for a name that it does not know.
  int16_t (*lookupMenu)(const char* name, void* userData) = nullptr;
  uint32_t (*lookupCommand)(const char* name, void* userData) = nullptr;

  WexelBase::ModalCallback modalCountChanged = nullptr;

  // The object stays the host's.
  LiveObject* (*findElement)(const String& name, const String& type, void* userData) = nullptr;

  const RYX_Suite* (*acquireWidgetLibrary)(void* userData) = nullptr;
  void (*releaseWidgetLibrary)(const RYX_Suite* suite, void* userData) = nullptr;

  // Offered each event that no widget took. Answers whether it handled it, and then sets `status`.
  bool (*handleEvent)(const HostEvent& event, void* userData, OSStatus* status) = nullptr;

  CGImageRef (*provideImage)(LiveObject& imageObject, void* userData) = nullptr;
};

// Those of the toolkit that is up; all null while there is none.
const HostCallbacks& MacOS_getHostCallbacks();
void MacOS_setHostCallbacks(const HostCallbacks& callbacks);

}  // namespace Wexel
