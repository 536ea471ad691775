/*
 * Implements a button that shows the current item of a menu and lets the user choose another, with
 * the control's value as the item's index. Mouse and space bar open the menu in a pane, and the
 * arrow keys step through the items directly. Opening the menu or tracking the mouse can destroy
 * the button, so isAlive is asked before its members are used again.
 */
#include <QPainter>

#include "platform/carbon/Input.h"
#include "platform/carbon/StandardControls.h"
#include "platform/carbon/controls/Control.h"
#include "platform/carbon/menus/Menu.h"
#include "platform/carbon/menus/MenuPane.h"
#include "platform/carbon/qt/Style.h"

namespace carbon {
namespace {

class PopupButton final : public Control {
 public:
  // The menu may outlive the button, and its onChange holds a pointer to the button, so it is
  // cleared here.
  ~PopupButton() override { setMenu(nullptr); }

  OSStatus setData(ControlPartCode part, OSType tag, size_t size, const void* data) override {
    if (tag != kControlPopupButtonOwnedMenuRefTag) return Control::setData(part, tag, size, data);
    return applyData<MenuRef>(size, data, [this](MenuRef menu) { setMenu(Menu::find(menu)); });
  }

 private:
  static constexpr QSize kIconSize{16, 16};
  static constexpr int kLabelLift = 1;  // The style sets it below the middle.

  void setMenu(Menu* menu) {
    // Comes before the assignment, which may release the old menu.
    if (menu_) menu_.get()->onChange = nullptr;
    menu_ = CFRef<Menu*>::retain(menu);
    if (menu) menu->onChange = [this] { invalidate(); };
  }

  const MenuItem* item(MenuItemIndex index) const {
    return menu_ ? menu_.get()->item(index) : nullptr;
  }

  void paint(QPainter& painter) override {
    QStyleOptionComboBox option;
    initTextOption(option, painter);
    // A value that matches no item leaves the text and icon empty.
    if (const MenuItem* current = item(value())) {
      option.currentText = current->text;
      option.currentIcon = current->icon;
      option.iconSize = kIconSize;
    }
    style().drawComplexControl(QStyle::CC_ComboBox, &option, &painter);
    // Moved only after the box is drawn, so that the label alone is lifted.
    option.rect.translate(0, -kLabelLift);
    style().drawControl(QStyle::CE_ComboBoxLabel, &option, &painter);
  }

  ControlPartCode hitTest(QPointF position) const override {
    return QRectF(localRect()).contains(position) ? kControlLabelPart
                                                  : ControlPartCode{kControlNoPart};
  }

  // The menu opens on release, so that the window sees both halves of the click.
  ControlPartCode track(ControlPartCode part, const MousePress& press) override {
    const bool chosen = Control::track(part, press) == part && isAlive() && chooseFromMenu();
    return chosen ? kControlLabelPart : ControlPartCode{kControlNoPart};
  }

  bool keyTyped(const KeyStroke& key) override {
    bool chosen = false;
    switch (key.keyCode) {
      case kVK_Space: chosen = chooseFromMenu(); break;
      case kVK_UpArrow: chosen = chooseNeighbour(-1); break;
      case kVK_DownArrow: chosen = chooseNeighbour(1); break;
      default: return false;
    }
    if (chosen && isAlive()) sendHit(kControlLabelPart);
    // The key counts as handled even if nothing was chosen, as at the end of the menu.
    return true;
  }

  bool chooseNeighbour(int direction) {
    // Ends at the first index without an item and does not wrap around. From item 2 going down,
    // with item 3 not choosable, it picks item 4.
    for (MenuItemIndex index = value() + direction; item(index); index += direction) {
      if (!item(index)->canBeChosen()) continue;
      setValue(index);
      return true;
    }
    return false;
  }

  bool chooseFromMenu() {
    // Also covers a missing menu, so menu_ can be dereferenced below.
    if (!item(1)) return false;
    MenuPane pane(*menu_.get());
    pane.setFont(font());
    pane.setMinimumWidth(std::max(localRect().width(), menu_.get()->size.width()));
    const auto choice = pane.choose(globalFromLocal({0, frame().height()}).toPoint(), value());
    if (!choice || !isAlive()) return false;
    setValue(choice->index);
    return true;
  }

  CFRef<Menu*> menu_;
};

}  // namespace
}  // namespace carbon

OSStatus CreatePopupButtonControl(WindowRef window, ControlRef* control) {
  *control = carbon::createControl<carbon::PopupButton>(window, nullptr);
  return noErr;
}
