#pragma once

#include <optional>

#include "platform/carbon/Events.h"
#include "platform/carbon/Menus.h"
#include "ui/core/widget/UIWidgetMenu.h"
#include "ui/mac/containers/menus/MacOS_MenuGState.h"

namespace Wexel {

class MenuElement;

// The native side of a menu element: a menu of the menu bar, a submenu hanging from an item, a
// popup menu or a command item. A script's element gets a new native menu or item, which the
// widget owns and deletes with its separators the moment its element is invalidated. An element
// over the host's menu or command finds it through the host's lookup callbacks, and never deletes
// anything.
//
// Menus and commands take their ids from ranges that the host sets aside. A chosen command is
// "onSelect" of its element, the update of its state before it is shown or its shortcut obeyed
// "onDisplay"; a command that no handler took goes on to the host.
//
// Ids and paths: a host names a menu or command by a prefix and its path, such as "file/open",
// and its standard commands by a prefix and a name, such as "quit".
class MacOS_MenuWidget final : public UIWidgetMenu {
 public:
  // The creator of menu widgets. A native handle gives kInternalError: nothing is wrapped.
  static std::unique_ptr<UIWidget> create(ElementBase& element, void* nativeHandle);

  // Each range needs 2048 ids after `first`, which is never handed out, or kOutOfRange.
  static void setMenuIDRange(MenuID first, MenuID last);
  static void setCommandIDRange(MenuCommand first, MenuCommand last);

  // Makes the native menu or item of a new element, in its parent's menu.
  explicit MacOS_MenuWidget(MenuElement& element);

  // Over the host's item that `hostName` names; kUndefined when there is none of the element's
  // kind.
  MacOS_MenuWidget(MenuElement& element, const String& hostName);

  ~MacOS_MenuWidget() override;

  std::optional<HostItem> findItem(const String& path) override;
  std::unique_ptr<UIWidget> createItemWidget(ElementBase& element, const String& id) override;
  String translateId(const String& hostID) override;
  bool isInMenu(const String& path) override;
  int32_t getIndex() override;
  bool isChecked() override;
  void setChecked(bool checked) override;
  void setShortcutKey(const KeyState& key) override;
  int32_t popUp(Position position) override;
  bool walk(const Visitor& visitor, bool postOrder) override;

  bool isValid() override;
  void invalidate() override;
  UIWidgetGState& getGState() override { return gState_; }
  void* getNativeHandle() override;
  bool isEnabled() override;
  void setEnabled(bool enabled) override;
  String getText() override;
  void setText(const String& text) override;
  void notify(const String& callback, const Array& args) override;

  MenuCommand getCommandID() const { return commandID_; }

 private:
  struct Place {
    MenuRef menu;
    MenuItemIndex item;  // 0 for the menu itself
  };

  static MenuID newMenuID();
  static MenuCommand newCommandID();
  static MacOS_MenuWidget* findByCommand(MenuCommand command);
  static OSStatus handleCommand(EventHandlerCallRef call, EventRef event, void* userData);
  static int32_t findMenuBarIndex(MenuID id);
  static bool findHostCommand(const String& path, String& hostName, MenuCommand& command);
  static bool findHostMenu(const String& path, String& hostName, MenuID& id, MenuKind& kind);

  void createNativeItem(MenuElement& element);
  void insertInto(MacOS_MenuWidget& parent, int32_t position, MenuRef menu, bool separatorBefore,
                  bool separatorAfter);
  void insertAboutItem();
  void join();
  void leave();
  void forgetCommand();
  void disposeNativeItem(bool owned);

  // Where the item is; null when it cannot be found. `require` throws kInvalidObject instead.
  std::optional<Place> locateItem();
  Place requireItem();
  MenuRef getMenuRef();

  const MenuKind kind_;
  MenuID menuID_ = 0;
  MenuCommand commandID_ = 0;
  MenuCommand separatorBeforeCommand_ = 0;
  MenuCommand separatorAfterCommand_ = 0;
  bool disposed_ = false;
  MacOS_MenuGState gState_;
};

}  // namespace Wexel
