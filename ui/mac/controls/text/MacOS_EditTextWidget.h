#pragma once

#include "ui/events/KeyCodes.h"
#include "ui/mac/controls/text/TextViewWidget.h"

namespace Wexel {

// A text field. From the outside in: a frame view that draws the border, a pane that clips the
// scroll bar away unless the field scrolls, a scroll view, and the text view.
//
// Scripts hear "onChanging" after each edit, and "onChange" when an edited field loses the focus or
// gets Return. A text that a script sets fires nothing.
class MacOS_EditTextWidget final : public TextViewWidget {
 public:
  static std::unique_ptr<UIWidget> create(ElementBase& element, void* nativeHandle);

  explicit MacOS_EditTextWidget(ElementBase& element);

  // Wraps a text view of the host's, whose events the widget does not hear.
  MacOS_EditTextWidget(ElementBase& element, HIViewRef textView);
  ~MacOS_EditTextWidget() override;

  // ---- Views, geometry and text (MacOS_EditTextWidget.cpp)

  Size getPreferredSize() override;
  void setBounds(const Rect& bounds) override;
  void setTitle(const String& text) override;
  TextRange getTextSelection() override { return getEngine().getSelection(); }
  void setTextSelection(TextRange range) override { getEngine().setSelection(range); }

  // ---- Keys, the clipboard and the focus (MacOS_EditTextWidgetInput.cpp)

  bool canTakeFocus() override;
  void setFocus(bool focus) override;
  void notify(const String& callback, const Array& args = {}) override;
  bool handleNavigationKey(UIEvent& event, const KeyState& key) override;

 private:
  struct Options {
    bool multiline = true;
    bool scrolling = false;
    bool editable = true;
    bool noEcho = false;
    bool enterKeySignalsOnChange = false;
    bool bordered = true;
  };

  static Options readOptions(const ElementBase& element);
  static OSStatus frameHandler(EventHandlerCallRef call, EventRef event, void* widget);

  void createViews();
  void useFieldColors();
  void installFrameHandler();
  void removeFrameHandler();
  void disposeControl(bool destroying) override;
  OSStatus handleFrameEvent(CarbonUIEvent& event);
  OSStatus drawFrame(CarbonUIEvent& event);
  OSStatus answerFrameRegion(CarbonUIEvent& event);

  OSStatus handleControlEvent(CarbonUIEvent& event) override;
  OSStatus handleCommand(CarbonUIEvent& event) override;
  OSStatus handleTrackingArea(CarbonUIEvent& event) override;
  bool handleActiveInputArea(CarbonUIEvent& event) override;
  void focusLost() override;

  void handleReturnKey(UIEvent& event, const KeyState& key);
  bool handleEditingKey(CarbonUIEvent& event, const KeyState& key);
  bool handleEditCommandKey(const KeyState& key);
  void handleFocusChange(bool gained);

  bool hasTextChanged();
  void resetChangeCount();
  void reportChanging();
  void reportChange();

  const Options options_;
  EventHandlerRef frameHandler_ = nullptr;
  int32_t lastKeyCode_ = KeyCode::kNone;
  bool pasted_ = false;  // A paste counts as a change even when there was nothing to paste.
  bool clickInProgress_ = false;
  bool firstFocus_ = true;
};

}  // namespace Wexel
