// The ids that menu widgets hand out, the commands they answer, and their walks.

#include <set>
#include <unordered_map>

#include "platform/carbon/Commands.h"
#include "platform/carbon/Events.h"
#include "platform/lifetime/Forever.h"
#include "ui/core/element/ElementBase.h"
#include "ui/mac/containers/events/SlowHandlerWatch.h"
#include "ui/mac/containers/menus/MacOS_MenuWidget.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {
namespace {

constexpr int64_t kLeastIDsInRange = 2048;

template <class ID>
struct IDRange {
  ID first = 0;
  ID next = 0;
  ID last = 0;

  void set(ID from, ID to) {
    if (from >= to || int64_t{to} < int64_t{from} + kLeastIDsInRange) {
      throw RuntimeError(kOutOfRange, static_cast<double>(to));
    }
    first = next = from;
    last = to;
  }

  // The next id for which `isTaken` is false. After a whole round without one it gives up, where
  // it would otherwise look for ever.
  template <class IsTaken>
  ID take(IsTaken&& isTaken) {
    for (int64_t tries = int64_t{last} - int64_t{first}; tries > 0; --tries) {
      if (next >= last) next = first;
      ++next;
      if (!isTaken(next)) return next;
    }
    throw RuntimeError(kOutOfRange, static_cast<double>(last));
  }
};

constexpr EventTypeSpec kCommandEvents[] = {
    {kEventClassCommand, kEventCommandUpdateStatus},
    {kEventClassCommand, kEventCommandProcess},
};

struct MenuWidgets {
  std::unordered_map<MenuCommand, MacOS_MenuWidget*> byCommand;
  IDRange<MenuID> menuIDs;
  IDRange<MenuCommand> commandIDs;
  int32_t living = 0;
  EventHandlerRef handler = nullptr;
};

// Never destroyed: widgets may be destroyed while the process exits.
MenuWidgets& widgets() {
  static lifetime::Forever<MenuWidgets> shared;
  return *shared;
}

bool isMenu(MenuKind kind) {
  return kind == MenuKind::kMenu || kind == MenuKind::kSubmenu || kind == MenuKind::kPopupMenu;
}

}  // namespace

void MacOS_MenuWidget::setMenuIDRange(MenuID first, MenuID last) {
  widgets().menuIDs.set(first, last);
}

void MacOS_MenuWidget::setCommandIDRange(MenuCommand first, MenuCommand last) {
  widgets().commandIDs.set(first, last);
}

MenuID MacOS_MenuWidget::newMenuID() {
  return widgets().menuIDs.take([](MenuID id) { return GetMenuHandle(id) != nullptr; });
}

MenuCommand MacOS_MenuWidget::newCommandID() {
  return widgets().commandIDs.take([](MenuCommand command) {
    return GetIndMenuItemWithCommandID(nullptr, command, nullptr, nullptr) == noErr;
  });
}

MacOS_MenuWidget* MacOS_MenuWidget::findByCommand(MenuCommand command) {
  const auto found = widgets().byCommand.find(command);
  return found == widgets().byCommand.end() ? nullptr : found->second;
}

void MacOS_MenuWidget::join() {
  if (commandID_) widgets().byCommand[commandID_] = this;
  if (widgets().living++ > 0) return;
  checkOSStatus(InstallEventHandler(GetApplicationEventTarget(), handleCommand, kCommandEvents,
                                    nullptr, &widgets().handler));
  EnableMenuCommand(nullptr, kHICommandPreferences);
}

void MacOS_MenuWidget::forgetCommand() {
  if (findByCommand(commandID_) == this) widgets().byCommand.erase(commandID_);
}

void MacOS_MenuWidget::leave() {
  forgetCommand();
  if (--widgets().living > 0) return;
  RemoveEventHandler(std::exchange(widgets().handler, nullptr));
  widgets().byCommand.clear();
}

OSStatus MacOS_MenuWidget::handleCommand(EventHandlerCallRef, EventRef event, void*) {
  const uint32_t kind = GetEventKind(event);
  HICommand command;
  GetEventParameter(event, kEventParamDirectObject, typeHICommand, command);
  uint32_t context = 0;
  GetEventParameter(event, kEventParamMenuContext, typeUInt32, context);
  if (!(command.attributes & kHICommandFromMenu) || (context & kMenuContextCommandIDSearch)) {
    return eventNotHandledErr;
  }

  MacOS_MenuWidget* widget = findByCommand(command.commandID);
  if (!widget || !widget->isValid()) return eventNotHandledErr;
  const Ref<ElementBase> element = &widget->getElement();
  const SlowHandlerWatch watch;
  const char* callback = kind == kEventCommandUpdateStatus ? "onDisplay" : "onSelect";
  Error errors;
  Variant result;
  const Code code =
      catchErrors(&errors, [&] { return widget->callHandler(callback, {}, result, &errors); });
  if (code != kOk && code != kNotAFunction) {
    element->traceError("handling event: " + errors.getFullText());
  }
  return code == kOk ? noErr : eventNotHandledErr;
}

// Each registered item is visited once, although a removal may also take away separators and the
// item that carried a submenu: the items are looked over from the top again after each visit.
bool MacOS_MenuWidget::walk(const Visitor& visitor, bool postOrder) {
  bool removed = false;
  if (kind_ == MenuKind::kCommand) return visitor(*this, removed);
  if (!postOrder && !visitor(*this, removed)) return false;

  std::set<MenuCommand> visited;
  MenuItemIndex index = 1;
  while (const MenuRef menu = GetMenuHandle(menuID_)) {
    if (index > CountMenuItems(menu)) break;
    MenuCommand command = 0;
    GetMenuItemCommandID(menu, index, &command);
    MacOS_MenuWidget* child = findByCommand(command);
    if (!child || child == this || !visited.insert(command).second) {
      ++index;
      continue;
    }

    removed = false;
    const bool goesOn =
        isMenu(child->kind_) ? child->walk(visitor, postOrder) : visitor(*child, removed);
    if (!goesOn) return false;
    index = 1;
  }

  removed = false;
  return !postOrder || visitor(*this, removed);
}

}  // namespace Wexel
