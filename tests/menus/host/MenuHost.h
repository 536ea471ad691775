// What the menu tests' host has of its own: a window that shows the menu bar, a "File" menu with
// a submenu, its commands, and a log of the commands that reached it.
#pragma once

#include <string>
#include <vector>

#include "platform/carbon/Menus.h"
#include "platform/carbon/Windows.h"

struct MenuHost {
  // The ids of the host's own menus and commands, by the names that the toolkit asks for.
  static int16_t lookupMenu(const char* name, void* host);
  static uint32_t lookupCommand(const char* name, void* host);

  // Makes the menus and the window, and hears the commands that nobody else took.
  void open();
  void close();

  WindowRef window = nullptr;
  CFRef<MenuRef> file;
  CFRef<MenuRef> recent;
  std::vector<std::string> heard;  // each command as its four characters
};
