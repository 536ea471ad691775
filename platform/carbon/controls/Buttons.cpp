/*
 * Implements push buttons, bevel buttons, check boxes and radio buttons on a common base that
 * handles the hit test, the space bar and the drawing. A click reaches partClicked, where the
 * subclasses that hold a state change their value; the base then shows any value but zero as on.
 * The functions at the end create the controls and differ in the class or the argument they
 * choose.
 */
#include <QPainter>
#include <algorithm>

#include "platform/carbon/Input.h"
#include "platform/carbon/StandardControls.h"
#include "platform/carbon/controls/Control.h"
#include "platform/carbon/qt/FontSpec.h"
#include "platform/carbon/qt/Style.h"

namespace carbon {
namespace {

// Anything that is pressed as a whole, by the mouse or by the space bar.
class Button : public Control {
 protected:
  explicit Button(ControlPartCode part) : part_(part) { setRange(0, 1); }

  QSize titleSize() const {
    // An empty title still gets the height of one line of text.
    return measureText(font(), title()).expandedTo({0, QFontMetrics(font()).height()});
  }

  void paintAs(QStyle::ControlElement element, QStyleOptionButton& option, QPainter& painter) {
    // Must come first: it fills in the option's state, to which the on or off flag is then added.
    initTextOption(option, painter);
    option.text = styleTitle();
    option.state |= value() ? QStyle::State_On : QStyle::State_Off;
    style().drawControl(element, &option, &painter);
  }

 private:
  ControlPartCode hitTest(QPointF position) const override {
    return QRectF(localRect()).contains(position) ? part_ : ControlPartCode{kControlNoPart};
  }

  bool keyTyped(const KeyStroke& key) override {
    // Space with Command or Option is left unhandled for others; Shift and Control do not matter.
    if (key.keyCode != kVK_Space || (key.modifiers & (cmdKey | optionKey))) return false;
    click(part_);
    return true;
  }

  const ControlPartCode part_;
};

class PushButton final : public Button {
 public:
  PushButton() : Button(kControlButtonPart) {}

  OSStatus setData(ControlPartCode part, OSType tag, size_t size, const void* data) override {
    if (tag != kControlPushButtonDefaultTag) return Button::setData(part, tag, size, data);
    // Data of any size but that of a bool gives errDataSizeMismatch and leaves the flag as it was.
    return applyData<bool>(size, data, [this](bool isDefault) { isDefault_ = isDefault; });
  }

  // A title of 40 by 16 gives a button of 68 by 26.
  std::optional<QSize> bestSize() const override { return titleSize() + kPadding; }

 private:
  static constexpr QSize kPadding{28, 10};

  void paint(QPainter& painter) override {
    QStyleOptionButton option;
    if (isDefault_) option.features |= QStyleOptionButton::DefaultButton;
    paintAs(QStyle::CE_PushButton, option, painter);
  }

  bool isDefault_ = false;
};

class BevelButton final : public Button {
 public:
  explicit BevelButton(bool toggles) : Button(kControlButtonPart), toggles_(toggles) {}

 private:
  void paint(QPainter& painter) override {
    QStyleOptionButton option;
    paintAs(QStyle::CE_PushButton, option, painter);
  }

  void partClicked(ControlPartCode) override {
    // Without toggling, a click leaves the value alone, and the button only reports that it was
    // hit.
    if (toggles_) setValue(!value());
  }

  const bool toggles_;
};

// A check box or a radio button.
class MarkButton final : public Button {
 public:
  explicit MarkButton(QStyle::ControlElement look) : Button(kControlCheckBoxPart), look_(look) {}

  std::optional<QSize> bestSize() const override { return titleSize() + kMarkAndPadding; }

 private:
  static constexpr QSize kMarkAndPadding{24, 2};

  void paint(QPainter& painter) override {
    QStyleOptionButton option;
    paintAs(look_, option, painter);
  }

  void partClicked(ControlPartCode) override {
    // A radio button that is already on stays at 1 when clicked, while a check box goes from 1 to
    // 0 and back.
    setValue(look_ == QStyle::CE_RadioButton || !value());
  }

  const QStyle::ControlElement look_;
};

}  // namespace
}  // namespace carbon

using carbon::createControl;

OSStatus CreatePushButtonControl(WindowRef window, ControlRef* control) {
  *control = createControl<carbon::PushButton>(window, nullptr);
  return noErr;
}

OSStatus CreateCheckBoxControl(WindowRef window, ControlRef* control) {
  *control = createControl<carbon::MarkButton>(window, nullptr, QStyle::CE_CheckBox);
  return noErr;
}

OSStatus CreateRadioButtonControl(WindowRef window, ControlRef* control) {
  *control = createControl<carbon::MarkButton>(window, nullptr, QStyle::CE_RadioButton);
  return noErr;
}

OSStatus CreateBevelButtonControl(WindowRef window, ControlBevelButtonBehavior behavior,
                                  ControlRef* control) {
  const bool toggles = behavior == kControlBehaviorToggles;
  *control = createControl<carbon::BevelButton>(window, nullptr, toggles);
  return noErr;
}
