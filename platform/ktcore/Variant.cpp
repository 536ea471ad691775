#include "platform/ktcore/Variant.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ktcore/FileSpec.h"
#include "platform/ktcore/LiveArray.h"
#include "platform/ktcore/ScriptObject.h"

namespace KtCore {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Lets copies of a Variant share a value that never changes.
template <class T>
struct Box final : Refcountable {
  explicit Box(T value) : value(std::move(value)) {}
  const T value;
};

template <class T>
Ref<Refcountable> box(T value) {
  return makeRef<Box<T>>(std::move(value));
}

template <class Integer>
Integer saturate(double number) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(number)) return 0;
  return static_cast<Integer>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::optional<Array> getNumbers(const Variant& value, int32_t count) {
  std::optional<Array> array = value.getArray();
  if (!array || array->length() != count) return std::nullopt;
  for (const Variant& element : *array) {
    if (!element.isNumber()) return std::nullopt;
  }
  return array;
}

PropertyList getLiveProperties(LiveObject& object) {
  PropertyList properties;
  for (const NamedMember& member : object.enumerate()) {
    if (member.kind == MemberKind::kMethod || !isEnumerable(member.name)) continue;
    Variant value;
    if (object.get(member.id, value, nullptr) == kOk) properties.emplace_back(member.name, value);
  }
  return properties;
}

bool areEqual(const LiveObject& left, const LiveObject& right) {
  return &left == &right || (left.getObjectID() == right.getObjectID() && left.operator==(right));
}

}  // namespace

template <class T>
const T& Variant::boxed() const {
  return static_cast<const Box<T>&>(*payload_).value;
}

Variant::Variant(String text) : type_(Type::kString), payload_(box(std::move(text))) {}

Variant::Variant(LiveObject* object)
    : type_(object ? Type::kLiveObject : Type::kNull), payload_(object) {}

Variant::Variant(ScriptObject* object)
    : type_(object ? Type::kScriptObject : Type::kNull), payload_(object) {}

Variant::Variant(const Point& point) : type_(Type::kPoint), payload_(box(point)) {}

Variant::Variant(const Rect& rect) : type_(Type::kRect), payload_(box(rect)) {}

Variant::Variant(Array array) : type_(Type::kArray), payload_(box(std::move(array))) {}

Variant::Variant(const FileSpec& file) : type_(Type::kFileSpec), payload_(box(file)) {}

Variant::Variant(const Variant& other) = default;

Variant::Variant(Variant&& other) noexcept
    : type_(std::exchange(other.type_, Type::kUndefined)),
      number_(other.number_),
      payload_(std::move(other.payload_)) {}

Variant& Variant::operator=(Variant other) noexcept {
  std::swap(type_, other.type_);
  std::swap(number_, other.number_);
  std::swap(payload_, other.payload_);
  return *this;
}

Variant::~Variant() = default;

bool Variant::isFunction() const { return isScriptObject() && getClassName() == u"Function"; }

bool Variant::isPlainObject() const { return isScriptObject() && getClassName() == u"Object"; }

bool Variant::isValidObject() const {
  return isLiveObject() ? getLiveObject()->isValid() : getFaldraEngine() != nullptr;
}

bool Variant::isInteger() const { return isNumber() && std::trunc(number_) == number_; }

bool Variant::isUnsignedInteger() const { return isInteger() && number_ >= 0; }

bool Variant::isNaN() const { return std::isnan(getDouble()); }

bool Variant::isFinite() const { return std::isfinite(getDouble()); }

bool Variant::getBool() const {
  switch (type_) {
    case Type::kUndefined:
    case Type::kNull: return false;
    case Type::kBoolean:
    case Type::kNumber: return number_ != 0 && !std::isnan(number_);
    case Type::kString: return !boxed<String>().empty();
    default: return true;
  }
}

double Variant::getDouble() const {
  switch (type_) {
    case Type::kUndefined: return kNaN;
    case Type::kNull: return 0;
    case Type::kBoolean:
    case Type::kNumber: return number_;
    case Type::kScriptObject: return getScriptObject()->toNumber();
    case Type::kLiveObject: {
      const Variant value = getLiveObject()->valueOf();
      return value.isLiveObject() ? getString().toNumber() : value.getDouble();
    }
    default: return getString().toNumber();
  }
}

int32_t Variant::getInteger() const { return saturate<int32_t>(getDouble()); }

uint32_t Variant::getUnsignedInteger() const { return saturate<uint32_t>(getDouble()); }

String Variant::getString() const {
  switch (type_) {
    case Type::kUndefined: return "undefined";
    case Type::kNull: return "null";
    case Type::kBoolean: return getBool() ? "true" : "false";
    case Type::kNumber: return String::fromNumber(number_);
    case Type::kString: return boxed<String>();
    case Type::kScriptObject: return Ref(getScriptObject())->toString();
    case Type::kLiveObject: return Ref(getLiveObject())->getText();
    case Type::kPoint: {
      const Point& point = boxed<Point>();
      return Array{point.x, point.y}.toString();
    }
    case Type::kRect: {
      const Rect& rect = boxed<Rect>();
      return Array{rect.left, rect.top, rect.right, rect.bottom}.toString();
    }
    case Type::kArray: return boxed<Array>().toString();
    case Type::kFileSpec: return boxed<FileSpec>().getPath();
  }
  return {};
}

String Variant::getClassName() const {
  if (isLiveObject()) return getLiveObject()->getClassName();
  return isScriptObject() ? getScriptObject()->getClassName() : String();
}

LiveObject* Variant::getLiveObject() const {
  return isLiveObject() ? static_cast<LiveObject*>(payload_.get()) : nullptr;
}

ScriptObject* Variant::getScriptObject() const {
  return isScriptObject() ? static_cast<ScriptObject*>(payload_.get()) : nullptr;
}

KtScript::Engine* Variant::getFaldraEngine() const {
  return isScriptObject() ? getScriptObject()->getEngine() : nullptr;
}

std::optional<Point> Variant::getPoint() const {
  if (type_ == Type::kPoint) return boxed<Point>();
  const std::optional<Array> numbers = getNumbers(*this, 2);
  if (!numbers) return std::nullopt;
  return Point((*numbers)[0].number_, (*numbers)[1].number_);
}

std::optional<Rect> Variant::getRect() const {
  if (type_ == Type::kRect) return boxed<Rect>();
  const std::optional<Array> numbers = getNumbers(*this, 4);
  if (!numbers) return std::nullopt;
  const Array& sides = *numbers;
  return Rect(sides[0].number_, sides[1].number_, sides[2].number_, sides[3].number_);
}

const FileSpec* Variant::getFileSpec() const {
  return type_ == Type::kFileSpec ? &boxed<FileSpec>() : nullptr;
}

std::optional<Array> Variant::getArray() const {
  if (type_ == Type::kArray) return boxed<Array>();
  if (isScriptObject()) return Ref(getScriptObject())->getElements();
  if (Ref array = as<LiveArray>()) return array->toArray();
  return std::nullopt;
}

std::optional<PropertyList> Variant::getObjectProperties() const {
  if (isScriptObject()) return Ref(getScriptObject())->getProperties();
  if (isLiveObject()) return getLiveProperties(*Ref(getLiveObject()));
  return std::nullopt;
}

Code Variant::setObjectProperties(const PropertyList& properties) const {
  const Ref object = getLiveObject();
  if (!object) return kNoObject;
  for (const auto& [name, value] : properties) {
    if (const Code code = object->putByName(name, value)) return code;
  }
  return kOk;
}

Code Variant::validate(Type type) const { return type_ == type ? kOk : kWrongArgumentType; }

Code Variant::validate(double minimum, double maximum) const {
  if (!isNumber()) return kWrongArgumentType;
  return number_ >= minimum && number_ <= maximum ? kOk : kOutOfRange;
}

void Variant::convert(Type type) {
  if (type == type_) return;
  if (type == Type::kBoolean) *this = getBool();
  if (type == Type::kNumber) *this = getDouble();
  if (type == Type::kString) *this = getString();
}

bool Variant::operator==(const Variant& other) const {
  if (type_ != other.type_) return false;
  switch (type_) {
    case Type::kUndefined:
    case Type::kNull: return true;
    case Type::kBoolean:
    case Type::kNumber: return number_ == other.number_;
    case Type::kString: return boxed<String>() == other.boxed<String>();
    case Type::kScriptObject: return payload_ == other.payload_;
    case Type::kLiveObject: return areEqual(*getLiveObject(), *other.getLiveObject());
    case Type::kPoint: return boxed<Point>() == other.boxed<Point>();
    case Type::kRect: return boxed<Rect>() == other.boxed<Rect>();
    case Type::kArray: return boxed<Array>() == other.boxed<Array>();
    case Type::kFileSpec: return boxed<FileSpec>() == other.boxed<FileSpec>();
  }
  return false;
}

}  // namespace KtCore
