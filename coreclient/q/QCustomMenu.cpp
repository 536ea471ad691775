#include "coreclient/q/QCustomMenu.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QString QCustomMenu::GetDisplayName() const {
  return QString(call(proc::CustomMenu::GetDisplayName, *this));
}

QString QCustomMenu::GetMenuID() const { return QString(call(proc::CustomMenu::GetMenuID, *this)); }

uint16_t QCustomMenu::GetHandlerID() const {
  return static_cast<uint16_t>(call(proc::CustomMenu::GetHandlerID, *this));
}

bool QCustomMenu::IsEnabled() const { return call(proc::CustomMenu::IsEnabled, *this); }

bool QCustomMenu::IsDivider() const { return call(proc::CustomMenu::IsDivider, *this); }

bool QCustomMenu::HasSubItems() const { return call(proc::CustomMenu::HasSubItems, *this); }

bool QCustomMenu::IsCommandModalUI() const {
  return call(proc::CustomMenu::IsCommandModalUI, *this);
}

bool QCustomMenu::IsCommandNotifyingProgress() const {
  return call(proc::CustomMenu::IsCommandNotifyingProgress, *this);
}

}  // namespace orvex::q
