#include "ui/core/Text.h"

namespace Wexel {
namespace {

constexpr char16_t kMarker = u'&';

// Texts in scripts without Latin letters carry their mnemonic as an appendix: "(&S)".
String stripMnemonicGroups(const String& text) {
  constexpr int32_t kGroupLength = 4;
  String stripped;
  for (int32_t at = 0; at < text.length(); ++at) {
    if (text[at] == u'(' && text[at + 1] == kMarker && text[at + 3] == u')') at += kGroupLength;
    if (at < text.length()) stripped += text[at];
  }
  return stripped;
}

}  // namespace

bool isInCommaList(String list, const String& word) {
  while (!list.empty()) {
    if (list.split(",") == word) return true;
  }
  return false;
}

String splitAtAny(String& text, const String& characters) {
  const int32_t at = text.findAny(characters);
  if (at == String::kNotFound) return text;
  String head = text.substr(0, at);
  text = text.substr(at);
  return head;
}

TypeSpecification splitTypeWord(const String& specification) {
  const int32_t end = specification.findAny(" \t\n\r\f{");
  if (end <= 0) return {specification, {}};
  return {specification.substr(0, end), specification.substr(end).strip()};
}

String stripMnemonics(const String& text) {
  const String marked = stripMnemonicGroups(text);
  String stripped;
  for (int32_t at = 0; at < marked.length(); ++at) {
    if (marked[at] == kMarker) ++at;
    if (at < marked.length()) stripped += marked[at];
  }
  return stripped;
}

String getMnemonicChar(const String& text) {
  for (int32_t at = 0; at + 1 < text.length(); ++at) {
    if (text[at] == kMarker && text[++at] != kMarker) return text.substr(at, 1);
  }
  return {};
}

String toHexText(uint32_t value) { return String::print("%04X", value); }

}  // namespace Wexel
