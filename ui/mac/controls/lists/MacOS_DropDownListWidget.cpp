/*
 * Runs a native popup button over a menu that has one entry per list item, in the same order. A
 * user's choice arrives in `handleHit`, which compares the control's value with `selectedIndex_`;
 * `changeSelection` then levels the two and tells the element and scripts. A choice made by
 * program comes through `setSelection` and stays silent. Insertions and removals shift both
 * values, so that each keeps pointing at its item although the indices move. Sizes come from the
 * font, the theme and the title, and the menu itself holds the item size.
 */
#include "ui/mac/controls/lists/MacOS_DropDownListWidget.h"

#include <algorithm>

#include "platform/carbon/StandardControls.h"
#include "ui/core/TextMeasuring.h"
#include "ui/core/widget/UIWidgetListItemGState.h"
#include "ui/elements/lists/ListItemElement.h"
#include "ui/events/UIFont.h"
#include "ui/mac/containers/drawing/MacOS_UIImage.h"
#include "ui/mac/containers/support/Conversions.h"
#include "ui/mac/containers/support/OSError.h"
#include "ui/mac/controls/lists/ListCell.h"
#include "ui/mac/controls/lists/OS_ListItemWidget.h"

namespace Wexel {
namespace {

constexpr MenuID kMenuID = 25708;
constexpr uint32_t kTitleFlags = 1;
constexpr double kTextPadding = 2;
constexpr double kFramePadding = 6;
constexpr double kBaselineOffset = 2;

// Items count from 0, and menu items and the control's value from 1.
MenuItemIndex toMenuIndex(int32_t index) { return index + 1; }
// A control value of 0 means that nothing is chosen, and it comes out as -1, which is
// `kNoSelection`.
int32_t fromMenuIndex(MenuItemIndex index) { return index - 1; }

int32_t indexOf(ElementBase& item) { return OS_ListItemWidget::of(item).getIndex(); }
MenuItemIndex menuIndexOf(ElementBase& item) { return toMenuIndex(indexOf(item)); }

bool isSeparator(ElementBase& element) {
  const auto* item = dynamic_cast<ListItemElement*>(&element);
  return item && item->getItemType() == ListItemElement::ItemType::kSeparator;
}

}  // namespace

MacOS_DropDownListWidget::MacOS_DropDownListWidget(ElementBase& element)
    : TitledWidget(element, TitleMode::kOwnView) {
  ControlRef control = nullptr;
  checkOSStatus(CreatePopupButtonControl(getWindow(), &control));
  attachControl(control, true);
  checkOSStatus(CreateNewMenu(kMenuID, 0, menu_.out()));
  // `SetControlData` reads the menu through a pointer, so the reference needs a variable of its
  // own.
  const MenuRef menu = menu_.get();
  checkOSStatus(SetControlData(control, kControlEntireControl, kControlPopupButtonOwnedMenuRefTag,
                               sizeof menu, &menu));
  createGState(*this).applyDefaultFont();
  title().attach(*this, kTitleFlags);
}

MacOS_DropDownListWidget::~MacOS_DropDownListWidget() { disposeControl(true); }

// The items are detached before the base class disposes of the control, so that they let go while
// it still exists.
void MacOS_DropDownListWidget::disposeControl(bool destroying) {
  invalidate();
  detachItems();
  TitledWidget::disposeControl(destroying);
}

WidgetInterface* MacOS_DropDownListWidget::getInterface(WidgetInterfaceId id) {
  if (id == UIWidgetListInterface::kID) return static_cast<UIWidgetListInterface*>(this);
  return TitledWidget::getInterface(id);
}

// Measured from a single letter, so the result depends on the font and title and is the same for
// an empty list as for a full one.
Size MacOS_DropDownListWidget::getPreferredSize() {
  const Size text = measureTextControl(getElement(), "X", false);
  return getSizeWithTitle(toWholeSize(text.width + kTextPadding, text.height));
}

// The arrow gets as much room as an item is high.
Size MacOS_DropDownListWidget::getFrameSize(Size content) {
  const double buttonHeight = MacOS_getThemeMetric(kThemeMetricPopupButtonHeight);
  // With a theme height of 20 and content of 100 by 16, the control gets 20 + 100 + 16 = 136 in
  // width and max(16 + 6, 20) = 22 in height, before the title is added.
  const Size size =
      getSizeWithTitle(toWholeSize(buttonHeight + content.width + content.height,
                                   std::max(content.height + kFramePadding, buttonHeight)));
  // Asking for the size also hands the title the baseline of the current font, so a new font
  // reaches the title's alignment through this call.
  title().setControlBaseline(getGState().getFont()->getBaseline() + kBaselineOffset);
  return size;
}

// The title takes the whole area first and divides it; only then does `getControlRect` give the
// part that is left for the button. `getBounds` returns the whole area again.
void MacOS_DropDownListWidget::setBounds(const Rect& bounds) {
  title().setBounds(bounds);
  MacOS_HIViewWidget::setBounds(title().getControlRect());
}

void MacOS_DropDownListWidget::notify(const String& callback, const Array& args) {
  if (callback == "onChange") {
    ignoreCode(callHandler(callback), kEventHappened);
  } else {
    TitledWidget::notify(callback, args);
  }
}

Size MacOS_DropDownListWidget::getItemSize() {
  return {GetMenuWidth(menu_.get()), GetMenuHeight(menu_.get())};
}

void MacOS_DropDownListWidget::setItemSize(Size size) {
  SetMenuWidth(menu_.get(), MacOS_toCoordinate(size.width));
  SetMenuHeight(menu_.get(), MacOS_toCoordinate(size.height));
}

// Reads the control and not `selectedIndex_`, so during "onClick" this already gives the new item.
// An index that no item has gives an empty selection.
UIWidgetListInterface::Selection MacOS_DropDownListWidget::getSelection() {
  const int32_t index = fromMenuIndex(GetControl32BitValue(getControl()));
  if (index == kNoSelection) return {};
  const auto item = std::ranges::find(getItems(), index, &UIWidgetListItem::getIndex);
  return item == getItems().end() ? Selection() : Selection{{&(*item)->getElement()}};
}

// Only the first item counts, and an empty list clears the choice. False means that nothing
// changed: the item has no widget, or it is the one that scripts already know of.
bool MacOS_DropDownListWidget::setSelection(const std::vector<ElementBase*>& items) {
  if (!items.empty() && !items.front()->getWidget()) return false;
  const int32_t index = items.empty() ? kNoSelection : indexOf(*items.front());
  if (index == selectedIndex_) return false;
  showSelection(selectedIndex_ = index);
  return true;
}

void MacOS_DropDownListWidget::showSelection(int32_t index) {
  // The maximum goes first, because a control clips its value to its range. After a fourth item is
  // added, index 3 needs the value 4, which an old maximum of 3 would cut down.
  SetControl32BitMaximum(getControl(), CountMenuItems(menu_.get()));
  SetControl32BitValue(getControl(), toMenuIndex(index));
}

// The handler may do away with this widget.
void MacOS_DropDownListWidget::changeSelection(int32_t index) {
  // Both values are level before any handler runs, so a handler that asks for the selection gets
  // the new one.
  showSelection(selectedIndex_ = index);
  if (!isValid()) return;
  propertyChanged(PropertyID::kSelection);
  ignoreCode(callHandler("onChange"), kEventHappened);
}

OSStatus MacOS_DropDownListWidget::handleHit(CarbonUIEvent& event, ControlPartCode part) {
  if (part != kControlLabelPart) return TitledWidget::handleHit(event, part);
  ignoreCode(callHandler("onClick"), kEventHappened);
  // Read after "onClick". If its handler has set a selection other than the old one, the control
  // and `selectedIndex_` agree by now, and no "onChange" follows from here.
  const int32_t chosen = fromMenuIndex(GetControl32BitValue(getControl()));
  if (chosen != kNoSelection && chosen != selectedIndex_) changeSelection(chosen);
  return noErr;
}

std::unique_ptr<UIWidgetGState> MacOS_DropDownListWidget::createItemGState(UIWidgetListItem& item) {
  return std::make_unique<UIWidgetListItemGState>(item, kMacOS_NoTheme);
}

// The item's text, image and states are pushed afterwards.
void MacOS_DropDownListWidget::itemInserted(UIWidgetListItem& item, int32_t index) {
  const MenuItemAttributes attributes =
      isSeparator(item.getElement()) ? kMenuItemAttrSeparator : kMenuItemAttrIgnoreMeta;
  // The Menu Manager inserts after the given position, counted from 1, so the 0-based index fits
  // unchanged: 0 puts the item in front, and 2 puts it after the second, as menu item 3.
  checkOSStatus(InsertMenuItemTextWithCFString(menu_.get(), nullptr, index, attributes, 0));

  // An insertion at 1 moves a selection of 1 to 2 and leaves 0 alone. `kNoSelection` is below any
  // index and stays. The two values are shifted separately, since they can differ during
  // "onClick".
  const auto shifted = [index](int32_t other) { return other >= index ? other + 1 : other; };
  selectedIndex_ = shifted(selectedIndex_);
  showSelection(shifted(fromMenuIndex(GetControl32BitValue(getControl()))));
}

// When the whole list is going, the element keeps its "selection".
void MacOS_DropDownListWidget::itemRemoved(UIWidgetListItem& item, bool removeNativeRow) {
  if (!removeNativeRow) return;
  const int32_t index = item.getIndex();
  DeleteMenuItem(menu_.get(), toMenuIndex(index));

  const int32_t shown = fromMenuIndex(GetControl32BitValue(getControl()));
  // Losing the shown item is a real change, so the element and scripts hear of it. Nothing is left
  // to shift, as both values are now `kNoSelection`.
  if (shown == index) return changeSelection(kNoSelection);
  const auto shifted = [index](int32_t other) { return other > index ? other - 1 : other; };
  // Reached when another item is shown. Removing 1 while 3 is shown makes that 2, which is menu
  // item 3 again.
  selectedIndex_ = selectedIndex_ == index ? kNoSelection : shifted(selectedIndex_);
  showSelection(shifted(shown));
}

Size MacOS_DropDownListWidget::getItemPreferredSize(ElementBase& item) {
  const ListCell cell = ListCell::of(item, 0);
  auto [width, height] = getGState().measureText(cell.text);
  // An item without text gets no padding. Text of 40 by 13 beside an image of 16 by 16 comes to 40
  // + 2 + 16 = 58 in width and 16 in height, before rounding.
  if (width > 0) width += kTextPadding;
  if (cell.image) {
    const ImageSize image = cell.image->getSize(ImageState::kNormal);
    width += image.width;
    height = std::max<double>(height, image.height);
  }
  return toWholeSize(width + 0.5, height + 0.5);
}

bool MacOS_DropDownListWidget::isItemChecked(ElementBase& item) {
  int16_t mark = noMark;
  GetItemMark(menu_.get(), menuIndexOf(item), &mark);
  return mark == checkMark;
}

void MacOS_DropDownListWidget::setItemChecked(ElementBase& item, bool checked) {
  CheckMenuItem(menu_.get(), menuIndexOf(item), checked);
}

bool MacOS_DropDownListWidget::isItemSelected(ElementBase& item) {
  return menuIndexOf(item) == GetControl32BitValue(getControl());
}

void MacOS_DropDownListWidget::setItemEnabled(ElementBase& item, bool enabled) {
  if (enabled) return EnableMenuItem(menu_.get(), menuIndexOf(item));
  DisableMenuItem(menu_.get(), menuIndexOf(item));
  // The deselection goes through the element's property and not straight to the control, so the
  // element takes part in it.
  if (!item.getProperty(PropertyID::kSelected).getBool()) return;

  ignoreCode(item.put(PropertyID::kSelected, false, nullptr),
             "a disabled item loses the selection whatever its handler answers");
}

String MacOS_DropDownListWidget::getItemText(ElementBase& item) {
  CFStringHolder text;
  checkOSStatus(CopyMenuItemTextAsCFString(menu_.get(), menuIndexOf(item), text.ref()));
  return text.toString();
}

void MacOS_DropDownListWidget::setItemText(ElementBase& item, const String& text) {
  // A separator keeps its line: text meant for it is dropped here, as an image is in
  // `setItemImage`.
  if (isSeparator(item)) return;
  checkOSStatus(
      SetMenuItemTextWithCFString(menu_.get(), menuIndexOf(item), CFStringHolder(text).get()));
}

void MacOS_DropDownListWidget::setItemImage(ElementBase& item, UIImage* image) {
  if (isSeparator(item)) return;
  // A null image becomes an empty content record, which takes the place of an earlier icon.
  const ControlButtonContentInfo content =
      image ? MacOS_UIImage::from(*image).getContent(ImageState::kNormal)
            : ControlButtonContentInfo();
  checkOSStatus(SetMenuItemIconHandle(menu_.get(), menuIndexOf(item), content));
}

bool MacOS_DropDownListWidget::isItemExpanded(ElementBase&) { throw RuntimeError(kInternalError); }

void MacOS_DropDownListWidget::setItemExpanded(ElementBase&, bool) {
  throw RuntimeError(kInternalError);
}

}  // namespace Wexel
