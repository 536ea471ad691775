/*
 * Carries error codes into scripts as Error objects and turns thrown values back into codes, texts
 * and places. throwError stores the code as `number`, which describeError prefers when the error
 * comes back. Other thrown values have no place, so the hook set by watchThrows leaves one in the
 * heap stash for describeThrown to pick up.
 */
#include "platform/ktscript/duktape/Exceptions.h"

#include "platform/ktscript/duktape/Strings.h"

namespace KtScript {

using namespace KtCore;

namespace {

constexpr const char* kThrowPlaceKey = "throwPlace";
// Level -1 is noteThrow itself, so -2 is the function that threw.
constexpr duk_int_t kThrowersFrame = -2;

duk_ret_t noteThrow(duk_context* context) {
  if (duk_is_error(context, 0)) return 1;

  duk_push_heap_stash(context);
  duk_inspect_callstack_entry(context, kThrowersFrame);
  if (duk_is_object(context, -1)) {
    // The entry has the line; the function it names must not be kept alive.
    duk_get_prop_literal(context, -1, "function");
    // The file name is a property of the function, so it is copied to the entry before the
    // function is dropped.
    duk_get_prop_literal(context, -1, "fileName");
    duk_put_prop_literal(context, -3, "fileName");
    duk_pop(context);
    duk_del_prop_literal(context, -1, "function");
  }
  // Each throw of such a value overwrites the place before it. Without a caller's entry this
  // stores undefined, and readPlace then leaves the place empty.
  duk_put_prop_string(context, -2, kThrowPlaceKey);
  duk_pop(context);
  return 1;
}

// Of the object on top of the stack.
int32_t readInteger(duk_context* context, const char* key) {
  duk_get_prop_string(context, -1, key);
  // Anything that is not a number reads as 0.
  const int32_t number = duk_get_int(context, -1);
  duk_pop(context);
  return number;
}

String readText(duk_context* context, const char* key) {
  // An undefined property counts as missing, so it gives an empty text and not the word
  // `undefined`.
  const bool exists = duk_get_prop_string(context, -1, key) && !duk_is_undefined(context, -1);
  String text = exists ? Duktape::toString(context, -1) : String();
  duk_pop(context);
  return text;
}

void readPlace(duk_context* context, ErrorInfo& info) {
  if (!duk_is_object(context, -1)) return;
  info.file = readText(context, "fileName");
  info.line = readInteger(context, "lineNumber");
}

Code codeOfErrorClass(duk_errcode_t errorClass) {
  switch (errorClass) {
    case DUK_ERR_SYNTAX_ERROR: return kSyntaxError;
    case DUK_ERR_REFERENCE_ERROR: return kUndefined;
    case DUK_ERR_TYPE_ERROR: return kWrongArgumentType;
    case DUK_ERR_RANGE_ERROR: return kOutOfRange;
    default: return kUncaughtException;
  }
}

void describeError(duk_context* context, ErrorInfo& info) {
  const duk_errcode_t errorClass = duk_get_error_code(context, -1);
  const Code number = readInteger(context, "number");
  // An error without a code of its own is judged by its class: a script's RangeError, for example,
  // becomes kOutOfRange.
  info.code = number != kOk ? number : codeOfErrorClass(errorClass);
  readPlace(context, info);
  info.message = readText(context, "message");
  if (readText(context, "name") != u"Error") info.message = Duktape::toString(context, -1);
}

void describeOtherValue(duk_context* context, ErrorInfo& info) {
  duk_push_heap_stash(context);
  duk_get_prop_string(context, -1, kThrowPlaceKey);
  readPlace(context, info);
  // The place and the stash must go first, so that the thrown value is on top again for toString.
  duk_pop_2(context);
  info.data = Duktape::toString(context, -1);
}

}  // namespace

void throwError(duk_context* context, Code code, const Error& errors, const String& subject) {
  const Error error = errors.getCode() == kOk ? Error(code, subject) : errors;
  String text;
  const Code described = catchErrors(nullptr, [&] {
    text = error.getText();
    return kOk;
  });
  ignoreCode(described, "an error without a text is thrown with an empty one");

  // Without a C file name, the error names the script that made the call.
  duk_push_error_object_raw(context, DUK_ERR_ERROR, nullptr, 0, "%s", "");
  Duktape::pushString(context, text);
  duk_put_prop_literal(context, -2, "message");
  duk_push_int(context, error.getCode());
  duk_put_prop_literal(context, -2, "number");
  duk_throw_raw(context);
  __builtin_unreachable();
}

void watchThrows(duk_context* context) {
  duk_get_global_literal(context, "Duktape");
  duk_push_c_function(context, noteThrow, 1);
  duk_put_prop_literal(context, -2, "errThrow");
  duk_pop(context);
}

ErrorInfo describeThrown(duk_context* context) {
  // This code remains if reading `number` already throws.
  ErrorInfo info = {.code = kUncaughtException};
  const auto describe = [](duk_context* context, void* result) -> duk_ret_t {
    const auto fill = duk_is_error(context, -1) ? describeError : describeOtherValue;
    fill(context, *static_cast<ErrorInfo*>(result));
    return 0;
  };
  // Reading the value can run its getters; when one throws, what was read so far has to do.
  duk_dup_top(context);
  // The call uses up the copy and leaves one result, whether it fails or not, so a single pop
  // brings the thrown value back to the top.
  duk_safe_call(context, describe, &info, 1, 1);
  duk_pop(context);
  return info;
}

}  // namespace KtScript
