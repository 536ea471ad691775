#pragma once

// The parameters of the events of kEventClassCommand.

#include "platform/carbon/EventCodes.h"
#include "platform/corefoundation/CFBase.h"

// Counted like every CFType.
struct OpaqueMenuRef : CFType {};
using MenuRef = OpaqueMenuRef*;

using MenuItemIndex = int32_t;  // Counts from 1.

using MenuCommand = uint32_t;
enum : MenuCommand {
  kHICommandAbout = 'abou',
  kHICommandBringAllToFront = 'bfrt',
  kHICommandCopy = 'copy',
  kHICommandCut = 'cut ',
  kHICommandPaste = 'past',
  kHICommandPreferences = 'pref',
  kHICommandQuit = 'quit',
  kHICommandSelectAll = 'sall',
};

constexpr uint32_t kHICommandFromMenu = 1;

// The direct object, of typeHICommand.
struct HICommand {
  uint32_t attributes = 0;
  MenuCommand commandID = 0;
  MenuRef menuRef = nullptr;
  MenuItemIndex menuItemIndex = 0;
};

// Why a menu sends the event; of typeUInt32.
constexpr EventParamName kEventParamMenuContext = 'mctx';
enum : uint32_t {
  kMenuContextMenuBarTracking = 0x10000,
  kMenuContextPopUpTracking = 0x20000,
  kMenuContextKeyMatching = 0x40000,
  kMenuContextCommandIDSearch = 0x100000,
};
