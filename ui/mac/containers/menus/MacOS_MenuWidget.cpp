#include "ui/mac/containers/menus/MacOS_MenuWidget.h"

#include "ui/core/Text.h"
#include "ui/core/properties/WidgetAccess.h"
#include "ui/elements/menus/MenuElement.h"
#include "ui/events/KeyState.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"

namespace Wexel {
namespace {

bool isMenu(MenuKind kind) {
  return kind == MenuKind::kMenu || kind == MenuKind::kSubmenu || kind == MenuKind::kPopupMenu;
}

// Those whose text and enabled state are their item's, or their menu's.
bool hasItemState(MenuKind kind) {
  return kind == MenuKind::kMenu || kind == MenuKind::kSubmenu || kind == MenuKind::kCommand;
}

// The host's application menu already has them: an element of that path stands for it.
constexpr struct {
  const char* path;
  MenuCommand command;
} kApplicationCommands[] = {
    {"file/quit", kHICommandQuit},
    {"tools/preferences", kHICommandPreferences},
};

}  // namespace

std::unique_ptr<UIWidget> MacOS_MenuWidget::create(ElementBase& element, void* nativeHandle) {
  auto* menu = dynamic_cast<MenuElement*>(&element);
  if (nativeHandle || !menu) throw RuntimeError(kInternalError);
  return std::make_unique<MacOS_MenuWidget>(*menu);
}

MacOS_MenuWidget::MacOS_MenuWidget(MenuElement& element)
    : UIWidgetMenu(element), kind_(element.getKind()), gState_(*this) {
  try {
    createNativeItem(element);
  } catch (...) {
    disposeNativeItem(ownsNativeHandle());
    throw;
  }
  join();
}

MacOS_MenuWidget::MacOS_MenuWidget(MenuElement& element, const String& hostName)
    : UIWidgetMenu(element), kind_(element.getKind()), gState_(*this) {
  setOwnsNativeHandle(false);
  const String path = MenuElement::idFromHostId(hostName);
  String asked;
  bool found = false;
  if (kind_ == MenuKind::kMenu || kind_ == MenuKind::kSubmenu) {
    MenuID id = 0;
    MenuKind kind = MenuKind::kMenu;
    found = findHostMenu(path, asked, id, kind) && asked == hostName && kind == kind_;
    if (found) menuID_ = id;
  } else if (kind_ == MenuKind::kCommand) {
    MenuCommand command = 0;
    found = findHostCommand(path, asked, command) && asked == hostName;
    if (found) commandID_ = command;
  }
  if (!found) throw RuntimeError(kUndefined);
  join();
}

MacOS_MenuWidget::~MacOS_MenuWidget() {
  disposeNativeItem(ownsNativeHandle());
  leave();
}

// ---- The native item

void MacOS_MenuWidget::createNativeItem(MenuElement& element) {
  auto* parent = widgetAs<MacOS_MenuWidget>(getParentWidget());
  if (kind_ == MenuKind::kCommand) {
    const String path = translateId(element.getId());
    for (const auto& [standardPath, command] : kApplicationCommands) {
      if (path != standardPath) continue;
      commandID_ = command;
      setOwnsNativeHandle(false);
      return;
    }
    if (path == "help/about") {
      commandID_ = kHICommandAbout;
      return insertAboutItem();
    }
    commandID_ = path == "tools/allToFront" ? kHICommandBringAllToFront : newCommandID();
    if (parent) menuID_ = parent->menuID_;
  }

  CFRef<MenuRef> menu;
  if (isMenu(kind_)) {
    menuID_ = newMenuID();
    if (kind_ == MenuKind::kSubmenu) commandID_ = newCommandID();
    checkOSStatus(CreateNewMenu(menuID_, kMenuAttrCondenseSeparators, menu.out()));
  }

  if (parent) {
    insertInto(*parent, element.getPosition(), menu.get(),
               element.getStoredValue(PropertyID::kSeparatorBefore).getBool(),
               element.getStoredValue(PropertyID::kSeparatorAfter).getBool());
  } else if (kind_ == MenuKind::kPopupMenu) {
    InsertMenu(menu.get(), kInsertHierarchicalMenu);
  }
}

void MacOS_MenuWidget::insertInto(MacOS_MenuWidget& parent, int32_t position, MenuRef menu,
                                  bool separatorBefore, bool separatorAfter) {
  if (parent.kind_ == MenuKind::kMenuBar) {
    MenuID before = 0;
    const CFRef root(AcquireRootMenu());
    if (position >= 0 && GetMenuItemHierarchicalID(root.get(), position + 1, &before) != noErr) {
      before = 0;
    }
    InsertMenu(menu, before);
    return;
  }

  const MenuRef parentMenu = parent.getMenuRef();
  MenuItemIndex after = position < 0 ? CountMenuItems(parentMenu) : position;
  const auto insert = [&](MenuItemAttributes attributes, MenuCommand command) {
    checkOSStatus(InsertMenuItemTextWithCFString(parentMenu, nullptr, after, attributes, command));
  };
  if (separatorBefore) {
    separatorBeforeCommand_ = newCommandID();
    insert(kMenuItemAttrSeparator, separatorBeforeCommand_);
    ++after;
  }
  if (commandID_) {
    insert(0, commandID_);
    ++after;
  }
  if (kind_ == MenuKind::kSubmenu) {
    InsertMenu(menu, kInsertHierarchicalMenu);
    MenuRef holder = nullptr;
    MenuItemIndex item = 0;
    checkOSStatus(GetIndMenuItemWithCommandID(parentMenu, commandID_, &holder, &item));
    checkOSStatus(SetMenuItemHierarchicalID(holder, item, menuID_));
  }
  if (separatorAfter) {
    separatorAfterCommand_ = newCommandID();
    insert(kMenuItemAttrSeparator, separatorAfterCommand_);
  }
}

// At the top of the application menu, above a separator of its own.
void MacOS_MenuWidget::insertAboutItem() {
  MenuRef applicationMenu = nullptr;
  checkOSStatus(
      GetIndMenuItemWithCommandID(nullptr, kHICommandPreferences, &applicationMenu, nullptr));
  checkOSStatus(InsertMenuItemTextWithCFString(applicationMenu, nullptr, 0, 0, commandID_));
  separatorAfterCommand_ = newCommandID();
  checkOSStatus(InsertMenuItemTextWithCFString(applicationMenu, nullptr, 1, kMenuItemAttrSeparator,
                                               separatorAfterCommand_));
}

// Once, when the element is invalidated: a script that still holds it must not keep the item.
void MacOS_MenuWidget::disposeNativeItem(bool owned) {
  if (std::exchange(disposed_, true) || !owned || kind_ == MenuKind::kMenuBar) return;
  const std::optional<Place> place = locateItem();
  if (!place) return;

  if (kind_ == MenuKind::kCommand) {
    DeleteMenuItem(place->menu, place->item);
  } else {
    DeleteMenu(std::exchange(menuID_, 0));
    if (kind_ == MenuKind::kSubmenu) DeleteMenuItem(place->menu, place->item);
  }
  for (const MenuCommand separator : {separatorBeforeCommand_, separatorAfterCommand_}) {
    MenuRef holder = nullptr;
    MenuItemIndex item = 0;
    if (separator && GetIndMenuItemWithCommandID(nullptr, separator, &holder, &item) == noErr) {
      DeleteMenuItem(holder, item);
    }
  }
}

std::optional<MacOS_MenuWidget::Place> MacOS_MenuWidget::locateItem() {
  if (kind_ == MenuKind::kMenuBar || kind_ == MenuKind::kUnplaced) return std::nullopt;
  Place place{nullptr, 0};
  if (commandID_) {
    if (GetIndMenuItemWithCommandID(nullptr, commandID_, &place.menu, &place.item) != noErr) {
      return std::nullopt;
    }
  } else if (isMenu(kind_)) {
    place.menu = GetMenuHandle(menuID_);
  }
  if (!place.menu) return std::nullopt;
  return place;
}

MacOS_MenuWidget::Place MacOS_MenuWidget::requireItem() {
  const std::optional<Place> place = locateItem();
  if (!place) throw RuntimeError(kInvalidObject);
  return *place;
}

MenuRef MacOS_MenuWidget::getMenuRef() {
  if (!isMenu(kind_)) throw RuntimeError(kInvalidObject);
  return GetMenuHandle(menuID_);
}

// ---- What the element asks

bool MacOS_MenuWidget::isValid() {
  if (!UIWidget::isValid()) return false;
  return kind_ == MenuKind::kMenuBar || kind_ == MenuKind::kPopupMenu || locateItem();
}

void MacOS_MenuWidget::invalidate() {
  disposeNativeItem(ownsNativeHandle());
  forgetCommand();
  UIWidget::invalidate();
}

void* MacOS_MenuWidget::getNativeHandle() { return GetMenuHandle(menuID_); }

int32_t MacOS_MenuWidget::getIndex() {
  switch (kind_) {
    case MenuKind::kMenuBar:
    case MenuKind::kPopupMenu: return 0;
    case MenuKind::kMenu: {
      const int32_t index = findMenuBarIndex(menuID_);
      if (index == 0) throw RuntimeError(kInternalError);
      return index - 1;
    }
    default: return requireItem().item - 1;
  }
}

bool MacOS_MenuWidget::isEnabled() {
  if (!hasItemState(kind_)) return true;
  const Place place = requireItem();
  MenuItemDataRec data;
  checkOSStatus(CopyMenuItemData(place.menu, place.item, &data));
  return data.enabled;
}

void MacOS_MenuWidget::setEnabled(bool enabled) {
  if (!hasItemState(kind_)) return;
  const Place place = requireItem();
  MenuItemDataRec data;
  data.enabled = enabled;
  checkOSStatus(SetMenuItemData(place.menu, place.item, &data));
}

String MacOS_MenuWidget::getText() {
  if (!hasItemState(kind_)) return {};
  const Place place = requireItem();
  CFStringHolder text;
  if (place.item == 0) {
    checkOSStatus(CopyMenuTitleAsCFString(place.menu, text.ref()));
  } else {
    checkOSStatus(CopyMenuItemTextAsCFString(place.menu, place.item, text.ref()));
  }
  return text.toString();
}

void MacOS_MenuWidget::setText(const String& text) {
  if (!hasItemState(kind_)) return;
  const Place place = requireItem();
  const CFStringHolder shown(stripMnemonics(text));
  if (place.item == 0) {
    checkOSStatus(SetMenuTitleWithCFString(place.menu, shown.get()));
  } else {
    checkOSStatus(SetMenuItemTextWithCFString(place.menu, place.item, shown.get()));
  }
}

bool MacOS_MenuWidget::isChecked() {
  if (kind_ != MenuKind::kCommand) return false;
  const Place place = requireItem();
  int16_t mark = noMark;
  GetItemMark(place.menu, place.item, &mark);
  return mark != noMark;
}

void MacOS_MenuWidget::setChecked(bool checked) {
  if (kind_ != MenuKind::kCommand) return;
  const Place place = requireItem();
  SetItemMark(place.menu, place.item, checked ? checkMark : noMark);
}

// Clearing takes away only what setting added, so a disabled item stays disabled.
void MacOS_MenuWidget::setShortcutKey(const KeyState& key) {
  const Place place = requireItem();
  if (!key.hasKey()) {
    checkOSStatus(SetMenuItemCommandKey(place.menu, place.item, true, 0));
    checkOSStatus(SetMenuItemModifiers(place.menu, place.item, kMenuNoCommandModifier));
    checkOSStatus(ChangeMenuItemAttributes(place.menu, place.item, 0, kMenuItemAttrUseVirtualKey));
    return;
  }

  uint8_t modifiers = key.hasModifier(KeyModifier::kCommand) ? 0 : kMenuNoCommandModifier;
  if (key.hasModifier(KeyModifier::kShift)) modifiers += kMenuShiftModifier;
  if (key.hasModifier(KeyModifier::kOption)) modifiers += kMenuOptionModifier;
  if (key.hasModifier(KeyModifier::kControl)) modifiers += kMenuControlModifier;
  checkOSStatus(SetMenuItemCommandKey(place.menu, place.item, false, 0));
  checkOSStatus(
      SetMenuItemCommandKey(place.menu, place.item, true, static_cast<uint16_t>(key.getKeyCode())));
  checkOSStatus(SetMenuItemModifiers(place.menu, place.item, modifiers));
  checkOSStatus(ChangeMenuItemAttributes(place.menu, place.item, kMenuItemAttrUseVirtualKey, 0));
}

int32_t MacOS_MenuWidget::popUp(Position position) {
  if (kind_ != MenuKind::kPopupMenu) throw RuntimeError(kInternalError);
  return PopUpMenuSelect(GetMenuHandle(menuID_), MacOS_toCoordinate(position.y),
                         MacOS_toCoordinate(position.x));
}

void MacOS_MenuWidget::notify(const String& callback, const Array& args) {
  if (callback == "onSelect" || callback == "onDisplay") {
    ignoreCode(callHandler(callback), kEventHappened);
  } else {
    UIWidget::notify(callback, args);
  }
}

}  // namespace Wexel
