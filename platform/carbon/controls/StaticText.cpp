/*
 * Draws a control's title as plain text, aligned by its font style and wrapped unless told
 * otherwise. Text and wrapping arrive as tagged data through `setData`, which leaves unknown tags
 * to the base class; `paint` reads the title, style and flag afresh each time.
 */
#include <QPainter>

#include "platform/carbon/StandardControls.h"
#include "platform/carbon/controls/Control.h"
#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/qt/FontSpec.h"

namespace carbon {
namespace {

class StaticText final : public Control {
 public:
  OSStatus setData(ControlPartCode part, OSType tag, size_t size, const void* data) override {
    switch (tag) {
      case kControlStaticTextCFStringTag:
        return applyData<CFStringRef>(size, data,
                                      [this](CFStringRef text) { setTitle(toQt(text)); });
      case kControlStaticTextIsMultilineTag:
        return applyData<bool>(size, data, [this](bool wraps) { wraps_ = wraps; });
      default: return Control::setData(part, tag, size, data);
    }
  }

  std::optional<QSize> bestSize() const override { return measureText(font(), title()); }

 private:
  Qt::Alignment alignment() const {
    // `just` counts only when its flag is set. Without the flag, or with a value not listed below,
    // the text goes to the left.
    if (!(fontStyle().flags & kControlUseJustMask)) return Qt::AlignLeft;
    switch (fontStyle().just) {
      case teCenter: return Qt::AlignHCenter;
      case teFlushRight: return Qt::AlignRight;
      default: return Qt::AlignLeft;
    }
  }

  void paint(QPainter& painter) override {
    QStyleOption option;
    initTextOption(option, painter);
    // AlignAbsolute keeps left and right as they are when the layout runs right to left.
    const int flags = alignment() | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextExpandTabs |
                      (wraps_ ? Qt::TextWordWrap : 0);
    painter.drawText(localRect(), flags, withPlainLineBreaks(title()));
  }

  bool wraps_ = true;
};

}  // namespace
}  // namespace carbon

OSStatus CreateStaticTextControl(WindowRef window, const ControlFontStyleRec* style,
                                 ControlRef* control) {
  *control = carbon::createControl<carbon::StaticText>(window, nullptr);
  // Null is allowed and leaves the style that the control was created with.
  if (style) (*control)->setFontStyle(*style);
  return noErr;
}
