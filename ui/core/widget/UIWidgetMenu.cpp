#include "ui/core/widget/UIWidgetMenu.h"

#include "ui/core/RuntimeError.h"

namespace Wexel {
namespace {

UIWidgetMenu* theMenuBar = nullptr;

}  // namespace

UIWidgetMenu* UIWidgetMenu::getMenuBar() { return theMenuBar; }

UIWidgetMenu::UIWidgetMenu(ElementBase& element) : UIWidget(element) {
  if (!theMenuBar) theMenuBar = this;
}

UIWidgetMenu::~UIWidgetMenu() {
  if (theMenuBar == this) theMenuBar = nullptr;
}

std::optional<UIWidgetMenu::HostItem> UIWidgetMenu::findItem(const String&) { return std::nullopt; }

std::unique_ptr<UIWidget> UIWidgetMenu::createItemWidget(ElementBase&, const String&) {
  return nullptr;
}

String UIWidgetMenu::translateId(const String& hostID) { return hostID; }

String UIWidgetMenu::getParentMenuId() { return {}; }

bool UIWidgetMenu::isInMenu(const String&) { return false; }

int32_t UIWidgetMenu::getIndex() { throw RuntimeError(kNotSupported); }

bool UIWidgetMenu::isChecked() { throw RuntimeError(kNotSupported); }

void UIWidgetMenu::setChecked(bool) { throw RuntimeError(kNotSupported); }

void UIWidgetMenu::setShortcutKey(const KeyState&) {}

void UIWidgetMenu::willDetach() {}

}  // namespace Wexel
