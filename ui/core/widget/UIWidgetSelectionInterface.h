#pragma once

#include "ui/core/widget/ForwardingInterface.h"

namespace Wexel {

// What the widget of a tabbed panel can do.
class UIWidgetSelectionInterface : public ForwardingInterface<UIWidgetSelectionInterface> {
 public:
  static constexpr auto kID = WidgetInterfaceId::kSelection;

  // The page that shows, or null.
  virtual ElementBase* getSelection() { return requireInterfacePeer().getSelection(); }

  // False when the page was not selected.
  virtual bool setSelection(ElementBase* page) { return requireInterfacePeer().setSelection(page); }
};

}  // namespace Wexel
