#pragma once

#include "ui/core/Types.h"

namespace Wexel {

class ElementBase;
class KeyState;

// What the platform knows of screens and the keyboard, and its defaults for layout. A platform
// overrides the first group; the defaults depend on an element's class name and type.
class FrameworkInfo {
 public:
  struct Spacing {
    int32_t horizontal = 0;
    int32_t vertical = 0;
  };

  virtual ~FrameworkInfo() = default;

  virtual const char* getPlatformName();
  virtual Rect getScreenBounds();  // around all screens
  virtual Rect getMainScreenBounds();
  virtual KeyState getKeyboardState();

  Size getScreenSize();

  // The screen less a margin, in script units: no element grows beyond it unless it is told to.
  Size getMaximumElementSize();

  // Before any content is measured.
  virtual Size getPreferredSize(const String& className);
  virtual Size getPreferredSize(ElementBase& element);
  virtual Size getItemSize(ElementBase& list);

  virtual Insets getMargins(ElementBase& container);
  virtual Spacing getSpacing(ElementBase& container);
  virtual Spacing getTitleSpacing(ElementBase& element);
  virtual String getAlignChildren(ElementBase& container);
  virtual String getOrientation(ElementBase& container);
};

}  // namespace Wexel
