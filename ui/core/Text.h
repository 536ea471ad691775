#pragma once

#include "ui/core/Types.h"

namespace Wexel {

// Items are not trimmed: "a, b" does not contain "b".
bool isInCommaList(String list, const String& word);

// Cuts off and answers what precedes the first of `characters`. Without one it answers the whole
// text and leaves it as it is.
String splitAtAny(String& text, const String& characters);

// What `add` and `new Window` take first: "panel", or "panel { text: 'Options' }".
struct TypeSpecification {
  String typeWord;
  String resource;  // empty when there is none
};

TypeSpecification splitTypeWord(const String& specification);

// "&File" and "File(&F)" give "File"; "&&" gives one ampersand.
String stripMnemonics(const String& text);

// The character behind the first single ampersand, or nothing.
String getMnemonicChar(const String& text);

// In capitals, with at least four digits.
String toHexText(uint32_t value);

}  // namespace Wexel
