#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// An item of a menu that a script defines. See QSession::CreateCustomMenu.
class QCustomMenu : public QHandle<QCCustomMenu> {
 public:
  using QHandle::QHandle;

  QString GetDisplayName() const;
  QString GetMenuID() const;
  uint16_t GetHandlerID() const;
  bool IsEnabled() const;
  bool IsDivider() const;
  bool HasSubItems() const;
  bool IsCommandModalUI() const;
  bool IsCommandNotifyingProgress() const;
};

}  // namespace orvex::q
