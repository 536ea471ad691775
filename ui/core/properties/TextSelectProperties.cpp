#include "ui/core/properties/TextSelectProperties.h"

#include "ui/core/Values.h"
#include "ui/core/element/ElementBase.h"

namespace Wexel {
namespace {

Variant pullSelectedText(UIWidget& widget) {
  const auto [start, end] = widget.getTextSelection();
  if (start < 0 || start >= end) return "";
  return widget.getTitle().substr(start, end - start).convertLF(KtCore::LineEnd::kLineFeed);
}

// Leaves the caret behind the replacement.
void replaceSelectedText(UIWidget& widget, const String& replacement) {
  const auto [start, end] = widget.getTextSelection();
  const String text = widget.getTitle();
  if (start < 0 || end < start || start > text.length()) return;

  widget.setTitle(text.substr(0, start) + replacement + text.substr(end));
  const int32_t caret = start + replacement.length();
  widget.setTextSelection({caret, caret});
}

// A write is an edit and not a state, so there is nothing to push to a later widget.
const MemberTable& members() {
  static const MemberTable table = {
      {.info = readWrite("textselection", PropertyID::kTextSelection, "string"),
       .initial = "",
       .pull = pullSelectedText},
  };
  return table;
}

}  // namespace

TextSelectProperties::TextSelectProperties() : UIElementProperties(members()) {}

Variant TextSelectProperties::read(ElementBase& element, int32_t id) {
  UIWidget* widget = element.getWidget();
  return widget ? pullSelectedText(*widget) : UIElementProperties::read(element, id);
}

void TextSelectProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  const String replacement = value.getString();
  if (UIWidget* widget = element.getWidget()) {
    replaceSelectedText(*widget, replacement);
    element.refreshProperty(id);
    element.refreshProperty(PropertyID::kText);
    return;
  }
  const String text = replacement + textOrEmpty(element.getStoredValue(PropertyID::kText));
  element.setStoredValue(PropertyID::kText, text, /*markPending=*/true);
  element.setStoredValue(id, "");
}

}  // namespace Wexel
