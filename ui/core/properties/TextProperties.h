#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// text, justify and characters, the width that the element prefers counted in letters.
class TextProperties : public UIElementProperties {
 public:
  TextProperties();

  // For an element whose text carries a mnemonic, makes the letter after "&" its shortcut key.
  static void adoptMnemonic(ElementBase& element, const String& text);

 protected:
  void write(ElementBase& element, int32_t id, const Variant& value) override;
};

}  // namespace Wexel
