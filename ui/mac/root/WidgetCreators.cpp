/*
 * Ties element classes to the functions that build their widgets on this platform. Registration
 * hands the window creator to WindowElement and then walks a constant table for the rest. Most
 * entries name a creator directly, while panels go through a function that picks the widget from
 * the element's parent and type word when the creator is called.
 */
#include "ui/mac/root/WidgetCreators.h"

#include "ui/elements/ElementClasses.h"
#include "ui/mac/containers/panels/MacOS_PanelWidget.h"
#include "ui/mac/containers/panels/OS_GroupWidget.h"
#include "ui/mac/containers/panels/OS_TabWidget.h"
#include "ui/mac/containers/panels/OS_TabbedPanelWidget.h"
#include "ui/mac/containers/window/MacOS_WindowWidget.h"
#include "ui/mac/containers/workspace/RYX_DocumentWidget.h"
#include "ui/mac/containers/workspace/RYX_TabWidget.h"
#include "ui/mac/controls/buttons/MacOS_ButtonWidget.h"
#include "ui/mac/controls/buttons/MacOS_CheckboxWidget.h"
#include "ui/mac/controls/buttons/MacOS_RadioButtonWidget.h"
#include "ui/mac/controls/buttons/OS_IconButtonWidget.h"
#include "ui/mac/controls/lists/MacOS_DropDownListWidget.h"
#include "ui/mac/controls/lists/MacOS_TreeViewWidget.h"
#include "ui/mac/controls/lists/OS_ListBoxWidget.h"
#include "ui/mac/controls/lists/OS_ListItemWidget.h"
#include "ui/mac/controls/pictures/OS_CustomWidget.h"
#include "ui/mac/controls/pictures/OS_ImageWidget.h"
#include "ui/mac/controls/player/OS_SwivoPlayerWidget.h"
#include "ui/mac/controls/ranges/MacOS_ProgressbarWidget.h"
#include "ui/mac/controls/ranges/MacOS_ScrollbarWidget.h"
#include "ui/mac/controls/ranges/MacOS_SliderWidget.h"
#include "ui/mac/controls/text/MacOS_EditTextWidget.h"
#include "ui/mac/controls/text/MacOS_StaticTextWidget.h"

namespace Wexel {
namespace {

// The class "Panel" has a widget for each type word. A tab or a document in a workspace is one of
// the host's widget library; in the wrong place it gets none.
std::unique_ptr<UIWidget> createPanelWidget(ElementBase& element, void* nativeHandle) {
  // A panel widget is built from its element alone, so a native handle passed in is an error and
  // throws before anything is created.
  if (nativeHandle) throw RuntimeError(kInternalError);
  const ElementBase* parent = element.getValidParent();
  // This test precedes the type word, so a child of a tabbed panel becomes a tab whatever its
  // type: "document" gives an OS_TabWidget here, not a RYX_DocumentWidget. With no parent, or a
  // parent that has no widget yet, the cast yields null and the type word decides.
  if (auto* tabs = dynamic_cast<OS_TabbedPanelWidget*>(parent ? parent->getWidget() : nullptr))
    return std::make_unique<OS_TabWidget>(element, *tabs);

  const String& type = element.getTypeWord();
  // Compares the parent's class name and not its widget, so this holds even if the workspace has
  // no widget.
  const bool inWorkspace = parent && parent->getClassName() == "Workspace";
  // The null result is returned at once and doesn't fall through to the plain panel below.
  if (type == "tab") return inWorkspace ? std::make_unique<RYX_TabWidget>(element) : nullptr;
  if (type == "document")
    return inWorkspace ? std::make_unique<RYX_DocumentWidget>(element) : nullptr;
  if (type == "tabbedpanel") return std::make_unique<OS_TabbedPanelWidget>(element);
  // Type words not matched above, an empty one included, end up as a plain panel.
  return std::make_unique<MacOS_PanelWidget>(element);
}

// Keeps a reference to the element class, not a copy, so that object must live as long as the
// table.
struct Binding {
  const ElementClass& elementClass;
  WidgetCreator creator;
};

// An element class missing here isn't registered by the loop below; windows are absent because
// they register through WindowElement.
const Binding kBindings[] = {
    {kButtonElement, createUnwrappedWidget<MacOS_ButtonWidget>},
    {kCheckboxElement, createUnwrappedWidget<MacOS_CheckboxWidget>},
    {kCustomElement, OS_CustomWidget::create},
    {kDropDownListElement, createUnwrappedWidget<MacOS_DropDownListWidget>},
    {kEditTextElement, MacOS_EditTextWidget::create},
    {kGroupElement, OS_GroupWidget::create},
    {kIconButtonElement, createUnwrappedWidget<OS_IconButtonWidget>},
    {kImageElement, createUnwrappedWidget<OS_ImageWidget>},
    {kListBoxElement, createUnwrappedWidget<OS_ListBoxWidget>},
    {kListItemElement, createUnwrappedWidget<OS_ListItemWidget>},
    {kPanelElement, createPanelWidget},
    {kProgressbarElement, createUnwrappedWidget<MacOS_ProgressbarWidget>},
    {kRadioButtonElement, createUnwrappedWidget<MacOS_RadioButtonWidget>},
    {kScrollbarElement, createUnwrappedWidget<MacOS_ScrollbarWidget>},
    {kSliderElement, createUnwrappedWidget<MacOS_SliderWidget>},
    {kStaticTextElement, MacOS_StaticTextWidget::create},
    {kSwivoPlayerElement, createUnwrappedWidget<OS_SwivoPlayerWidget>},
    {kTreeViewElement, createUnwrappedWidget<MacOS_TreeViewWidget>},
};

}  // namespace

void registerElementClasses() {
  WindowElement::registerClass(MacOS_WindowWidget::create);
  for (const Binding& binding : kBindings)
    registerElementClass(binding.elementClass, binding.creator);
}

}  // namespace Wexel
