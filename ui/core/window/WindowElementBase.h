#pragma once

#include "ui/core/element/ElementBase.h"

namespace Wexel {

// What every top-level element has: default and cancel buttons, an active control, a modal result
// and a place in the list of windows.
//
// That list is the children of the class object "Window", the first window made. It holds no
// reference, so a window goes when its last holder lets go. Invalidating the class object ends
// every window and every element class.
class WindowElementBase : public ElementBase {
 public:
  static constexpr const char* kClassName = "Window";

  // What a dialog's `show` answers when it was closed by one of its two buttons.
  static constexpr int32_t kDefaultResult = 1;
  static constexpr int32_t kCancelResult = 2;

  // Null while the toolkit is down.
  static WindowElementBase* getClassObject();

  // Whether a switch such as "wl2LayoutManager" is on.
  static bool getCompatibilityFlag(const String& name);

  // Takes a type word with optional resource text, a title, bounds and creation properties.
  // A failure invalidates the window.
  Code initialize(const Array& args, Error* errors) override;

  // Gets the window ready to appear: finds its buttons, lays it out, sizes and places it.
  virtual Code show(Error* errors);

  // Centres the window at its next show, as "center" does with this argument.
  void deferCenter(const Variant& argument);

  bool isDialog() const { return isDialog_; }
  bool hasDefaultAndCancelElements();

  // Elements of this window, or null. The window forgets them when they are removed.
  ElementBase* getDefaultElement() const { return defaultElement_; }
  void setDefaultElement(ElementBase* element);
  ElementBase* getCancelElement() const { return cancelElement_; }
  void setCancelElement(ElementBase* element);
  ElementBase* getActiveControl() const { return activeControl_; }
  void setActiveControl(ElementBase* control) { activeControl_ = control; }

  // Says that the element, with all below it, is leaving the window.
  void forgetElement(ElementBase& element);

  int32_t getModalResult() const { return modalResult_; }
  void setModalResult(int32_t result) { modalResult_ = result; }

  using ElementBase::getAs;
  void* getAs(int32_t tag) override;
  void invalidate() override;
  void typeChanged(const String& typeWord) override;

  // The window's own values wait for `show`.
  Code createWidgets(Error* errors) override;

  // A window is nobody's child: throws kInternalError.
  Ref<ElementBase> createInstance(ElementBase* parent, const String& typeWord,
                                  const Array& args) override;

 protected:
  WindowElementBase(const String& className, const String& typeWord, WidgetCreator creator);
  ~WindowElementBase() override;

  // Has the list of windows hold this one.
  void keepUntilToolkitEnds();

 private:
  void applyArguments(const Array& args);
  void findButton(int32_t id, const char* name);
  Code prepareToShow(Error* errors);
  Code centerIfRequested(Error* errors);

  bool isDialog_ = false;
  ElementBase* defaultElement_ = nullptr;
  ElementBase* cancelElement_ = nullptr;
  ElementBase* activeControl_ = nullptr;
  std::optional<Variant> pendingCenter_;
  int32_t modalResult_ = 0;
};

}  // namespace Wexel
