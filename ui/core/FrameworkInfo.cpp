#include "ui/core/FrameworkInfo.h"

#include <algorithm>

#include "platform/ktcore/LiveArray.h"
#include "ui/core/Scaling.h"
#include "ui/core/window/WindowElement.h"
#include "ui/events/KeyState.h"

namespace Wexel {
namespace {

constexpr int32_t kScreenMargin = 50;
constexpr int32_t kMostPreferredRows = 4;
constexpr int32_t kTitleSpacing = 10;
constexpr int32_t kPaletteTitleSpacing = 5;

struct ClassSize {
  std::u16string_view className;
  Size size;
};

constexpr Size kOtherSize = {80, 40};
constexpr ClassSize kPreferredSizes[] = {
    {u"Window", {50, 30}},       {u"Panel", {1, 1}},        {u"Group", {1, 1}},
    {u"StaticText", {80, 20}},   {u"EditText", {80, 20}},   {u"Button", {100, 20}},
    {u"Image", {40, 40}},        {u"IconButton", {40, 40}}, {u"RadioButton", {80, 20}},
    {u"Checkbox", {80, 20}},     {u"Scrollbar", {120, 16}}, {u"Slider", {120, 16}},
    {u"Progressbar", {120, 16}}, {u"ListItem", {80, 20}},   {u"DropDownList", {80, 20}},
    {u"ListBox", {80, 80}},
};

struct ContainerDefaults {
  std::u16string_view className;
  std::u16string_view typeWord;  // empty for any
  Insets margins;
  int32_t spacing;
  const char* orientation;
};

constexpr ContainerDefaults kOtherContainer = {{}, {}, {}, 0, ""};
constexpr ContainerDefaults kContainerDefaults[] = {
    {u"Window", {}, {15, 15, 15, 15}, 15, "column"},
    {u"Panel", u"tabbedpanel", {0, 0, 0, 0}, 10, "column"},
    {u"Panel", u"tab", {5, 5, 5, 5}, 5, "column"},
    {u"Panel", {}, {15, 10, 15, 10}, 10, "column"},
    {u"Group", {}, {0, 0, 0, 0}, 10, "row"},
};

const ContainerDefaults& findDefaults(const ElementBase& container) {
  for (const ContainerDefaults& row : kContainerDefaults) {
    if (row.className != container.getClassName().view()) continue;
    if (row.typeWord.empty() || row.typeWord == container.getTypeWord().view()) return row;
  }
  return kOtherContainer;
}

}  // namespace

const char* FrameworkInfo::getPlatformName() { return ""; }

Rect FrameworkInfo::getScreenBounds() { return {}; }

Rect FrameworkInfo::getMainScreenBounds() { return getScreenBounds(); }

KeyState FrameworkInfo::getKeyboardState() { return {}; }

Size FrameworkInfo::getScreenSize() {
  const Rect screen = getScreenBounds();
  return {toExtent(screen.width()), toExtent(screen.height())};
}

Size FrameworkInfo::getMaximumElementSize() {
  // A screen smaller than the margin is no screen, and sets no limit.
  const auto limit = [](int32_t extent) {
    return extent < kScreenMargin ? INT32_MAX : extent - kScreenMargin;
  };
  const Size screen = getScreenSize();
  return unscaleSize({limit(screen.width), limit(screen.height)});
}

Size FrameworkInfo::getPreferredSize(const String& className) {
  const auto* row = std::ranges::find(kPreferredSizes, className.view(), &ClassSize::className);
  return row == std::end(kPreferredSizes) ? kOtherSize : row->size;
}

Size FrameworkInfo::getPreferredSize(ElementBase& element) {
  Size size = getPreferredSize(element.getClassName());
  if (element.getClassName() != "ListBox") return size;

  if (const Ref items = element.getProperty(PropertyID::kItems).as<KtCore::LiveArray>()) {
    size.height = getItemSize(element).height * std::clamp(items->length(), 1, kMostPreferredRows);
  }
  return size;
}

Size FrameworkInfo::getItemSize(ElementBase&) { return getPreferredSize("ListItem"); }

Insets FrameworkInfo::getMargins(ElementBase& container) { return findDefaults(container).margins; }

FrameworkInfo::Spacing FrameworkInfo::getSpacing(ElementBase& container) {
  const int32_t spacing = findDefaults(container).spacing;
  return {spacing, spacing};
}

FrameworkInfo::Spacing FrameworkInfo::getTitleSpacing(ElementBase& element) {
  const WindowElement* window = element.getWindow();
  const bool isInPalette = window && window->getTypeWord().endsWith("palette");
  const int32_t spacing = isInPalette ? kPaletteTitleSpacing : kTitleSpacing;
  return {spacing, spacing};
}

String FrameworkInfo::getAlignChildren(ElementBase&) { return "center"; }

String FrameworkInfo::getOrientation(ElementBase& container) {
  return findDefaults(container).orientation;
}

}  // namespace Wexel
