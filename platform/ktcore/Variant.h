#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ktcore/ErrorCode.h"
#include "platform/ktcore/Point.h"
#include "platform/ktcore/Rect.h"
#include "platform/ktcore/Ref.h"
#include "platform/ktcore/Refcountable.h"
#include "platform/ktcore/String.h"

namespace KtScript {
class Engine;
}

namespace KtCore {

class Array;
class FileSpec;
class LiveObject;
class ScriptObject;
class Variant;

// The named values of an object, in the object's order.
using PropertyList = std::vector<std::pair<String, Variant>>;

// A script value. Copying is cheap; objects are shared, everything else behaves as a value.
// The getters convert as a script would, never fail and never change the value.
class Variant {
 public:
  enum class Type {
    kUndefined = 0,
    kNull = 1,
    kBoolean = 2,
    kNumber = 3,
    kString = 4,
    kScriptObject = 5,  // an engine's own object, array or function
    kLiveObject = 6,
    kPoint = 7,
    kRect = 8,
    kArray = 9,  // reaches a script as a fresh array
    kFileSpec = 10,
  };

  Variant() = default;
  Variant(std::nullptr_t) : type_(Type::kNull) {}
  Variant(std::same_as<bool> auto value) : type_(Type::kBoolean), number_(value) {}
  Variant(double value) : type_(Type::kNumber), number_(value) {}
  Variant(int32_t value) : Variant(static_cast<double>(value)) {}
  Variant(Code code) : Variant(static_cast<int32_t>(code)) {}
  Variant(uint32_t value) : Variant(static_cast<double>(value)) {}
  Variant(int64_t value) : Variant(static_cast<double>(value)) {}
  Variant(uint64_t value) : Variant(static_cast<double>(value)) {}
  Variant(String text);
  Variant(const char* utf8) : Variant(String(utf8)) {}
  Variant(LiveObject* object);    // a null pointer gives null
  Variant(ScriptObject* object);  // likewise
  template <class T>
  Variant(const Ref<T>& object) : Variant(object.get()) {}
  Variant(const Point& point);
  Variant(const Rect& rect);
  Variant(Array array);
  Variant(const FileSpec& file);

  Variant(const Variant& other);
  Variant(Variant&& other) noexcept;
  Variant& operator=(Variant other) noexcept;
  ~Variant();

  Type getType() const { return type_; }
  bool isDefined() const { return type_ != Type::kUndefined; }
  bool isNull() const { return type_ == Type::kNull; }
  bool isBoolean() const { return type_ == Type::kBoolean; }
  bool isNumber() const { return type_ == Type::kNumber; }
  bool isString() const { return type_ == Type::kString; }
  bool isScriptObject() const { return type_ == Type::kScriptObject; }
  bool isLiveObject() const { return type_ == Type::kLiveObject; }
  bool isFunction() const;
  bool isPlainObject() const;  // a script object of the class "Object"

  // A live object that was not invalidated, or a script object whose engine still runs.
  bool isValidObject() const;

  // A number without a fraction; the second also not below zero. Infinities count, NaN does not.
  bool isInteger() const;
  bool isUnsignedInteger() const;

  // Of the value converted to a number.
  bool isNaN() const;
  bool isFinite() const;

  bool getBool() const;
  double getDouble() const;
  int32_t getInteger() const;  // truncates and saturates; NaN is 0
  uint32_t getUnsignedInteger() const;

  // The value's text; a function's is its source. It may run an object's own toString.
  String getString() const;

  // Of an object: "Object", "Array", "Function", "Date", "MVAsset". Empty for other values.
  String getClassName() const;

  // Null or empty when the value is of another kind.
  LiveObject* getLiveObject() const;
  ScriptObject* getScriptObject() const;
  KtScript::Engine* getFaldraEngine() const;
  std::optional<Point> getPoint() const;  // also from an array of two numbers
  std::optional<Rect> getRect() const;    // also from an array of four numbers
  const FileSpec* getFileSpec() const;

  // The live object, if it is a T.
  template <class T>
  T* as() const {
    return dynamic_cast<T*>(getLiveObject());
  }

  // A copy of the elements of an array value, a script's array or a live array.
  std::optional<Array> getArray() const;

  // The enumerable properties of a script object or a live object.
  std::optional<PropertyList> getObjectProperties() const;

  // Puts the properties into the live object, by name. Stops at the first that fails.
  Code setObjectProperties(const PropertyList& properties) const;

  // kWrongArgumentType unless the value is of that type, or a number; kOutOfRange for a number
  // outside the inclusive range.
  Code validate(Type type) const;
  Code validate(double minimum, double maximum) const;

  // Turns the value into a boolean, a number or a string. Other types leave it as it is.
  void convert(Type type);

  void erase() { *this = Variant(); }

  // Strict by type. Live objects are equal when identical, or when their object ids match and
  // their own operator== agrees.
  bool operator==(const Variant& other) const;

 private:
  template <class T>
  const T& boxed() const;

  Type type_ = Type::kUndefined;
  double number_ = 0;
  Ref<Refcountable> payload_;
};

}  // namespace KtCore
