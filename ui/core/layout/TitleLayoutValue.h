#pragma once

#include "ui/core/Types.h"
#include "ui/core/layout/Alignment.h"

namespace Wexel {

class ElementBase;

// What the titleLayout property needs of its value. The class itself is TitleLayout.
class TitleLayoutValue : public LiveObject {
 public:
  using LiveObject::LiveObject;

  // kLeft, kCenter or kRight; kNone when titles of this kind are not justified.
  virtual Alignment getJustify() const = 0;

  virtual Ref<TitleLayoutValue> copy() const = 0;

  // A new layout for `element`: this one with the settings that the script's `value` names. Throws
  // RuntimeError.
  virtual Ref<TitleLayoutValue> withSettings(const Variant& value, ElementBase& element) const = 0;
};

}  // namespace Wexel
