// Text fields and labels.

#include "ui/core/properties/ComponentProperties.h"
#include "ui/core/properties/ControlProperties.h"
#include "ui/core/properties/DisplayProperties.h"
#include "ui/core/properties/GeometryProperties.h"
#include "ui/core/properties/TextProperties.h"
#include "ui/core/properties/TextSelectProperties.h"
#include "ui/elements/ElementClasses.h"

namespace Wexel {

using namespace CreationFlag;

// The text is the first argument and the creation properties are the second. Each switch is looked
// up by name among the creation properties, and one that reads true adds its given flag: multiline
// and readonly together add 0x40 | 0x100 = 0x140. A text that the property refuses does not stop
// the creation, as mustBeAccepted is not set.
constexpr ElementClass kEditTextElement = {
    .name = "EditText",
    .typeWords = {{"edittext"}},
    .creationFlags = kControl | kText | kGraphics | kBackground | kTextSelection | kTakesFocus,
    .tag = ElementTag::kEditText,
    .defaultEvent = "onChange",
    .components = {shared<ComponentProperties>, shared<ControlProperties>,
                   shared<GeometryProperties>, shared<DisplayProperties>, shared<TextProperties>,
                   shared<TextSelectProperties>},
    .arguments = {{PropertyID::kText, 0}},
    .propertiesIndex = 1,
    .givenFlagSwitches = {EditTextFlagFamily(),
                          {{"enterKeySignalsOnChange", EditTextFlag::kEnterKeySignalsOnChange},
                           {"borderless", EditTextFlag::kBorderless},
                           {"multiline", EditTextFlag::kMultiline},
                           {"noecho", EditTextFlag::kNoEcho},
                           {"readonly", EditTextFlag::kReadOnly},
                           {"scrolling", EditTextFlag::kScrolling}}},
};

// Here multiline and scrolling become creation flags, where an edit text gets given flags from the
// same names. They join the flags listed above when the creation properties are applied, so a
// label without creation properties keeps just those.
constexpr ElementClass kStaticTextElement = {
    .name = "StaticText",
    .typeWords = {{"statictext"}},
    .creationFlags = kControl | kText | kMnemonic | kGraphics,
    .tag = ElementTag::kStaticText,
    .components = {shared<ComponentProperties>, shared<GeometryProperties>,
                   shared<DisplayProperties>, shared<ControlProperties>, shared<TextProperties>},
    .arguments = {{PropertyID::kText, 0}},
    .propertiesIndex = 1,
    .creationFlagSwitches = {{"multiline", kMultiline}, {"scrolling", kScrolling}},
};

}  // namespace Wexel
