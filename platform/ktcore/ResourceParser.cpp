#include "platform/ktcore/ResourceParser.h"

#include <algorithm>
#include <cmath>

#include "platform/ktcore/ScopeGuard.h"

namespace KtCore {
namespace {

constexpr int kDeepestNesting = 100;

bool isOneOf(char16_t unit, std::u16string_view units) {
  return units.find(unit) != std::u16string_view::npos;
}

bool isDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
bool isQuote(char16_t unit) { return unit == u'"' || unit == u'\''; }

bool startsIdentifier(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || unit == u'_' ||
         unit == u'$' || unit >= 0x80;
}

bool continuesIdentifier(char16_t unit) { return startsIdentifier(unit) || isDigit(unit); }

}  // namespace

template <class Reader>
Code ResourceParser::parseWhole(Error* errors, Reader&& read) {
  return catchErrors(errors, [&] {
    read();
    peek();
    if (at_ < text_.length()) fail(kSyntaxError, "expected the end of the text", at_);
    return kOk;
  });
}

Code ResourceParser::parseObject(LiveObject& target, Error* errors) {
  const Ref held = &target;
  return parseWhole(errors, [&] { readObject(target); });
}

Code ResourceParser::parseArray(Array& target, Error* errors) {
  Array elements;
  const Code code = parseWhole(errors, [&] { elements = readArray(*makeRef<LiveObject>()); });
  if (code == kOk) target = std::move(elements);
  return code;
}

template <class Reader>
void ResourceParser::readList(char16_t open, char16_t close, Reader&& readItem) {
  const ScopedValue depth(depth_, depth_ + 1);
  if (depth_ > kDeepestNesting) fail(kSyntaxError, "nested too deeply", at_);

  expect(open);
  while (peek() != close) {
    readItem();
    if (!take(u',')) break;
  }
  expect(close);
}

void ResourceParser::readObject(LiveObject& target) {
  readList(u'{', u'}', [&] { readProperty(target); });
}

void ResourceParser::readProperty(LiveObject& target) {
  const bool isQuoted = isQuote(peek());
  const int32_t start = at_;
  const String key = isQuoted ? readString() : readIdentifier();
  expect(u':');
  const Variant value = readValue(target);

  Error errors;
  if (const Code code =
          catchErrors(&errors, [&] { return target.putByName(key, value, &errors); })) {
    fail(code, errors.hasRaisedEntries() ? *errors.getErrorData() : key, start);
  }
}

Array ResourceParser::readArray(LiveObject& owner) {
  Array elements;
  readList(u'[', u']', [&] { elements.push(readValue(owner)); });
  return elements;
}

Variant ResourceParser::readValue(LiveObject& owner) {
  const char16_t first = peek();
  if (isQuote(first)) return readString();
  if (isDigit(first) || isOneOf(first, u"+-.")) return readNumber();
  if (first == u'[') return readArray(owner);
  if (first != u'{') return readWord(owner);

  const Ref object = makeRef<LiveObject>();
  readObject(*object);
  return object;
}

Variant ResourceParser::readWord(LiveObject& owner) {
  const int32_t start = at_;
  const String word = readIdentifier();
  if (word == u"true") return true;
  if (word == u"false") return false;
  if (word == u"null") return nullptr;
  if (word == u"undefined") return {};
  if (peek() != u'{') fail(kSyntaxError, "expected a value", start);

  Ref<LiveObject> object;
  const Code code = catchErrors(nullptr, [&] { return owner.createLocal(word, object); });
  if (code != kOk || !object) fail(code ? code : kCannotCreate, word, start);
  readObject(*object);
  return object;
}

String ResourceParser::readIdentifier() {
  const int32_t start = at_;
  if (!startsIdentifier(text_[at_])) fail(kSyntaxError, "expected a name or a value", at_);
  while (continuesIdentifier(text_[at_])) ++at_;
  return text_.substr(start, at_ - start);
}

double ResourceParser::readNumber() {
  const int32_t start = at_;
  const bool isNegative = text_[at_] == u'-';
  if (isOneOf(text_[at_], u"+-")) ++at_;

  const int32_t digits = at_;
  const auto isExponentSign = [&] {
    return at_ > digits && isOneOf(text_[at_], u"+-") && isOneOf(text_[at_ - 1], u"eE");
  };
  while (continuesIdentifier(text_[at_]) || text_[at_] == u'.' || isExponentSign()) ++at_;

  const double number = text_.substr(digits, at_ - digits).toNumber();
  if (at_ == digits || std::isnan(number)) fail(kSyntaxError, "expected a number", start);
  return isNegative ? -number : number;
}

String ResourceParser::readString() {
  const int32_t start = at_;
  const char16_t quote = text_[at_++];
  String text;
  while (at_ < text_.length()) {
    const char16_t unit = text_[at_++];
    if (unit == quote) return text;
    if (unit == u'\\') {
      readEscape(text);
    } else {
      text += unit;
    }
  }
  fail(kSyntaxError, "the string does not end", start);
}

void ResourceParser::readEscape(String& text) {
  constexpr std::u16string_view kLetters = u"0bfnrtv";
  constexpr char16_t kMeanings[] = {u'\0', u'\b', u'\f', u'\n', u'\r', u'\t', u'\v'};

  const char16_t letter = text_[at_++];
  if (isOneOf(letter, kLetters)) {
    text += kMeanings[kLetters.find(letter)];
  } else if (letter == u'x' || letter == u'u') {
    text += readHexUnit(letter == u'x' ? 2 : 4);
  } else if (letter == u'\r') {
    if (text_[at_] == u'\n') ++at_;
  } else if (letter != u'\n') {
    text += letter;
  }
}

char16_t ResourceParser::readHexUnit(int digits) {
  const String hex = text_.substr(at_, digits);
  const double unit = ("0x" + hex).toNumber();
  if (hex.strip().length() < digits || std::isnan(unit)) fail(kSyntaxError, "bad escape", at_);
  at_ += digits;
  return static_cast<char16_t>(unit);
}

char16_t ResourceParser::peek() {
  while (isOneOf(text_[at_], u" \t\n\v\f\r")) ++at_;
  return text_[at_];
}

bool ResourceParser::take(char16_t unit) {
  if (peek() != unit) return false;
  ++at_;
  return true;
}

void ResourceParser::expect(char16_t unit) {
  if (!take(unit)) fail(kSyntaxError, String::print("expected '%c'", unit), at_);
}

void ResourceParser::fail(Code code, const Variant& data, int32_t offset) const {
  const std::u16string_view before = text_.view().substr(0, offset);
  const auto lineStart = static_cast<int32_t>(before.rfind(u'\n') + 1);

  Error error;
  error.push({.code = code,
              .data = data,
              .line = static_cast<int32_t>(std::ranges::count(before, u'\n')) + 1,
              .offset = offset,
              .sourceText = text_.substr(lineStart).split("\r\n")});
  throw error;
}

}  // namespace KtCore
