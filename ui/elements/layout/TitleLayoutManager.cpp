/*
 * Keeps a widget's title and control arranged while texts, wishes and bounds change. New input
 * mostly just marks the layout dirty; `updateLayout` then computes the natural arrangement, and
 * `setBounds` shares out the difference between that and the real bounds before it places the
 * parts again. The rectangles of one pass are the starting sizes of the next, so without new input
 * a resize builds on the previous one. `attach` has to come first, since nearly everything reads
 * the element or the graphics state through the owner.
 */
#include "ui/elements/layout/TitleLayoutManager.h"

#include <utility>

#include "ui/core/Factory.h"
#include "ui/core/Scaling.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/widget/UIWidgetGState.h"
#include "ui/elements/layout/TitleLayout.h"
#include "ui/events/UIFont.h"
#include "ui/events/UIWidgetGraphicsInterface.h"

namespace Wexel {

using Placement = TitleSettings::Placement;

void TitleLayoutManager::attach(UIWidget& owner, uint32_t flags) {
  owner_ = &owner;
  // Flags that are given replace the default entirely, so an owner that draws both parts and
  // passes flags must include the two "leaves" bits itself.
  if (flags != 0) {
    flags_ = flags;
  } else if (mode_ == Mode::kDrawnByOwner) {
    flags_ = kLeavesTitleView | kLeavesControlView;
  }
}

void TitleLayoutManager::setControlSize(double width, double height) {
  // Compared before the old request is overwritten. In bounds 200 wide, going from 120 to 80 lays
  // out at once; going from 80 to 120 only marks the layout dirty, and waits for the next size
  // query or bounds.
  const bool freesRoom = (bounds_.width() >= requested_.width && requested_.width > width) ||
                         (bounds_.height() >= requested_.height && requested_.height > height);
  controlRect_ = {0, 0, width, height};
  requested_.width = width;
  requested_.height = height;
  dirty_ = true;
  if (freesRoom) relayout();
}

void TitleLayoutManager::setControlBaseline(double baseline) {
  if (baseline != requested_.baseline) dirty_ = true;
  requested_.baseline = baseline;
}

void TitleLayoutManager::setTitle(const String& title) {
  title_ = title;
  // Without a font the measures stay 0, and the control is then arranged as if it were alone.
  text_ = {};
  if (const UIFont* font = owner_->getGState().getFont()) {
    font->measureText(owner_, title_, text_.width, text_.height, /*wrap=*/false);
    text_.baseline = font->getBaseline();
  }
  dirty_ = true;
  // `preferredWidth_` still belongs to the earlier title here, so this asks whether the bounds had
  // room to spare before the change.
  if (preferredWidth_ < bounds_.width()) relayout();
}

Size TitleLayoutManager::getPreferredSize() {
  updateLayout();
  return {toExtent(preferredWidth_), toExtent(preferredHeight_)};
}

Rect TitleLayoutManager::getBounds() const {
  return {bounds_.left, bounds_.top, bounds_.left + preferredWidth_,
          bounds_.top + preferredHeight_};
}

void TitleLayoutManager::setBounds(const Rect& bounds) {
  updateLayout();
  // Nothing has a size yet, so the bounds stand in for the preferred size. `bounds_` itself stays
  // empty, which makes the whole new area count as growth.
  if (preferredWidth_ == 0 && preferredHeight_ == 0) {
    preferredWidth_ = bounds.width();
    preferredHeight_ = bounds.height();
  }

  TitlePart title{titleRect_.width(), titleRect_.height(), text_.baseline};
  TitlePart control{controlRect_.width(), controlRect_.height(), requested_.baseline};
  // `distribute` reads the new extent from `bounds_` and the old one from its parameter, so the
  // exchange must happen before its body runs. It also changes the sizes of both parts, which the
  // next call places.
  distribute(std::exchange(bounds_, bounds), title, control);
  computeLayout(title, control, bounds_);

  if (!(flags_ & kLeavesControlView)) setControlBounds(getControlRect());
  if (!(flags_ & kLeavesTitleView)) setTitleBounds(getTitleRect());
}

void TitleLayoutManager::drawTitle(double x, double y, bool enabled) {
  const double width = titleRect_.width();
  // While the layout is dirty the rectangle may be out of date, so a narrow one does not suppress
  // the title.
  const bool squeezedOut = width < 1 && !dirty_;
  if (!hasTitle() || squeezedOut) return;

  UIWidgetGState& state = owner_->getGState();
  const Ref font = state.getFont();
  auto* graphics = owner_->getInterface<UIWidgetGraphicsInterface>();
  if (!font || !graphics) return;

  ElementBase& element = owner_->getElement();
  const TitleSettings settings = getTitleLayout();
  String text = title_;
  // Justification matters only when the text fits: 60 in a width of 100 moves by 40 for right and
  // by 20 for centre.
  if (width < text_.width) {
    text = truncateToWidth(text, saturate(width), element, *font, settings.truncate);
  } else if (settings.justify == Alignment::kRight) {
    x += width - text_.width;
  } else if (settings.justify == Alignment::kCenter) {
    x += (width - text_.width) / 2;
  }

  PenSpec pen;
  state.resolveForeground(enabled, pen);
  // Named so that it lives until the text is drawn; a temporary would end with this statement.
  const UIWidgetGraphicsInterface::Drawing drawing(*graphics);
  if (element.hasCreationFlag(CreationFlag::kMnemonic)) {
    graphics->drawString(text, pen, x, y, *font);
  } else {
    graphics->drawTextBox(text, pen, x, y, *font);
  }
}

// Read afresh on each call, so a changed property takes effect at the next layout or drawing. A
// value of another kind gives the plain defaults, with a spacing of 10 instead of the platform's.
TitleSettings TitleLayoutManager::getTitleLayout() const {
  const Variant value = owner_->getElement().getProperty(PropertyID::kTitleLayout);
  const auto* layout = value.as<TitleLayout>();
  return layout ? layout->getSettings() : TitleSettings();
}

double TitleLayoutManager::titleSpacing(const TitleSettings& settings) const {
  if (settings.spacing) return *settings.spacing;
  const auto [horizontal, vertical] =
      Factory::require().getFrameworkInfo().getTitleSpacing(owner_->getElement());
  return settings.placement() == Placement::kBeside ? horizontal : vertical;
}

Rect TitleLayoutManager::toOwner(Rect rect) const {
  // With bounds at (20, 30), a part at (5, 5) is reported at (25, 35). `rect` is a copy, so the
  // stored rectangle keeps counting from the corner.
  if (mode_ == Mode::kOwnView) rect.moveTo(bounds_.left + rect.left, bounds_.top + rect.top);
  return rect;
}

// Leaves the parts and the bounds at their preferred size, which `setBounds` then departs from.
void TitleLayoutManager::updateLayout() {
  if (!dirty_) return;

  TitlePart title = hasTitle() ? text_ : TitlePart();
  // The measured size replaces width and height, but the baseline remains that of the real text.
  if (const int32_t characters = getTitleLayout().characters; characters != 0 && hasTitle()) {
    const Size size = measureTitleText(owner_->getElement(), characters, title_, false);
    title.width = size.width;
    title.height = size.height;
  }
  // An empty available size adds no room, so the totals are exactly what parts, margins and
  // spacing need.
  const TitleArrangement natural =
      computeLayout(title, {controlRect_.width(), controlRect_.height(), requested_.baseline}, {});
  preferredWidth_ = natural.width;
  preferredHeight_ = natural.height;
  // Has to follow the two assignments above, because `getBounds` builds its result from them.
  bounds_ = getBounds();
  dirty_ = false;
}

void TitleLayoutManager::relayout() {
  dirty_ = true;
  // The copy is essential: `setBounds` takes a reference, and `updateLayout` overwrites `bounds_`
  // with the preferred size before the target is read.
  setBounds(Rect(bounds_));
}

// Shares out between the parts by how much the bounds differ from the `earlier` ones.
void TitleLayoutManager::distribute(const Rect& earlier, TitlePart& title, TitlePart& control) {
  const bool stretches = mode_ == Mode::kOwnView;
  TitleShares across{title.width,     control.width,   text_.width, requested_.width,
                     preferredWidth_, bounds_.width(), stretches};
  TitleShares down{title.height,     control.height,   text_.height, requested_.height,
                   preferredHeight_, bounds_.height(), stretches};

  const TitleSettings settings = getTitleLayout();
  const Rect& margins = settings.margins;
  const double widthChange = bounds_.width() - earlier.width();
  const double heightChange = bounds_.height() - earlier.height();
  if (settings.placement() == Placement::kBeside) {
    across.distributeInSequence(widthChange, margins.left + margins.right, titleSpacing(settings),
                                /*titleCollapses=*/false);
  } else {
    across.distributeInParallel(widthChange);
  }
  // Parts beside each other also take this second branch, so a lack of height removes the title at
  // once. With height 0 it counts as empty, and `arrangeTitle` gives the control the place alone.
  if (settings.placement() == Placement::kOverlaid) {
    down.distributeInParallel(heightChange);
  } else {
    down.distributeInSequence(heightChange, margins.top + margins.bottom, titleSpacing(settings),
                              /*titleCollapses=*/true);
  }

  title = {across.title, down.title, title.baseline};
  control = {across.control, down.control, control.baseline};
  // Stored again because a control without a size may just have received its first request.
  requested_ = {across.requested, down.requested, requested_.baseline};
}

TitleArrangement TitleLayoutManager::computeLayout(const TitlePart& title, const TitlePart& control,
                                                   const Rect& available) {
  const TitleSettings settings = getTitleLayout();
  const TitleArrangement arrangement =
      arrangeTitle(settings, titleSpacing(settings), title, control, available);
  titleRect_ = arrangement.title;
  controlRect_ = arrangement.control;
  return arrangement;
}

}  // namespace Wexel
