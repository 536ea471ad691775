#include "platform/ktcore/Error.h"
#include "platform/lifetime/Forever.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <unordered_map>

namespace KtCore {
namespace {

struct Definitions {
  std::mutex mutex;
  std::unordered_map<int32_t, String> texts = {
      {kGeneralError, "%1"},
      {kUndefined, "Undefined name"},
      {kCannotCall, "Cannot call"},
      {kSyntaxError, "Syntax error"},
      {kStopped, "The script was stopped"},
      {kBadArgument, "Bad argument"},
      {kMissingArgument, "Missing argument"},
      {kNoObject, "No object"},
      {kCannotCreate, "Cannot create an object of this class"},
      {kNotAFunction, "Not a function"},
      {kExpected, "Expected"},
      {kCannotExecute, "Cannot execute"},
      {kMalformedText, "Text is not valid in its encoding"},
      {kOutOfRange, "Value out of range"},
      {kInvalidObject, "The object is no longer valid"},
      {kReadOnly, "Read-only property"},
      {kWrongArgumentType, "Wrong argument type"},
      {kFileNotFound, "File not found"},
      {kIOError, "Input or output failed"},
      {kPermissionDenied, "Permission denied"},
      {kUncaughtException, "Uncaught exception"},
      {kCannotSend, "Cannot send the message"},
      {kOutOfMemory, "Out of memory"},
      {kRuntimeFailure, "The operation cannot be carried out"},
      {kInternalError, "Internal error"},
      {kAborted, "The script was aborted"},
      {kNotSupported, "Not supported"},
  };
};

// Never destroyed: errors may be described while the process exits.
Definitions& definitions() {
  static lifetime::Forever<Definitions> instance;
  return *instance;
}

}  // namespace

String ErrorInfo::getText() const {
  if (!message.empty()) return message;

  String text = Error::getErrorDefinition(code);
  if (text.empty()) text = String::print("Error %d", code);
  const String argument = data.isDefined() ? data.getString() : String();
  if (text.contains("%1")) return text.replaceAll("%1", argument);
  if (argument.empty() || argument.startsWith(":")) return text + argument;
  return text + ": " + argument;
}

void Error::defineError(Code code, const String& text) {
  std::scoped_lock lock(definitions().mutex);
  definitions().texts[code] = text;
}

void Error::undefineError(Code code) {
  std::scoped_lock lock(definitions().mutex);
  definitions().texts.erase(code);
}

String Error::getErrorDefinition(Code code) {
  std::scoped_lock lock(definitions().mutex);
  const auto found = definitions().texts.find(code);
  return found == definitions().texts.end() ? String() : found->second;
}

String Error::getText() const { return empty() ? String() : entries_.front().getText(); }

String Error::getFullText() const {
  if (empty()) return {};
  const ErrorInfo& first = entries_.front();
  String place;
  if (first.line > 0) {
    place = first.file.empty() ? String::print("line %d: ", first.line)
                               : String::print("%ls:%d: ", first.file, first.line);
  }
  return String::print("%ls%ls (error %d)", place, first.getText(), first.code);
}

bool Error::hasRaisedEntries(size_t from) const {
  return std::any_of(entries_.begin() + std::min(from, size()), entries_.end(),
                     [](const ErrorInfo& entry) { return !entry.member; });
}

void Error::push(Code code, Variant data) { push({.code = code, .data = std::move(data)}); }

void Error::push(ErrorInfo entry) { entries_.push_back(std::move(entry)); }

void Error::push(const Error& other) {
  for (ErrorInfo& entry : std::vector(other.entries_)) push(std::move(entry));
}

void Error::push(Error&& other) {
  if (entries_.empty()) {
    entries_ = std::move(other.entries_);
  } else {
    entries_.insert(entries_.end(), std::make_move_iterator(other.entries_.begin()),
                    std::make_move_iterator(other.entries_.end()));
  }
  other.entries_.clear();
}

void Error::truncate(size_t size) { entries_.resize(std::min(size, entries_.size())); }

Code codeOfCurrentException(Error* errors) {
  try {
    throw;
  } catch (const Error& error) {
    if (errors) errors->push(error);
    return error.getCode() == kOk ? kRuntimeFailure : error.getCode();
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  } catch (...) {
    return kRuntimeFailure;
  }
}

}  // namespace KtCore
