#include <QApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTimer>

#include "platform/carbon/menus/MenuList.h"
#include "platform/carbon/menus/MenuPane.h"
#include "platform/carbon/qt/FontSpec.h"
#include "platform/carbon/qt/Style.h"
#include "platform/carbon/windows/Canvas.h"
#include "platform/carbon/windows/Window.h"

namespace carbon {
namespace {

constexpr int16_t kMenuBarHeight = 24;

// Mirrors the root menu across the top of a window. There is at most one.
class MenuBar final : public QMenuBar {
 public:
  explicit MenuBar(QWidget& canvas) : QMenuBar(&canvas) {
    setNativeMenuBar(false);
    setStyle(&carbon::style());
    setPalette(carbon::palette());
    setFont(toQFont(FontSpec()));
    setGeometry(0, 0, canvas.width(), kMenuBarHeight);
    canvas.installEventFilter(this);
    connect(this, &QMenuBar::triggered, this, &MenuBar::choose);
    root().onChange = [this] { mirrorRoot(); };
    mirrorRoot();
    show();
  }

  ~MenuBar() override { root().onChange = nullptr; }

 private:
  static Menu& root() { return MenuList::instance().root(); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Resize) {
      resize(static_cast<QResizeEvent*>(event)->size().width(), kMenuBarHeight);
    }
    return QMenuBar::eventFilter(watched, event);
  }

  // A pane may be open, or be filling itself, so those that stay are left alone.
  void mirrorRoot() {
    QList<QAction*> unused = actions();
    QList<QAction*> wanted;
    for (MenuItemIndex index = 1; index <= root().count(); ++index) {
      Menu* menu = MenuList::instance().menu(root().item(index)->submenu);
      if (!menu) continue;
      QAction* action = takeActionFor(*menu, unused);
      action->setText(MenuPane::literal(menu->title));
      action->setEnabled(menu->enabled);
      wanted.append(action);
    }
    if (wanted == actions()) return;
    clear();
    addActions(wanted);
    for (QAction* action : unused) action->menu()->deleteLater();
  }

  QAction* takeActionFor(Menu& menu, QList<QAction*>& candidates) {
    for (qsizetype index = 0; index < candidates.size(); ++index) {
      const auto* pane = static_cast<MenuPane*>(candidates[index]->menu());
      if (pane->shows(menu)) return candidates.takeAt(index);
    }
    return (new MenuPane(menu, kMenuContextMenuBarTracking, this))->menuAction();
  }

  // The command waits until Qt is done with the menu: its handler may open a dialog, or close this
  // very window.
  void choose(QAction* action) {
    const auto place = MenuPane::placeOf(action);
    if (!place) return;
    const uint64_t serial = place->menu.get()->item(place->index)->serial;
    QTimer::singleShot(0, qApp, [menu = place->menu, serial] {
      menu.get()->sendCommand(kEventCommandProcess, menu.get()->indexOfSerial(serial),
                              kMenuContextMenuBarTracking);
    });
  }
};

}  // namespace
}  // namespace carbon

OSStatus ShowMenuBarInWindow(WindowRef window) {
  static QPointer<QMenuBar> shown;
  if (!IsValidWindowPtr(window)) return paramErr;
  if (!window->canvas()) return errWindowWrongStateErr;
  delete shown;
  shown = new carbon::MenuBar(*window->canvas());
  return noErr;
}

int16_t GetMBarHeight() { return carbon::kMenuBarHeight; }
