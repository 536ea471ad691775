#pragma once

#include "ui/elements/ElementClass.h"

// The toolkit's element classes. A platform's factory registers each with the creator of its
// widgets: registerElementClass(kButtonElement, ...).
namespace Wexel {

extern const ElementClass kButtonElement;
extern const ElementClass kCheckboxElement;
extern const ElementClass kCustomElement;  // its creator also serves the types that hosts register
extern const ElementClass kDropDownListElement;
extern const ElementClass kEditTextElement;
extern const ElementClass kGroupElement;
extern const ElementClass kIconButtonElement;
extern const ElementClass kImageElement;
extern const ElementClass kListBoxElement;
extern const ElementClass kListItemElement;
extern const ElementClass kPanelElement;
extern const ElementClass kProgressbarElement;
extern const ElementClass kRadioButtonElement;
extern const ElementClass kScrollbarElement;
extern const ElementClass kSliderElement;
extern const ElementClass kStaticTextElement;
extern const ElementClass kSwivoPlayerElement;
extern const ElementClass kTreeViewElement;

// The given flags with which the classes tell their widgets what a script asked for.

namespace EditTextFlag {
inline constexpr uint32_t kEnterKeySignalsOnChange = 0x10;
inline constexpr uint32_t kBorderless = 0x20;
inline constexpr uint32_t kMultiline = 0x40;
inline constexpr uint32_t kNoEcho = 0x80;
inline constexpr uint32_t kReadOnly = 0x100;
inline constexpr uint32_t kScrolling = 0x200;
}  // namespace EditTextFlag

namespace ListFlag {
inline constexpr uint32_t kItems = 0x10;
inline constexpr uint32_t kMultiselect = 0x20;  // this and the rest are for list boxes only
inline constexpr uint32_t kNumberOfColumns = 0x40;
inline constexpr uint32_t kShowHeaders = 0x80;
inline constexpr uint32_t kColumnTitles = 0x100;
inline constexpr uint32_t kColumnWidths = 0x200;
}  // namespace ListFlag

namespace PanelFlag {
inline constexpr uint32_t kBorderStyle = 0x10;
}  // namespace PanelFlag

}  // namespace Wexel
