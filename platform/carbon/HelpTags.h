// The texts that appear when the mouse rests on a view. A view without one shows that of its
// superviews, and at last that of its window.
#pragma once

#include "platform/carbon/Types.h"
#include "platform/corefoundation/CFString.h"

enum : OSType {
  kHMCFStringContent = 'cfst',
  kHMNoContent = 'none',
};

// The text is copied when set; when read, it is the caller's to release.
struct HMHelpContentRec {
  OSType contentType = kHMNoContent;
  CFStringRef text = nullptr;
};

OSStatus HMGetControlHelpContent(ControlRef control, HMHelpContentRec* content);
OSStatus HMSetControlHelpContent(ControlRef control, const HMHelpContentRec* content);
OSStatus HMGetWindowHelpContent(WindowRef window, HMHelpContentRec* content);
OSStatus HMSetWindowHelpContent(WindowRef window, const HMHelpContentRec* content);
