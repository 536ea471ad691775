#pragma once

#include <optional>
#include <vector>

#include "platform/ktcore/ErrorCode.h"
#include "platform/ktcore/String.h"
#include "platform/ktcore/Variant.h"

namespace KtCore {

// One entry of an error list.
struct ErrorInfo {
  Code code = kOk;
  Variant data = {};                   // fills "%1" in the code's text, or follows the text
  String message = {};                 // replaces the code's text: a script's own words
  std::optional<int32_t> member = {};  // set when LiveBase::setError recorded the entry

  // Where it happened. Lines count from 1; 0 means that the place is not known.
  String file = {};
  int32_t line = 0;
  int32_t offset = 0;
  String sourceText = {};

  int32_t getLine() const { return line; }
  int32_t getOffset() const { return offset; }
  const String& getSourceText() const { return sourceText; }
  String getText() const;
};

// A list of errors. The first entry is the error; later ones say what it led to. Operations take
// an optional `Error*` to fill, and an Error may also be thrown out of a live object's member.
class Error {
 public:
  Error() = default;
  explicit Error(Code code, Variant data = {}) { push(code, std::move(data)); }

  // The process-wide texts of the codes. Callable from any thread.
  static void defineError(Code code, const String& text);
  static void undefineError(Code code);
  static String getErrorDefinition(Code code);  // empty for a code without a text

  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  const std::vector<ErrorInfo>& entries() const { return entries_; }

  // Of the first entry: kOk, null or empty when there is none.
  Code getCode() const { return empty() ? kOk : entries_.front().code; }
  const ErrorInfo* getErrorInfo() const { return empty() ? nullptr : &entries_.front(); }
  const Variant* getErrorData() const { return empty() ? nullptr : &entries_.front().data; }
  String getText() const;
  String getFullText() const;  // "FILE:LINE: TEXT (error CODE)", as far as known

  // True when an entry at or after `from` was raised with words of its own, not merely recorded.
  bool hasRaisedEntries(size_t from = 0) const;

  void push(Code code, Variant data = {});
  void push(ErrorInfo entry);
  void push(const Error& other);
  void push(Error&& other);  // leaves `other` empty
  void truncate(size_t size);
  void clear() { entries_.clear(); }

 private:
  std::vector<ErrorInfo> entries_;
};

// The code of the exception being handled: a thrown Error's own, whose entries go to `errors`;
// kOutOfMemory; or kRuntimeFailure. Only call it inside a catch block.
Code codeOfCurrentException(Error* errors);

// Runs `operation`, which answers a code, and turns whatever it throws into one.
template <class Operation>
Code catchErrors(Error* errors, Operation&& operation) {
  try {
    return operation();
  } catch (...) {
    return codeOfCurrentException(errors);
  }
}

}  // namespace KtCore
