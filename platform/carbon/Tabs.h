// A row of tabs above a framed pane. Tabs count from 1; the control's maximum is their number and
// its value the selected one. A click sets the value and then sends a hit whose part is that tab.
#pragma once

#include "platform/carbon/Controls.h"

// The data of a tab, whose number is the part. The name is copied when set, and lent when read.
constexpr OSType kControlTabInfoTag = 'tabi';
struct ControlTabInfoRecV1 {
  int16_t version = 1;
  int16_t iconSuiteID = 0;
  CFStringRef name = nullptr;
};

OSStatus CreateTabsControl(WindowRef window, const QDRect* bounds, ControlRef* control);
OSStatus SetTabEnabled(ControlRef control, int16_t tab, bool enabled);

// The inside of the pane, relative to the control's top left corner.
OSStatus GetTabContentRect(ControlRef control, QDRect* content);
