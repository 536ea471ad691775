#pragma once

#include "ui/mac/containers/view/MacOS_HIViewWidget.h"

namespace Wexel {

class OS_TabbedPanelWidget;

// One page of a tabbed panel. Its bounds count from the corner of the panel's content, and its
// title and enabled state are those of its tab.
class OS_TabWidget final : public MacOS_HIViewWidget {
 public:
  OS_TabWidget(ElementBase& element, OS_TabbedPanelWidget& tabbedPanel);
  ~OS_TabWidget() override;

  // Takes its tab away at once.
  void invalidate() override;

  Size getMinimumSize() override;
  Rect getBounds() override;
  void setBounds(const Rect& bounds) override;
  bool isEnabled() override { return tabEnabled_; }
  void setEnabled(bool enabled) override;
  String getTitle() override { return label_; }
  void setTitle(const String& title) override;

  const String& getLabel() const { return label_; }
  bool isTabEnabled() const { return tabEnabled_; }
  void forgetTabbedPanel() { tabbedPanel_ = nullptr; }

 private:
  void disposeControl(bool destroying) override;
  void leaveTabbedPanel(bool reselect);
  Position getPanelOrigin() const;

  OS_TabbedPanelWidget* tabbedPanel_;  // Null once the page has left it.
  String label_;
  bool tabEnabled_ = true;
};

}  // namespace Wexel
