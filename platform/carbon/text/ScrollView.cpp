/*
 * Joins a text editor and one scroll bar and keeps them in step. The editor reports each change of
 * its scroll position or size by an event, and followContent copies the values to the bar; when
 * the bar is moved, followBar hands its value to the editor. Either of the two may be absent, so
 * both directions check first.
 */
#include <memory>
#include <typeinfo>

#include "platform/carbon/TextView.h"
#include "platform/carbon/controls/Scroller.h"
#include "platform/carbon/qt/Style.h"
#include "platform/carbon/text/TextEditor.h"

namespace carbon {
namespace {

class ScrollView final : public Control {
 public:
  explicit ScrollView(bool vertical) : vertical_(vertical) {}

  void addBar() {
    bar_ =
        &Scroller::addTo(*this, vertical_ ? Qt::Vertical : Qt::Horizontal, [this] { followBar(); });
    barTarget_ = bar_->keep();
  }

 private:
  ControlPartCode focusPart() const override { return kControlFocusNoPart; }

  // Subviews are disposed before their superview.
  bool hasBar() const {
    // bar_ keeps its value after the bar is gone, so it may be used only when this answers true.
    const std::shared_ptr<Target> bar = barTarget_.lock();
    return bar && bar->isAlive();
  }

  // Asked at every change of the text, so the editor is told by its exact class, which is final.
  TextEditor* content() const {
    for (View* child : children()) {
      if (typeid(*child) == typeid(TextEditor)) return static_cast<TextEditor*>(child);
    }
    return nullptr;
  }

  // Gives a reference into `offset`, so that followBar can change one axis and leave the other as
  // it is.
  int& along(QPoint& offset) const { return vertical_ ? offset.ry() : offset.rx(); }
  int along(QSize size) const { return vertical_ ? size.height() : size.width(); }

  void resized() override {
    if (!hasBar()) return;
    QRect edge = localRect();
    if (vertical_) {
      // Only the left edge moves: a view 200 wide gets a bar from 185 to 199, which is 15 pixels.
      edge.setLeft(edge.width() - kScrollBarWidth);
    } else {
      edge.setTop(edge.height() - kScrollBarWidth);
    }
    placeSubview(*bar_, edge);
  }

  OSStatus handleStandardEvent(Event& event) override {
    if (!event.is(kEventClassScrollable, kEventScrollableInfoChanged)) {
      return Control::handleStandardEvent(event);
    }
    followContent();
    return noErr;
  }

  void followContent() {
    const TextEditor* editor = content();
    if (!editor || !hasBar()) return;
    QPoint offset = editor->scrollOffset();
    bar_->setLengths(along(editor->contentSize()), along(editor->localRect().size()),
                     editor->lineHeight());
    bar_->setValue(along(offset));
  }

  void followBar() {
    TextEditor* editor = content();
    if (!editor) return;
    QPoint offset = editor->scrollOffset();
    along(offset) = bar_->value();
    // scrollTo reports back through followContent to the bar. Stopping at an offset the editor
    // already has keeps the two from calling each other without end.
    if (offset != editor->scrollOffset()) editor->scrollTo(offset);
  }

  const bool vertical_;
  Scroller* bar_ = nullptr;
  std::weak_ptr<Target> barTarget_;
};

}  // namespace
}  // namespace carbon

OSStatus HIScrollViewCreate(HIScrollViewOptions options, HIViewRef* view) {
  // Any other value of the options gives a horizontal bar.
  const bool vertical = options == kHIScrollViewOptionsVertScroll;
  auto* scrollView = carbon::createControl<carbon::ScrollView>(nullptr, nullptr, vertical);
  scrollView->addBar();
  *view = scrollView;
  return noErr;
}
