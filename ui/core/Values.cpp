/*
 * Turns script values into checked C++ numbers and objects, and carries the toolkit's calls to
 * methods of script objects through one callback. The number readers test the type first, then
 * finiteness, then wholeness or range, and the first test that fails throws. The callback and the
 * count of script calls are shared by the whole process.
 */
#include "ui/core/Values.h"

namespace Wexel {
namespace {

struct {
  ScriptMethodCallback callback = nullptr;
  void* userData = nullptr;
} scriptCaller;

uint64_t scriptCalls = 0;

void checkInteger(const Variant& value) {
  throwIfFailed(value.validate(Variant::Type::kNumber));
  checkFinite(value);
  if (!value.isInteger()) throw RuntimeError(kOutOfRange, value);
}

}  // namespace

const Variant& getRequiredArgument(const Array& args, int32_t index) {
  if (!args[index].isDefined()) throw RuntimeError(kMissingArgument);
  return args[index];
}

double checkFinite(const Variant& value) {
  if (!value.isFinite()) throw RuntimeError(kBadArgument, value);
  return value.getDouble();
}

int32_t toInteger(const Variant& value) {
  checkInteger(value);
  return value.getInteger();
}

int32_t toIntegerInRange(const Variant& value, int32_t minimum, int32_t maximum) {
  checkInteger(value);
  throwIfFailed(value.validate(minimum, maximum), value);
  return value.getInteger();
}

uint32_t toUnsigned(const Variant& value) {
  checkInteger(value);
  if (!value.isUnsignedInteger()) throw RuntimeError(kOutOfRange, value);
  return value.getUnsignedInteger();
}

double toNumber(const Variant& value, bool nonNegative) {
  throwIfFailed(value.validate(Variant::Type::kNumber), value);
  const double number = checkFinite(value);
  if (nonNegative && number < 0) throw RuntimeError(kOutOfRange, value);
  return number;
}

double toNumberInRange(const Variant& value, double minimum, double maximum) {
  const double number = toNumber(value);
  throwIfFailed(value.validate(minimum, maximum), value);
  return number;
}

Ref<LiveObject> toLiveObject(const Variant& value) {
  if (!value.isPlainObject()) return value.getLiveObject();
  const auto properties = value.getObjectProperties();
  if (!properties) return nullptr;
  auto copy = makeRef<LiveObject>();
  // The Variant refers to the same new object, so setting its properties fills `copy`. If that
  // fails, the partly filled copy is dropped.
  return Variant(copy).setObjectProperties(*properties) == kOk ? copy : nullptr;
}

void setScriptMethodCallback(ScriptMethodCallback callback, void* userData) {
  scriptCaller = {callback, userData};
}

Code callScriptMethod(const Variant& object, const String& method, const Array& args,
                      Variant& result, Error* errors) {
  // Counted before the callback is looked for, so the count moves even when the answer is
  // kCannotCall.
  noteScriptCall();
  if (!scriptCaller.callback) {
    if (errors) errors->push(kCannotCall, method);
    return kCannotCall;
  }
  // The method's text is a temporary that lives until the callback returns, so a callback that
  // keeps the name must copy it.
  return scriptCaller.callback(scriptCaller.userData, object, method.utf8().c_str(), args, result,
                               errors);
}

void noteScriptCall() { ++scriptCalls; }

uint64_t scriptCallCount() { return scriptCalls; }

}  // namespace Wexel
