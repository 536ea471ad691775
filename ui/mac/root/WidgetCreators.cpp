#include "ui/mac/root/WidgetCreators.h"

#include "ui/elements/ElementClasses.h"
#include "ui/mac/containers/panels/MacOS_PanelWidget.h"
#include "ui/mac/containers/panels/OS_GroupWidget.h"
#include "ui/mac/containers/panels/OS_TabWidget.h"
#include "ui/mac/containers/panels/OS_TabbedPanelWidget.h"
#include "ui/mac/containers/window/MacOS_WindowWidget.h"

namespace Wexel {
namespace {

// The class "Panel" has a widget for each type word. A tab or a document in the wrong place gets
// none.
std::unique_ptr<UIWidget> createPanelWidget(ElementBase& element, void* nativeHandle) {
  if (nativeHandle) throw RuntimeError(kInternalError);
  const ElementBase* parent = element.getValidParent();
  if (auto* tabs = dynamic_cast<OS_TabbedPanelWidget*>(parent ? parent->getWidget() : nullptr))
    return std::make_unique<OS_TabWidget>(element, *tabs);

  const String& type = element.getTypeWord();
  if (type == "tab" || type == "document") return nullptr;
  if (type == "tabbedpanel") return std::make_unique<OS_TabbedPanelWidget>(element);
  return std::make_unique<MacOS_PanelWidget>(element);
}

struct Binding {
  const ElementClass& elementClass;
  WidgetCreator creator;
};

const Binding kBindings[] = {
    {kGroupElement, OS_GroupWidget::create},
    {kPanelElement, createPanelWidget},
};

}  // namespace

void registerElementClasses() {
  WindowElement::registerClass(MacOS_WindowWidget::create);
  for (const Binding& binding : kBindings)
    registerElementClass(binding.elementClass, binding.creator);
}

}  // namespace Wexel
