/*
 * Shows a Menu as a Qt popup. Each opening first sends status updates, so that handlers can adjust
 * the model, and then rebuilds the actions from it. An action stores its item's serial, by which
 * placeOf finds the item's current number after a choice. PopUpMenuSelect runs a pane for one
 * choice, sends the command and packs the result.
 */
#include "platform/carbon/menus/MenuPane.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

#include "platform/carbon/core/StartUp.h"
#include "platform/carbon/menus/MenuList.h"
#include "platform/carbon/menus/Shortcuts.h"
#include "platform/carbon/qt/FontSpec.h"
#include "platform/carbon/qt/Style.h"

namespace carbon {
namespace {

// A long menu scrolls instead of filling the screen with columns.
class ScrollingMenuStyle final : public QProxyStyle {
 public:
  ScrollingMenuStyle() : QProxyStyle(u"Fusion"_qs) { setParent(qApp); }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    return hint == SH_Menu_Scrollable || QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

QStyle* menuStyle() {
  // The application owns the style and deletes it on its way out; the QPointer then turns null and
  // a later call makes a new one.
  static QPointer<QStyle> shared;
  if (!shared) shared = new ScrollingMenuStyle;
  return shared;
}

}  // namespace

MenuPane::MenuPane(Menu& menu, uint32_t context, QWidget* parent)
    : QMenu(parent), menu_(CFRef<Menu*>::retain(&menu)), context_(context) {
  setStyle(menuStyle());
  setPalette(carbon::palette());
  setFont(toQFont(FontSpec()));
  setSeparatorsCollapsible(menu.attributes & kMenuAttrCondenseSeparators);
  setMinimumWidth(std::max(0, menu.size.width()));
  connect(this, &QMenu::aboutToShow, this, &MenuPane::fill);
}

std::optional<MenuPlace> MenuPane::choose(QPoint position, MenuItemIndex current) {
  warnIfHeadless();
  // Must be set before exec, which opens the pane and so runs fill.
  current_ = current;
  return placeOf(exec(position));
}

std::optional<MenuPlace> MenuPane::placeOf(const QAction* action) {
  const auto* pane = action ? dynamic_cast<const MenuPane*>(action->parent()) : nullptr;
  if (!pane) return std::nullopt;

  // Separators store no serial and read as 0, which no item has.
  const MenuItemIndex index = pane->menu_.get()->indexOfSerial(action->data().toULongLong());
  if (!index) return std::nullopt;
  return MenuPlace{pane->menu_, index};
}

// Qt takes a single & for a mnemonic and a tab for the start of the shortcut, so "Cut & Paste"
// becomes "Cut && Paste".
QString MenuPane::literal(QString text) {
  return text.replace(u'&', u"&&"_qs).replace(u'\t', u' ');
}

void MenuPane::fill() {
  // The handlers may change the menu, and may even do away with the window that shows it.
  const CFRef<Menu*> kept = menu_;
  const QPointer<MenuPane> alive(this);
  Menu& menu = *kept.get();
  for (MenuItemIndex index = 1; index <= menu.count(); ++index) {
    menu.sendCommand(kEventCommandUpdateStatus, index, context_);
    if (!alive) return;
  }

  clear();
  // clear() leaves the submenu panes of the last opening behind as children, and they would pile
  // up.
  for (QMenu* submenu : findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) submenu->deleteLater();
  for (MenuItemIndex index = 1; index <= menu.count(); ++index) addItem(*menu.item(index));
  // Each item added exactly one action, separators included, so item n is action n - 1.
  if (menu.item(current_)) setActiveAction(actions().at(current_ - 1));
}

void MenuPane::addItem(const MenuItem& item) {
  if (item.isSeparator()) {
    addSeparator();
    return;
  }

  Menu* submenu = MenuList::instance().menu(item.submenu);
  QAction* action =
      submenu ? addMenu(new MenuPane(*submenu, context_, this)) : addAction(QString());
  const QString text = item.text.isEmpty() && submenu ? submenu->title : item.text;
  const QString shortcut = shortcutText(item);
  // The tab goes in after literal(), which would turn it into a space.
  action->setText(shortcut.isEmpty() ? literal(text) : literal(text) + u'\t' + shortcut);
  action->setIcon(item.icon);
  action->setEnabled(menu_.get()->enabled && item.isEnabled() && (!submenu || submenu->enabled));
  action->setCheckable(item.mark != noMark);
  action->setChecked(item.mark != noMark);
  action->setData(QVariant::fromValue<qulonglong>(item.serial));
}

}  // namespace carbon

int32_t PopUpMenuSelect(MenuRef menu, int16_t top, int16_t left) {
  carbon::Menu* model = carbon::Menu::find(menu);
  if (!model) return 0;
  carbon::startUp();
  const auto choice = carbon::MenuPane(*model).choose({left, top});
  if (!choice) return 0;

  carbon::Menu& chosen = *choice->menu.get();
  chosen.sendCommand(kEventCommandProcess, choice->index, kMenuContextPopUpTracking);
  // The menu may be a submenu of the one passed in. Item 3 of menu 5 gives 0x00050003.
  return (chosen.id << 16) | (choice->index & 0xffff);
}
