// Flags of one family where another is asked for. As it stands, this file builds and uses every
// family where it belongs; with MIXUP set to a case below, it must not compile, and the first error
// must be that case's own: a conversion or an overload refused on one of its lines
// (expect_failures.cmake checks both).

#include "ui/core/window/WindowElement.h"
#include "ui/elements/lists/ListElement.h"

namespace Wexel {

bool rightFamilies(const StandardElement& editText, const ListElement& list,
                   const WindowElement& window) {
  constexpr ElementClass::GivenSwitches kGiven = {EditTextFlagFamily(),
                                                  {{"readonly", EditTextFlag::kReadOnly}}};
  constexpr ElementClass::CreationSwitch kCreation = {"multiline", CreationFlag::kMultiline};
  return editText.hasGivenFlag(GivenFlag::kName) && list.hasGivenFlag(ListFlag::kItems) &&
         window.hasGivenFlag(WindowFlag::kBorderless) && bool(kGiven.begin()->flag) &&
         editText.hasCreationFlag(kCreation.flag | CreationFlag::kText) &&
         list.getGivenFlags() == (GivenFlag::kName | GivenFlag::kStyle) &&
         list.getGivenFlags() == ListFlag::kItems;
}

#if MIXUP == 1  // a list's bit asked of an edit text, where it means "enterKeySignalsOnChange"
bool mixup(const StandardElement& editText) { return editText.hasGivenFlag(ListFlag::kItems); }
#elif MIXUP == 2   // one class's bit asked of another class
bool mixup(const ListElement& list) { return list.hasGivenFlag(WindowFlag::kBorderless); }
#elif MIXUP == 3   // a given flag asked as a creation flag
bool mixup(const ElementBase& element) { return element.hasCreationFlag(GivenFlag::kName); }
#elif MIXUP == 4   // a creation flag asked as a given flag
bool mixup(const ElementBase& element) { return element.hasGivenFlag(CreationFlag::kText); }
#elif MIXUP == 5   // two families joined in one word
[[maybe_unused]] constexpr auto kMixup = CreationFlag::kText | EditTextFlag::kMultiline;
#elif MIXUP == 6   // a given flag in a row of creation flags
[[maybe_unused]] constexpr ElementClass::CreationSwitch kMixup = {"multiline",
                                                                  EditTextFlag::kMultiline};
#elif MIXUP == 7   // a creation flag in a row of given flags
[[maybe_unused]] constexpr ElementClass::GivenSwitches kMixup = {
    EditTextFlagFamily(), {{"multiline", CreationFlag::kMultiline}}};
#elif MIXUP == 8   // a bare number
bool mixup(const ElementBase& element) { return element.hasGivenFlag(0x10); }
#elif MIXUP == 9   // two classes' words compared
bool mixup() { return ListFlag::kItems == EditTextFlag::kEnterKeySignalsOnChange; }
#elif MIXUP == 10  // a list's flag in an edit text's row, where it means "enterKeySignalsOnChange"
[[maybe_unused]] constexpr ElementClass kMixup = {
    .name = "EditText",
    .typeWords = {{"edittext"}},
    .creationFlags = CreationFlag::kText,
    .components = {},
    .givenFlagSwitches = {EditTextFlagFamily(),
                          {{"multiline", EditTextFlag::kMultiline}, {"items", ListFlag::kItems}}},
};
#endif

}  // namespace Wexel
