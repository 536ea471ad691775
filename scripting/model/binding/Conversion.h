// How each C++ type crosses to and from scripts. A specialisation of Conversion has what its type
// needs of these:
//
//   kTypeName         the type in a signature
//   test(argument)    whether a script's argument fits
//   read(argument)    its value; without a passed test, what a script's own conversion would give
//   wrap(value)       the script's value for a result
#pragma once

#include <string>

#include "coreclient/q/QFlags.h"
#include "coreclient/q/QString.h"
#include "scripting/model/MVTypedContainer.h"
#include "scripting/model/binding/Binding.h"

namespace MVScripting {

// Binary data; a script's string with one character for each byte.
struct Bytes {
  Bytes() = default;
  explicit Bytes(std::string bytes) : data(std::move(bytes)) {}

  // Copies what the core points at; nothing for null or a size below one.
  Bytes(const void* first, int32_t size);

  int32_t size() const { return static_cast<int32_t>(data.size()); }

  std::string data;
};

// How many bytes of the Bytes argument before it count. Never more than there are.
struct ByteCount {
  int32_t value;
};

// The text of an argument of any type.
struct AnyText {
  orvex::q::QString text;
};

// The core's copy of a script's text. The core reads a text up to its first NUL, and writes a lone
// surrogate that escapes no byte as U+FFFD, so a text holding either is refused with
// UnfitArgument: changed, it would name another path, part, namespace or value than the script
// gave. Every text that scripts hand to the core is made here.
orvex::q::QString coreText(const KtCore::String& text);
bool reachesCoreWhole(const KtCore::String& text);
bool holdsNul(const KtCore::String& text);

// A new plain object of the current engine; undefined when it cannot be made.
Variant makePlainObject(const KtCore::PropertyList& properties);

Mismatch testClass(const Variant& value, int32_t classID);

// Arguments that need no more than the right data type.
template <Variant::Type type>
struct TypedArgument {
  static Mismatch test(const Argument& argument) {
    return argument.value().getType() == type ? Mismatch::kNone : Mismatch::kType;
  }
};

struct UntypedArgument {
  static Mismatch test(const Argument&) { return Mismatch::kNone; }
};

// The core gets the argument's own object, never a duplicate.
template <class Handle>
struct HandleArgument {
  static Handle read(const Argument& argument) {
    return share<Handle>(ProductObject::findHandle(argument.value(), kBaseClassID)->GetRef());
  }
};

template <class Handle, class Object>
struct HandleConversion : HandleArgument<Handle> {
  static constexpr const char* kTypeName = kScriptClass<Handle>.name;

  static Mismatch test(const Argument& argument) {
    return testClass(argument.value(), kScriptClass<Handle>.id);
  }
  static Variant wrap(const Handle& handle) { return KtCore::makeRef<Object>(handle); }
};

template <class Handle>
struct Conversion : HandleConversion<Handle, MVLiveObject<Handle>> {};

template <class Element>
struct Conversion<orvex::q::QTypedContainer<Element>>
    : HandleConversion<orvex::q::QTypedContainer<Element>, MVTypedContainer<Element>> {};

template <>
struct Conversion<void> {
  static constexpr const char* kTypeName = "undefined";
};

template <>
struct Conversion<Variant> : UntypedArgument {
  static constexpr const char* kTypeName = "Object";
  static Variant read(const Argument& argument) { return argument.value(); }
  static Variant wrap(const Variant& value) { return value; }
};

template <>
struct Conversion<bool> : TypedArgument<Variant::Type::kBoolean> {
  static constexpr const char* kTypeName = "boolean";
  static bool read(const Argument& argument) { return argument.value().getBool(); }
  static Variant wrap(bool value) { return value; }
};

template <std::integral Integer>
struct Conversion<Integer> : TypedArgument<Variant::Type::kNumber> {
  static constexpr const char* kTypeName = "number";
  static int32_t read(const Argument& argument) { return argument.value().getInteger(); }
  static Variant wrap(Integer value) { return static_cast<double>(value); }
};

// A text that holds a NUL does not fit (see coreText). Names are the exception; see
// Binding::naming.
template <>
struct Conversion<orvex::q::QString> {
  static constexpr const char* kTypeName = "string";
  static Mismatch test(const Argument& argument);
  static orvex::q::QString read(const Argument& argument);
  static Variant wrap(const orvex::q::QString& text);
};

template <>
struct Conversion<KtCore::String> {
  static constexpr const char* kTypeName = "string";
  static Mismatch test(const Argument& argument) {
    return Conversion<orvex::q::QString>::test(argument);
  }
  static KtCore::String read(const Argument& argument) { return argument.value().getString(); }
};

// Any value fits, by its text, unless that text holds a NUL.
template <>
struct Conversion<AnyText> {
  static constexpr const char* kTypeName = "string";
  static Mismatch test(const Argument& argument);
  static AnyText read(const Argument& argument) {
    return {Conversion<orvex::q::QString>::read(argument)};
  }
};

// UTF-8 or UTF-16 text that stays the core's.
template <class Unit>
struct Conversion<const Unit*> {
  static constexpr const char* kTypeName = "string";
  static Variant wrap(const Unit* text) { return text ? KtCore::String(text) : KtCore::String(); }
};

template <>
struct Conversion<Bytes> : TypedArgument<Variant::Type::kString> {
  static constexpr const char* kTypeName = "string";
  static Bytes read(const Argument& argument);
  static Variant wrap(const Bytes& bytes);
};

template <>
struct Conversion<ByteCount> {
  static constexpr const char* kTypeName = "number";
  static Mismatch test(const Argument& argument);
  static ByteCount read(const Argument& argument) { return {argument.value().getInteger()}; }
};

// An array's elements, each as an integer.
template <>
struct Conversion<std::vector<int32_t>> {
  static constexpr const char* kTypeName = "Array";
  static Mismatch test(const Argument& argument);
  static std::vector<int32_t> read(const Argument& argument);
};

template <>
struct Conversion<orvex::q::QFlags> : Conversion<std::vector<int32_t>> {
  static orvex::q::QFlags read(const Argument& argument);
};

template <>
struct Conversion<orvex::q::QStringList> {
  static constexpr const char* kTypeName = "Array";
  static Variant wrap(const orvex::q::QStringList& texts);
};

// A script's own object or function.
template <>
struct Conversion<KtCore::ScriptObject*> : TypedArgument<Variant::Type::kScriptObject> {
  static constexpr const char* kTypeName = "Object";
  static KtCore::ScriptObject* read(const Argument& argument) {
    return argument.value().getScriptObject();
  }
};

template <>
struct Conversion<KtCore::LiveObject*> : TypedArgument<Variant::Type::kLiveObject> {
  static constexpr const char* kTypeName = "Object";
  static KtCore::LiveObject* read(const Argument& argument) {
    return argument.value().getLiveObject();
  }
};

// Null when there is nothing.
template <class T>
struct Conversion<std::optional<T>> {
  static constexpr const char* kTypeName = Conversion<T>::kTypeName;
  static Variant wrap(const std::optional<T>& value) {
    return value ? Conversion<T>::wrap(*value) : nullptr;
  }
};

}  // namespace MVScripting
