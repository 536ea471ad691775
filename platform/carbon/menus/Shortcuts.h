#pragma once

#include <QString>

namespace carbon {

class Event;
struct MenuItem;

// The item's shortcut as a menu shows it; empty without one.
QString shortcutText(const MenuItem& item);

// Chooses the item of the menu bar whose shortcut the raw key event is, and answers whether there
// was one that could be chosen.
bool obeyMenuShortcut(Event& key);

}  // namespace carbon
