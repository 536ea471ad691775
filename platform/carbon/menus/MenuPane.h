#pragma once

#include <QMenu>
#include <optional>

#include "platform/carbon/menus/Menu.h"

namespace carbon {

// A menu on the screen. It fills itself from the model each time it opens.
class MenuPane final : public QMenu {
 public:
  // `context` goes into the command events.
  explicit MenuPane(Menu& menu, uint32_t context = kMenuContextPopUpTracking,
                    QWidget* parent = nullptr);

  const Menu& menu() const { return *menu_.get(); }

  // Opens at a place on the screen, with the item `current` highlighted, and waits for a choice.
  // Sends no command for it.
  std::optional<MenuPlace> choose(QPoint position, MenuItemIndex current = 0);

  // Where the item that an action of any pane stands for is now, unless it has gone.
  static std::optional<MenuPlace> placeOf(const QAction* action);

  // The text as Qt's menus want it.
  static QString literal(QString text);

 private:
  void fill();
  void addItem(const MenuItem& item);

  CFRef<Menu*> menu_;
  const uint32_t context_;
  MenuItemIndex current_ = 0;
};

}  // namespace carbon
