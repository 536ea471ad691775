#pragma once

#include "platform/ktcore/LiveObject.h"

namespace KtCore {

// Reads resource text. It looks like script, but nothing in it is ever evaluated:
//
//   object = "{" [key ":" value {"," key ":" value} [","]] "}"
//   key    = identifier | string
//   value  = number | string | true | false | null | undefined | array | object | ClassName object
//   array  = "[" [value {"," value} [","]] "]"
class ResourceParser {
 public:
  explicit ResourceParser(const String& text) : text_(text) {}

  // What was put before a failure stays in the object.
  Code parseObject(LiveObject& target, Error* errors);

  // A failure leaves the array as it was.
  Code parseArray(Array& target, Error* errors);

 private:
  template <class Reader>
  Code parseWhole(Error* errors, Reader&& read);
  template <class Reader>
  void readList(char16_t open, char16_t close, Reader&& readItem);

  void readObject(LiveObject& target);
  void readProperty(LiveObject& target);
  Array readArray(LiveObject& owner);
  Variant readValue(LiveObject& owner);
  Variant readWord(LiveObject& owner);
  String readIdentifier();
  double readNumber();
  String readString();
  void readEscape(String& text);
  char16_t readHexUnit(int digits);

  char16_t peek();  // the next unit that is not white space
  bool take(char16_t unit);
  void expect(char16_t unit);
  [[noreturn]] void fail(Code code, const Variant& data, int32_t offset) const;

  const String& text_;
  int32_t at_ = 0;
  int depth_ = 0;
};

}  // namespace KtCore
