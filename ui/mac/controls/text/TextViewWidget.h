#pragma once

#include "ui/mac/containers/view/MacOS_HIViewWidget.h"
#include "ui/mac/controls/text/TextEngine.h"

namespace Wexel {

// The base of the widgets whose control is a text view. That view lies in a scroll view, and maybe
// deeper still; it is the outermost view that is placed and shown as the widget.
class TextViewWidget : public MacOS_HIViewWidget {
 public:
  ~TextViewWidget() override;

  HIViewRef getParentView() override;
  void invalidate() override;
  Rect getBounds() override;
  Rect getWindowBounds() override;
  bool isVisible() override;
  void setVisible(bool visible) override;
  void setEnabled(bool enabled) override;

  String getTitle() override { return getEngine().getText(); }
  void setJustify(const String& justify) override { getEngine().setJustify(justify); }

 protected:
  using MacOS_HIViewWidget::MacOS_HIViewWidget;

  // Puts `outer` into the parent's view, and disposes of it in the end.
  void setOuterView(HIViewRef outer);
  HIViewRef getOuterView() const { return outerView_; }

  // Makes the text view inside `scrollView`, which is or lies in the outer view.
  void createTextView(HIViewRef scrollView, TXNFrameOptions options, bool editable);
  HIViewRef getScrollView() const { return scrollView_; }

  // Takes a text view of the host's, which is placed and shown by itself.
  void adoptTextView(HIViewRef view);

  TextEngine& getEngine() { return *engine_; }

  // `frame` is relative to the view's superview, in any kind of window.
  static void placeView(HIViewRef view, const Rect& frame);

  void disposeControl(bool destroying) override;
  OSStatus handleDraw(CarbonUIEvent& event) override;

 private:
  class GState;

  void startEngine(bool editable);

  HIViewRef outerView_ = nullptr;
  HIViewRef scrollView_ = nullptr;
  std::optional<TextEngine> engine_;
};

}  // namespace Wexel
