#pragma once

#include "ui/mac/controls/text/TextViewWidget.h"

namespace Wexel {

// The widget of a static text that scrolls: a read-only text view beside a scroll bar.
class MacOS_ScrollingTextWidget final : public TextViewWidget {
 public:
  explicit MacOS_ScrollingTextWidget(ElementBase& element);

  Size getPreferredSize() override;
  void setBounds(const Rect& bounds) override;
  void setTitle(const String& text) override;
  bool canTakeFocus() override { return false; }
};

}  // namespace Wexel
