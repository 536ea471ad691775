#pragma once

#include "ui/mac/containers/view/MacOS_HIViewWidget.h"
#include "ui/mac/containers/view/OS_TitleLayoutManager.h"

namespace Wexel {

// The base of the controls that have a title beside them or inside.
class TitledWidget : public MacOS_HIViewWidget, private OS_TitleLayoutManager {
 public:
  using MacOS_HIViewWidget::attach;
  using MacOS_HIViewWidget::getBounds;
  using MacOS_HIViewWidget::getPreferredSize;
  using MacOS_HIViewWidget::setBounds;
  using MacOS_HIViewWidget::setTitle;

  void setText(const String& text) override { title().setTitle(text); }

  void setEnabled(bool enabled) override {
    MacOS_HIViewWidget::setEnabled(enabled);
    title().updateTitleAppearance();
  }

 protected:
  using TitleMode = OS_TitleLayoutManager::Mode;

  TitledWidget(ElementBase& element, TitleMode mode)
      : MacOS_HIViewWidget(element), OS_TitleLayoutManager(mode) {}

  OS_TitleLayoutManager& title() { return *this; }

  // The room for the title and a control of that size, which becomes the size the control asks for.
  Size getSizeWithTitle(Size control) {
    title().setControlSize(control.width, control.height);
    return title().getPreferredSize();
  }
};

}  // namespace Wexel
