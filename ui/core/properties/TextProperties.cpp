#include "ui/core/properties/TextProperties.h"

#include "ui/core/Text.h"
#include "ui/core/element/ElementBase.h"
#include "ui/core/properties/WidgetAccess.h"

namespace Wexel {
namespace {

const MemberTable& members() {
  static const MemberTable table = {
      {.info = readWrite("characters", PropertyID::kCharacters, "number;0;;0"), .convert = asCount},
      {.info = readWrite("justify", PropertyID::kJustify, "string"),
       .initial = "left",
       .convert = asText,
       .pull = pullWith<&UIWidget::getJustify>,
       .push = pushWith<&UIWidget::setJustify>},
      {.info = readWrite("text", PropertyID::kText, "string"),
       .initial = "",
       .pull = pullWith<&UIWidget::getTitle>,
       .push = pushWith<&UIWidget::setTitle>},
  };
  return table;
}

}  // namespace

TextProperties::TextProperties() : UIElementProperties(members()) {}

void TextProperties::adoptMnemonic(ElementBase& element, const String& text) {
  if (!element.hasCreationFlag(CreationFlag::kMnemonic)) return;

  // A letter that no key types is no reason to refuse the text.
  const String mnemonic = getMnemonicChar(text);
  if (!mnemonic.empty())
    ignoreCode(element.put(PropertyID::kShortcutKey, mnemonic, nullptr),
               "the text stands without a shortcut");
}

void TextProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  if (id != PropertyID::kText) return UIElementProperties::write(element, id, value);
  const String text = value.getString();
  adoptMnemonic(element, text);
  store(element, id, text);
}

}  // namespace Wexel
