#pragma once

#include "ui/core/Types.h"

// What the property components need of element classes that are defined above them. Such a class
// inherits its role beside ElementBase.

namespace Wexel {

class ListItemRole {
 public:
  // One element for each column after the first.
  virtual Array getSubItems() const = 0;

 protected:
  ~ListItemRole() = default;
};

class MenuRole {
 public:
  virtual String getId() const = 0;

  // The menu element of this id, anywhere among the menus, or null.
  virtual Ref<LiveObject> findById(const String& id) = 0;

  virtual void removeFromMenu() = 0;

 protected:
  ~MenuRole() = default;
};

}  // namespace Wexel
