#pragma once

#include "coreclient/Handles.h"
#include "frame/Morvane.h"

// Menus that a handle's menu handlers define. <morvane/morvane.h> has the contract.
namespace MVScripting {

// What a menu is about. Handlers get it as their `context` argument.
struct MenuSubject {
  orvex::q::QProject project;
  orvex::q::QNodeList selection;
};

bool createMenu(Morvane& handle, const MenuSubject& subject, const orvex::q::QString& location,
                orvex::q::QCustomMenuList& menuList);

bool executeMenuItem(Morvane& handle, const MenuSubject& subject,
                     const orvex::q::QCustomMenu& item);

}  // namespace MVScripting
