/*
 * Answers the data browser's callbacks for a list box: what a row holds, how rows sort, what has
 * happened to them and how a cell looks. The lambdas set in installCallbacks turn the browser's
 * control back into its widget through withList and pass the call to a member function, while the
 * comparison works from the two row ids alone. A draw event first settles the layout and then lets
 * the platform's handler run, which calls back into drawItem for the cells. Selection notices pass
 * two flags before they can reach a script.
 */
#include "ui/core/widget/UIWidgetListItem.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/containers/support/Views.h"
#include "ui/mac/containers/view/MacOS_DrawingSession.h"
#include "ui/mac/controls/lists/ListCell.h"
#include "ui/mac/controls/lists/OS_ListBoxWidget.h"

namespace Wexel {
namespace {

// Runs a callback's work on the browser's widget, provided that it has a valid one.
template <class Work>
OSStatus withList(ControlRef browser, Work work) {
  // The cast gives null for a control without a widget and for a widget of another class, so both
  // end like an invalid widget, with an error status and no work done.
  auto* list = dynamic_cast<OS_ListBoxWidget*>(MacOS_HIViewWidget::fromControl(browser));
  if (!list || !list->isValid()) return errDataBrowserNotConfigured;
  return handleEventFor(list->getElement(), [&] { return work(*list); });
}

}  // namespace

// The lambdas capture nothing and thus have no `this`; the control they are passed is the only way
// back to the widget.
void OS_ListBoxWidget::installCallbacks() {
  DataBrowserCallbacks callbacks;
  callbacks.itemData = [](ControlRef browser, DataBrowserItemID id, DataBrowserPropertyID property,
                          DataBrowserItemData* data) {
    return withList(browser,
                    [&](OS_ListBoxWidget& list) { return list.getItemData(id, property, *data); });
  };
  // Rows follow the index of their items. Equal indices answer false both ways, as a strict order
  // needs.
  callbacks.itemCompare = [](ControlRef, DataBrowserItemID first, DataBrowserItemID second) {
    return itemOf(first).getIndex() < itemOf(second).getIndex();
  };
  callbacks.itemNotification = [](ControlRef browser, DataBrowserItemID id,
                                  DataBrowserItemNotification notification) {
    // This callback has no result, so the status from withList is dropped.
    withList(browser, [&](OS_ListBoxWidget& list) {
      list.handleItemNotification(id, notification);
      return noErr;
    });
  };
  callbacks.drawItem = [](ControlRef browser, DataBrowserItemID id, DataBrowserPropertyID column,
                          DataBrowserItemState state, const QDRect* content) {
    withList(browser, [&](OS_ListBoxWidget& list) {
      list.drawItem(id, column, state, *content);
      return noErr;
    });
  };
  checkOSStatus(SetDataBrowserCallbacks(getControl(), &callbacks));
}

OSStatus OS_ListBoxWidget::getItemData(DataBrowserItemID id, DataBrowserPropertyID property,
                                       DataBrowserItemData& data) {
  // kDataBrowserNoItem is no address and must be sorted out before itemOf. With it, the browser
  // asks about the list as a whole.
  ElementBase* item = id == kDataBrowserNoItem ? nullptr : &itemOf(id).getElement();
  switch (property) {
    case ListLayout::kFirstColumn:
      if (item) data.text = MacOS_createCFString(ListCell::of(*item, 0).text);
      return noErr;
    case kDataBrowserItemIsActiveProperty: data.flag = enabled_; return noErr;
    case kDataBrowserItemIsSelectableProperty:
      // A disabled list makes every row unselectable; in an enabled one the item's own state
      // decides. Without an item, the list's flag is the whole answer.
      data.flag = enabled_ && (!item || isItemEnabled(*item));
      return noErr;
    case kDataBrowserContainerIsOpenableProperty:
    case kDataBrowserContainerIsClosableProperty:
      data.flag = item && isItemEnabled(*item);
      return noErr;
    default: return errDataBrowserPropertyNotSupported;
  }
}

void OS_ListBoxWidget::handleItemNotification(DataBrowserItemID,
                                              DataBrowserItemNotification notification) {
  if (notification == kDataBrowserItemDoubleClicked) {
    ignoreCode(callHandler("onDoubleClick"), kEventHappened);
  } else if (notification == kDataBrowserSelectionSetChanged && !closing_ && !settingSelection_) {
    // The flags are tested first, so during teardown or setSelection propertyChanged isn't even
    // called, and the element's own knowledge of its selection isn't touched from here.
    if (propertyChanged(PropertyID::kSelection))
      ignoreCode(callHandler("onChange"), kEventHappened);
  }
}

// One context serves all the cells.
OSStatus OS_ListBoxWidget::handleDraw(CarbonUIEvent& event) {
  // Has to come before any cell is drawn, since drawItem takes the visible area from the same
  // layout.
  layout_.settle();
  const MacOS_Graphics::Drawing drawing(getGraphics());
  const OSStatus status = MacOS_HIViewWidget::handleDraw(event);
  // When nothing above has handled the event, the platform draws the browser. That happens while
  // `drawing` is still in scope, so the cells are drawn inside it.
  return status == eventNotHandledErr ? event.callNextHandler() : status;
}

void OS_ListBoxWidget::drawItem(DataBrowserItemID id, DataBrowserPropertyID column,
                                DataBrowserItemState state, const QDRect& content) {
  ElementBase& item = itemOf(id).getElement();
  item.traceFrameworkEvent("draw ListBox item");
  const MacOS_DrawingSession::Holder session(*this);
  const MacOS_Graphics::Drawing drawing(getGraphics());

  QDRect whole;
  checkOSStatus(GetDataBrowserItemPartBounds(getControl(), id, column, &whole));
  const HIPoint origin = MacOS_getViewBounds(getControl()).origin;
  // Moves a rectangle by the origin of the view's bounds. With an origin of (0, 40), a top edge of
  // 60 becomes 20.
  const auto inView = [&](const QDRect& rect) {
    return movedBy(MacOS_fromQDRect(rect), -origin.x, -origin.y);
  };

  const bool enabled = enabled_ && isActiveAndEnabled() && isItemEnabled(item);
  // Column ids count up from kFirstColumn, so kFirstColumn + 2 is cell 2.
  ListCell::of(item, static_cast<int32_t>(column - ListLayout::kFirstColumn))
      .draw(*this, {inView(whole), inView(content), layout_.getVisibleArea()}, enabled,
            state & kDataBrowserItemIsSelected);
}

}  // namespace Wexel
