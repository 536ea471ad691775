#pragma once

#include <functional>
#include <optional>

#include "ui/core/widget/UIWidget.h"

namespace Wexel {

enum class MenuKind {
  kMenuBar = 1,
  kMenu = 2,  // in the menu bar
  kSubmenu = 3,
  kCommand = 4,
  kUnplaced = 5,  // made by `new`, and not yet placed
  kPopupMenu = 6,
};

// The widget of a menu bar, a menu or a command. The first one made is the menu bar's, which
// outlives the others.
class UIWidgetMenu : public UIWidget {
 public:
  struct HostItem {
    String name;
    MenuKind kind;
  };

  // Answers whether the walk goes on, and sets `removed` when it has removed the widget's item.
  using Visitor = std::function<bool(UIWidgetMenu& widget, bool& removed)>;

  static UIWidgetMenu* getMenuBar();

  ~UIWidgetMenu() override;

  // Asked of the menu bar about the host's own menus. By default it knows none, and ids stay.
  virtual std::optional<HostItem> findItem(const String& id);
  virtual std::unique_ptr<UIWidget> createItemWidget(ElementBase& element, const String& id);
  virtual String translateId(const String& hostID);

  // The item's place. By default it is in no menu.
  virtual String getParentMenuId();
  virtual bool isInMenu(const String& menuID);

  // By default these throw kNotSupported.
  virtual int32_t getIndex();
  virtual bool isChecked();
  virtual void setChecked(bool checked);

  // By default these do nothing.
  virtual void setShortcutKey(const KeyState& key);
  virtual void willDetach();

  // Shows a popup menu with its corner at this place on the screen.
  virtual int32_t popUp(Position position) = 0;

  // Visits the menu and its items, depth first. False when the visitor ended the walk.
  virtual bool walk(const Visitor& visitor, bool postOrder) = 0;

 protected:
  explicit UIWidgetMenu(ElementBase& element);
};

}  // namespace Wexel
