// Variants to script values and back.

#include "platform/ktscript/FileObject.h"
#include "platform/ktscript/duktape/GlobalObject.h"
#include "platform/ktscript/duktape/Pins.h"
#include "platform/ktscript/duktape/Runtime.h"
#include "platform/ktscript/duktape/Strings.h"
#include "platform/ktscript/duktape/Wrappers.h"

namespace KtScript {

using namespace KtCore;

namespace {

// What pushing one value may need for a moment.
constexpr duk_idx_t kScratchSlots = 8;

}  // namespace

// Callers such as `pushArray` count on one more value on the stack, whatever the type.
void Runtime::push(const Variant& value) {
  using enum Variant::Type;
  switch (value.getType()) {
    case kUndefined: return duk_push_undefined(context_);
    case kNull: return duk_push_null(context_);
    case kBoolean: return duk_push_boolean(context_, value.getBool());
    case kNumber: return duk_push_number(context_, value.getDouble());
    case kString: return Duktape::pushString(context_, value.getString());
    case kScriptObject: return pins_->push(*value.getScriptObject());
    case kLiveObject:
      // Scripts get their real global object instead of a proxy for it; `toVariant` maps it back.
      if (value.getLiveObject() != global_.get()) return wrappers_->push(*value.getLiveObject());
      return duk_push_global_object(context_);
    case kPoint: return pushPoint(*value.getPoint());
    case kRect: {
      // A rectangle, like a point, does not survive the round trip: `toVariant` gives a script
      // object for the array.
      const Rect rect = *value.getRect();
      return pushArray({rect.left, rect.top, rect.right, rect.bottom});
    }
    case kArray: return pushArray(*value.getArray());
    case kFileSpec: return wrappers_->push(*makeRef<FileObject>(*value.getFileSpec()));
  }
}

void Runtime::pushArguments(const Array& args) {
  // Duktape's stack does not grow by itself on a push, so room for all arguments is reserved at
  // once, with some to spare for building the last.
  duk_require_stack(context_, args.length() + kScratchSlots);
  for (const Variant& argument : args) push(argument);
}

void Runtime::pushArray(const Array& array) {
  // Elements may be arrays themselves, and each level of nesting reserves its own room.
  duk_require_stack(context_, kScratchSlots);
  duk_push_array(context_);
  for (int32_t index = 0; index < array.length(); ++index) {
    push(array[index]);
    duk_put_prop_index(context_, -2, index);
  }
}

void Runtime::pushPoint(const Point& point) {
  // The point (3, 4) becomes the array [3, 4] with x = 3 and y = 4 besides, so scripts can read it
  // either way.
  pushArray({point.x, point.y});
  duk_push_number(context_, point.x);
  duk_put_prop_literal(context_, -2, "x");
  duk_push_number(context_, point.y);
  duk_put_prop_literal(context_, -2, "y");
}

Variant Runtime::toVariant(duk_idx_t index) {
  switch (duk_get_type(context_, index)) {
    case DUK_TYPE_NULL: return nullptr;
    case DUK_TYPE_BOOLEAN: return duk_get_boolean(context_, index) != 0;
    case DUK_TYPE_NUMBER: return duk_get_number(context_, index);
    case DUK_TYPE_STRING:
      // Duktape reports a symbol as a string, but it has no text to convert.
      if (duk_is_symbol(context_, index)) return {};
      return Duktape::toString(context_, index);
    // Converts the value on the stack itself, so that there is an object to pin below.
    case DUK_TYPE_BUFFER: duk_to_object(context_, index); break;
    case DUK_TYPE_OBJECT: break;
    // Undefined ends here, as do an index with no value and Duktape's lightweight functions.
    default: return {};
  }

  // Live objects must be recognised before pinning, or C++ would get its own object back as a
  // script object. One that stands for a file turns back into its FileSpec.
  if (LiveObject* object = wrappers_->find(Duktape::getProxyTarget(context_, index))) {
    const FileSpec* file = object->getAs<FileSpec>(FileObject::kFileSpecInterface);
    return file ? Variant(*file) : Variant(object);
  }
  if (duk_get_heapptr(context_, index) == scriptGlobal_) return global_;
  return pins_->pin(index);
}

Array Runtime::toArguments(duk_idx_t count) {
  Array args;
  // Index 0 is the first argument only in the frame of a native function.
  for (duk_idx_t index = 0; index < count; ++index) args.push(toVariant(index));
  return args;
}

}  // namespace KtScript
