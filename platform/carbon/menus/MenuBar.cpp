#include <QApplication>
#include <QHash>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTimer>
#include <utility>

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
    root().onChange = [this] { scheduleMirror(); };
    mirrorRoot();
    show();
  }

  // Mirrors what has changed since the last time, once the caller is done changing.
  void flush() {
    if (mirrorPending_) mirrorRoot();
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

  // A script may change many menus in a row; the bar follows once it is done.
  void scheduleMirror() {
    if (std::exchange(mirrorPending_, true)) return;
    QMetaObject::invokeMethod(this, &MenuBar::flush, Qt::QueuedConnection);
  }

  // A pane may be open, or be filling itself, so those that stay are left alone.
  void mirrorRoot() {
    mirrorPending_ = false;
    QHash<const Menu*, QAction*> unused;
    for (QAction* action : actions())
      unused.insert(&static_cast<MenuPane*>(action->menu())->menu(), action);
    QList<QAction*> wanted;
    for (MenuItemIndex index = 1; index <= root().count(); ++index) {
      Menu* menu = MenuList::instance().menu(root().item(index)->submenu);
      if (!menu) continue;
      QAction* action = unused.take(menu);
      if (!action) action = (new MenuPane(*menu, kMenuContextMenuBarTracking, this))->menuAction();
      action->setText(MenuPane::literal(menu->title));
      action->setEnabled(menu->enabled);
      wanted.append(action);
    }
    if (wanted != actions()) replaceActions(wanted);
    for (QAction* action : std::as_const(unused)) action->menu()->deleteLater();
  }

  // Qt lays the whole bar out again for each action that a visible bar gains or loses, so unless
  // one of its menus is open the bar takes its new actions while hidden, and is laid out once.
  void replaceActions(const QList<QAction*>& wanted) {
    const bool quiet = !activeAction() && !QApplication::activePopupWidget();
    if (quiet) setVisible(false);
    clear();
    addActions(wanted);
    if (quiet) setVisible(true);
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

  bool mirrorPending_ = false;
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
