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

// The given flags with which the classes tell their widgets what a script asked for. A family is
// set and asked through its own class only (ListElement, PanelElement); an edit text's come from
// its table, and nothing asks for them.
struct EditTextFlagFamily : GivenFlagFamily {};
using EditTextFlags = Flags<EditTextFlagFamily>;
struct ListFlagFamily : GivenFlagFamily {};
using ListFlags = Flags<ListFlagFamily>;
struct PanelFlagFamily : GivenFlagFamily {};
using PanelFlags = Flags<PanelFlagFamily>;

namespace EditTextFlag {
inline constexpr EditTextFlags kEnterKeySignalsOnChange{0x10};
inline constexpr EditTextFlags kBorderless{0x20};
inline constexpr EditTextFlags kMultiline{0x40};
inline constexpr EditTextFlags kNoEcho{0x80};
inline constexpr EditTextFlags kReadOnly{0x100};
inline constexpr EditTextFlags kScrolling{0x200};
}  // namespace EditTextFlag

namespace ListFlag {
inline constexpr ListFlags kItems{0x10};
inline constexpr ListFlags kMultiselect{0x20};  // this and the rest are for list boxes only
inline constexpr ListFlags kNumberOfColumns{0x40};
inline constexpr ListFlags kShowHeaders{0x80};
inline constexpr ListFlags kColumnTitles{0x100};
inline constexpr ListFlags kColumnWidths{0x200};
}  // namespace ListFlag

namespace PanelFlag {
inline constexpr PanelFlags kBorderStyle{0x10};
}  // namespace PanelFlag

}  // namespace Wexel
