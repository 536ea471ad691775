/*
 * Matches key events against the shortcuts of menu items and writes those shortcuts out for
 * display. Both directions share one table of modifiers, so what a menu shows and what it obeys
 * agree. A matching item gets a status update first and its command only if it can still be
 * chosen.
 */
#include "platform/carbon/menus/Shortcuts.h"

#include <QKeySequence>

#include "platform/carbon/core/Event.h"
#include "platform/carbon/input/KeyCodes.h"
#include "platform/carbon/menus/MenuList.h"

namespace carbon {
namespace {

struct Modifier {
  uint32_t inEvent;
  Qt::KeyboardModifier inQt;
  bool (*isWanted)(uint8_t menuModifiers);
};

// The command key is wanted unless its bit forbids it, the others only if their bit is set:
// modifiers 0 mean command alone.
constexpr Modifier kModifiers[] = {
    {cmdKey, Qt::ControlModifier, [](uint8_t bits) { return !(bits & kMenuNoCommandModifier); }},
    {shiftKey, Qt::ShiftModifier, [](uint8_t bits) { return !!(bits & kMenuShiftModifier); }},
    {optionKey, Qt::AltModifier, [](uint8_t bits) { return !!(bits & kMenuOptionModifier); }},
    {controlKey, Qt::MetaModifier, [](uint8_t bits) { return !!(bits & kMenuControlModifier); }},
};

bool usesVirtualKey(const MenuItem& item) { return item.attributes & kMenuItemAttrUseVirtualKey; }

bool isShortcutOf(const MenuItem& item, Event& key) {
  for (const Modifier& modifier : kModifiers) {
    // Extra modifiers rule a match out as well: Command-Shift-Q does not choose an item that wants
    // Command-Q.
    if (modifier.isWanted(item.modifiers) != !!(key.modifiers() & modifier.inEvent)) return false;
  }
  if (usesVirtualKey(item)) {
    return item.virtualKey == key.get<uint32_t>(kEventParamKeyCode, typeUInt32);
  }
  return item.keyCharacter &&
         key.text(kEventParamKeyUnicodes).compare(QChar(item.keyCharacter), Qt::CaseInsensitive) ==
             0;
}

}  // namespace

QString shortcutText(const MenuItem& item) {
  // Qt numbers its letter keys by their capitals, so 'q' has to become 'Q' first.
  const Qt::Key key = usesVirtualKey(item) ? keyOfVirtualCode(item.virtualKey)
                      : item.keyCharacter  ? Qt::Key(QChar::toUpper(item.keyCharacter))
                                           : Qt::Key_unknown;
  if (key == Qt::Key_unknown) return {};

  Qt::KeyboardModifiers held;
  for (const Modifier& modifier : kModifiers) {
    held.setFlag(modifier.inQt, modifier.isWanted(item.modifiers));
  }
  return QKeySequence(QKeyCombination(held, key)).toString(QKeySequence::NativeText);
}

bool obeyMenuShortcut(Event& key) {
  MenuList& list = MenuList::instance();
  const auto place = list.findItem(
      list.root(), [&](const MenuItem& item) { return isShortcutOf(item, key); },
      [&](const MenuItem& item) { return item.isEnabled() && list.menu(item.submenu)->enabled; });
  if (!place) return false;

  Menu& menu = *place->menu.get();
  const uint64_t serial = menu.item(place->index)->serial;
  menu.sendCommand(kEventCommandUpdateStatus, place->index, kMenuContextKeyMatching);

  // The update handler may have moved, removed or disabled the item, so it is looked up again by
  // serial.
  const MenuItemIndex index = menu.indexOfSerial(serial);
  if (!index || !menu.item(index)->canBeChosen()) return false;
  menu.sendCommand(kEventCommandProcess, index, kMenuContextKeyMatching);
  return true;
}

}  // namespace carbon
