#pragma once

#include "ui/core/window/WindowElementBase.h"

namespace Wexel {

// The given flags of windows, for the widget that makes the native window.
struct WindowFlagFamily : GivenFlagFamily {};
using WindowFlags = Flags<WindowFlagFamily>;

namespace WindowFlag {
inline constexpr WindowFlags kBorderless{0x10};
inline constexpr WindowFlags kCloseButtonGiven{0x20};
inline constexpr WindowFlags kCloseOnKeyGiven{0x40};
inline constexpr WindowFlags kIndependent{0x80};
inline constexpr WindowFlags kMaximizeButtonGiven{0x100};
inline constexpr WindowFlags kMinimizeButtonGiven{0x200};
inline constexpr WindowFlags kResizeable{0x400};
}  // namespace WindowFlag

// A dialog, a palette or a plain window. It has its widgets from its creation. A dialog loses them
// after each modal run, and gets new ones when it is shown again.
class WindowElement : public WindowElementBase {
 public:
  // Registers the class "Window" with its type words "dialog", "palette" and "window".
  static void registerClass(WidgetCreator creator);

  // A window without a type or a widget: `initialize` it, or give it both.
  WindowElement() : WindowElement(kClassName) {}

  using WindowElementBase::hasGivenFlag;
  bool hasGivenFlag(WindowFlags flags) const { return hasClassFlag(flags); }

  Code clone(Ref<LiveObject>& result, bool copy) override;
  Code initialize(const Array& args, Error* errors) override;
  void applyCreationProperties() override;
  Code show(Error* errors) override;

  // The script methods "show" and "hide". A dialog's `display` runs modally, and answers its
  // result; otherwise that is 0.
  int32_t display();
  void hide();

  // Destroys the native window and all in it. The next show makes them again. They stay
  // while one of them waits for a handler, which may be what showed the dialog.
  void releaseWidget();

  // Called by the widget when the native window becomes active or inactive.
  void activate(bool active);

  using WindowElementBase::getAs;
  void* getAs(int32_t tag) override;

 protected:
  explicit WindowElement(const String& className, const String& typeWord = {},
                         WidgetCreator creator = nullptr);
  ~WindowElement() override;

 private:
  using WindowElementBase::addGivenFlags;
  void addGivenFlags(WindowFlags flags) { addClassFlags(flags); }

  Code ensureWidgets(Error* errors);
  Code limitToScreen(Error* errors);
  int32_t runDialog();

  bool widgetsCreated_ = false;
  bool showing_ = false;  // laid out and placed, with its present widgets
  bool running_ = false;  // a dialog inside `display`
};

}  // namespace Wexel
