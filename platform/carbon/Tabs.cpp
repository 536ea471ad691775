/*
 * Draws a row of tabs over a framed pane and turns clicks and arrow keys into a change of the
 * control's value. The control's maximum sets how many tabs exist, and its value picks the
 * selected one. Painting and hit testing both take their rectangles from tabRects(), so a tab is
 * hit where it is drawn. Tab numbers, part codes and values are the same numbers, counted from 1,
 * while the vector behind them counts from 0. The functions at the end look up the control and
 * then work through its public methods.
 */
#include "platform/carbon/Tabs.h"

#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

#include "platform/carbon/Input.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/qt/Context.h"
#include "platform/carbon/qt/FontSpec.h"
#include "platform/carbon/qt/Style.h"
#include "platform/carbon/views/View.h"

namespace carbon {
namespace {

constexpr int kTabHeight = 26;
constexpr int kTabPadding = 20;
constexpr int kElidedTabPadding = 6;
// The pane starts this much above the bottom of the tab row, at y = 26 - 2 = 24, so the tabs cover
// its top border. The content then starts at 24 + 2 = 26, just below the tabs.
constexpr int kPaneBorder = 2;
constexpr int kFocusRingInset = 3;
constexpr int kUnselectedLabelDrop = 2;

class TabsControl : public View {
 public:
  struct Tab {
    CFRef<CFStringRef> name;
    bool enabled = true;
  };

  // Null for a number without a tab, such as the value 0 when nothing is selected. The pointer
  // goes stale when rangeChanged() resizes the vector.
  Tab* tab(int number) { return number >= 1 && number <= count() ? &tabs_[number - 1] : nullptr; }

  QRect contentRect() const {
    const QRect inside = paneRect().adjusted(kPaneBorder, kPaneBorder, -kPaneBorder, -kPaneBorder);
    // A control too small for its pane gets an empty content rectangle instead of one with a
    // negative size: at a height of 20 the inside would be 20 - 24 - 4 = -8 high.
    return {inside.topLeft(), inside.size().expandedTo({0, 0})};
  }

  OSStatus setData(ControlPartCode part, OSType tag, size_t size, const void* data) override {
    // Once this passes, tab(part) is not null and can be dereferenced below.
    if (OSStatus status = checkDataRequest(part, tag, size)) return status;
    tab(part)->name =
        CFRef<CFStringRef>::retain(static_cast<const ControlTabInfoRecV1*>(data)->name);
    invalidate();
    return noErr;
  }

  OSStatus getData(ControlPartCode part, OSType tag, size_t bufferSize, void* buffer,
                   size_t* actualSize) override {
    if (OSStatus status = checkDataRequest(part, tag, bufferSize)) return status;
    *static_cast<ControlTabInfoRecV1*>(buffer) = {.name = tab(part)->name.get()};
    *actualSize = sizeof(ControlTabInfoRecV1);
    return noErr;
  }

 private:
  int count() const { return static_cast<int>(tabs_.size()); }
  QRect paneRect() const { return localRect().adjusted(0, kTabHeight - kPaneBorder, 0, 0); }

  // The size must match exactly, so a larger buffer is refused too. An unknown tag is reported
  // before a wrong size, and a wrong size before a part that has no tab.
  OSStatus checkDataRequest(ControlPartCode part, OSType tag, size_t size) {
    if (tag != kControlTabInfoTag) return errDataNotSupported;
    if (size != sizeof(ControlTabInfoRecV1)) return errDataSizeMismatch;
    return tab(part) ? noErr : paramErr;
  }

  // Tabs that do not fit side by side all give way in proportion.
  std::vector<QRect> tabRects() const {
    const QFont font = toQFont(fontStyle());
    // Holds the running right edges at full size, starting with 0. Texts 80 and 180 wide give 0,
    // 100 and 300; in a control 150 wide the scale is 0.5 and the tabs cover 0 to 50 and 50 to
    // 150.
    std::vector<int> edges{0};
    for (const Tab& each : tabs_)
      edges.push_back(edges.back() + measureText(font, toQt(each.name.get())).width() +
                      kTabPadding);
    // The lower limit of 1 avoids a division by zero when there are no tabs, and the upper limit
    // of 1.0 keeps tabs from stretching to fill a wide control.
    const double scale = std::min(1.0, frame().width() / std::max(1, edges.back()));

    std::vector<QRect> rects;
    for (int i = 0; i < count(); ++i) {
      // Rounding the shared edges, not the widths, leaves no gap or overlap between neighbours.
      const int left = qRound(edges[i] * scale);
      rects.emplace_back(left, 0, qRound(edges[i + 1] * scale) - left, kTabHeight);
    }
    return rects;
  }

  // Controls take the window's colour for what lies behind them, so the pane must have it too. The
  // style makes the pane a shade lighter than a button.
  void initPaneOption(QStyleOption& option) const {
    // QColor::darker() takes a percentage, so 105 divides the brightness by 1.05.
    constexpr int kShade = 105;
    initStyleOption(option);
    option.palette.setColor(QPalette::Button, colors::kWindow.darker(kShade));
  }

  void paint(QPainter& painter) override {
    const std::vector<QRect> rects = tabRects();
    QStyleOptionTabWidgetFrame pane;
    initPaneOption(pane);
    pane.rect = paneRect();
    style().drawPrimitive(QStyle::PE_FrameTabWidget, &pane, &painter);

    painter.setFont(toQFont(fontStyle()));
    // The selected tab is left for last, so that it lies on top of its neighbours and the pane's
    // border. If the value names no tab, all are drawn unselected.
    for (int number = 1; number <= count(); ++number) {
      if (number != value()) paintTab(painter, number, rects[number - 1]);
    }
    if (tab(value())) paintTab(painter, value(), rects[value() - 1]);
  }

  void paintTab(QPainter& painter, int number, const QRect& rect) {
    const bool selected = number == value();
    const bool enabled = isEnabled() && tab(number)->enabled;
    const PainterScope scope(painter);
    painter.setClipRect(rect.adjusted(0, 0, 1, 0), Qt::IntersectClip);  // The style counts on that.
    QStyleOptionTab option;
    initPaneOption(option);
    option.rect = rect;
    option.features = QStyleOptionTab::HasFrame;
    option.position = positionOf(number);
    option.state.setFlag(QStyle::State_Selected, selected);
    option.state.setFlag(QStyle::State_Enabled, enabled);
    style().drawControl(QStyle::CE_TabBarTabShape, &option, &painter);

    // The text is centred, so lowering the top edge by 2 moves an unselected label down by 1.
    const QRect label = rect.adjusted(0, selected ? 0 : kUnselectedLabelDrop, 0, 0);
    painter.setPen(enabled ? colors::kText : colors::kDisabledText);
    // A tab has 20 pixels of padding at full size but keeps only 6 when eliding, so a squeezed tab
    // gives up about 14 pixels before its text is shortened.
    painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(toQt(tab(number)->name.get()), Qt::ElideRight,
                                                      rect.width() - kElidedTabPadding));
    if (selected && hasFocus())
      drawFocusRing(painter, rect.adjusted(kFocusRingInset, kFocusRingInset, -kFocusRingInset,
                                           -kFocusRingInset));
  }

  QStyleOptionTab::TabPosition positionOf(int number) const {
    // Must come first, because a single tab is also number 1 and would pass for the beginning of a
    // row.
    if (count() == 1) return QStyleOptionTab::OnlyOneTab;
    if (number == 1) return QStyleOptionTab::Beginning;
    return number == count() ? QStyleOptionTab::End : QStyleOptionTab::Middle;
  }

  // Returns the tab's number as the part. A disabled tab answers like empty space.
  ControlPartCode hitTest(QPointF point) const override {
    const std::vector<QRect> rects = tabRects();
    for (int i = 0; i < count(); ++i) {
      if (tabs_[i].enabled && rects[i].contains(point.toPoint())) return i + 1;
    }
    return kControlNoPart;
  }

  bool keyTyped(const KeyStroke& key) override {
    if (!hasFocus() || (key.keyCode != kVK_LeftArrow && key.keyCode != kVK_RightArrow))
      return false;
    const int step = key.keyCode == kVK_LeftArrow ? -1 : 1;
    // Steps over disabled tabs. From 2 with 3 disabled, the right arrow reaches 4; if 4 is the
    // last and disabled too, the number becomes 5, which has no tab, and the loop ends.
    int number = value() + step;
    while (tab(number) && !tab(number)->enabled) number += step;
    if (tab(number)) click(number);
    // The arrow counts as handled even when there is no tab to move to.
    return true;
  }

  void partClicked(ControlPartCode part) override { setValue(part); }
  // Lowering the maximum drops the last tabs with their names, and raising it adds enabled tabs
  // without a name. The upper limit keeps every tab number within a ControlPartCode, and a
  // negative maximum means no tabs.
  void rangeChanged() override { tabs_.resize(std::clamp<int32_t>(maximum(), 0, INT16_MAX)); }

  std::vector<Tab> tabs_;
};

}  // namespace
}  // namespace carbon

using carbon::TabsControl;
using carbon::Target;

OSStatus CreateTabsControl(WindowRef window, const QDRect* bounds, ControlRef* control) {
  *control = carbon::createControl<TabsControl>(window, bounds);
  return noErr;
}

// Changes only the flag and the look: a selected tab that is disabled stays selected.
OSStatus SetTabEnabled(ControlRef control, int16_t tab, bool enabled) {
  auto* tabs = Target::find<TabsControl>(control);
  if (!tabs || !tabs->tab(tab)) return paramErr;
  tabs->tab(tab)->enabled = enabled;
  tabs->invalidate();
  return noErr;
}

OSStatus GetTabContentRect(ControlRef control, QDRect* content) {
  const auto* tabs = Target::find<TabsControl>(control);
  if (!tabs) return paramErr;
  *content = carbon::toQDRect(tabs->contentRect());
  return noErr;
}
