// How an element gets its widget, and loses it.

#include <map>
#include <ranges>

#include "platform/lifetime/Forever.h"
#include "ui/core/widget/UIWidgetGState.h"
#include "ui/core/window/WindowElement.h"
#include "ui/events/UIGraphics.h"

namespace Wexel {
namespace {

// The elements that have a widget, in the order in which they got it: parents before children.
// Never destroyed, since elements may outlive the library's statics.
std::map<uint64_t, ElementBase*>& widgetOwners() {
  static lifetime::Forever<std::map<uint64_t, ElementBase*>> owners;
  return *owners;
}

uint64_t lastWidgetNumber = 0;

}  // namespace

Code ElementBase::createWidgets(Error* errors) {
  const Ref self = this;
  return catchErrors(errors, [&] {
    const Code code = createWidgetTree(errors);
    if (code == kOk) pushAllProperties();
    return code;
  });
}

Code ElementBase::createWidgetTree(Error* errors) {
  createWidget();
  return forEachChild([&](ElementBase& child) { return child.createWidgets(errors); });
}

void ElementBase::createWidget() {
  if (widget_) return;
  if (!isAlive()) throw RuntimeError(kInvalidObject);

  const ElementBase* window = getWindow();
  const Variant theme = (window ? window : this)->getCreationProperty("theme", GivenFlag::kTheme);
  WidgetCreator creator = theme.isDefined() ? getWidgetCreator(theme.getString()) : nullptr;
  if (!creator) creator = getWidgetCreator({});
  if (!creator) throw RuntimeError(kInternalError);

  if (auto widget = creator(*this, nullptr)) setWidget(std::move(widget));
}

void ElementBase::setWidget(std::unique_ptr<UIWidget> widget) {
  widget_ = std::move(widget);
  if (widgetNumber_ == 0) widgetNumber_ = ++lastWidgetNumber;
  widgetOwners()[widgetNumber_] = this;

  if (const auto style = std::move(formerStyle_)) widget_->getGState().applyStyle(*style);
  if (hasCreationFlag(CreationFlag::kGraphics)) {
    setStoredValue(PropertyID::kGraphics, makeRef<UIGraphics>(this));
  }
}

void ElementBase::wrapWidget(std::unique_ptr<UIWidget> wrapper) {
  if (!widget_) throw RuntimeError(kInternalError);
  wrapper->adoptPeer(std::move(widget_));
  setWidget(std::move(wrapper));
}

UIWidget* ElementBase::getWidget() const {
  return widget_ && widget_->isValid() ? widget_.get() : nullptr;
}

void ElementBase::detachWidget() {
  if (widget_) widget_->invalidate();
}

void ElementBase::destroyWidget() {
  widgetOwners().erase(std::exchange(widgetNumber_, 0));
  widget_.reset();
}

void ElementBase::destroyWidgets() {
  const ElementList children = getChildren();
  for (const Ref<ElementBase>& child : children | std::views::reverse) {
    if (child->parent_ == this) child->destroyWidgets();
  }

  if (UIWidget* widget = getWidget()) {
    formerStyle_ = std::make_unique<WidgetStyle>(widget->getGState().getStyle());
  }
  destroyWidget();

  for (auto& [id, entry] : properties_) {
    if (!entry.value.isDefined() || !entry.isApplied) continue;
    entry.isApplied = false;
    entry.wasApplied = true;
  }
}

void ElementBase::destroyAllWidgets() {
  while (!widgetOwners().empty()) {
    const Ref element = widgetOwners().rbegin()->second;
    element->invalidate();
    element->destroyWidget();
  }
}

}  // namespace Wexel
