#include "ui/core/geometry/GeometryValue.h"

#include "ui/core/Values.h"

namespace Wexel {
namespace {

Variant parseValueSource(const String& text) {
  const auto object = makeRef<LiveObject>();
  const Code code = object->parse(text);
  if (code == kOk) return object;
  if (Array array; array.parse(text) == kOk) return array;
  throw RuntimeError(code);
}

}  // namespace

GeometryValue::GeometryValue(const String& className, int32_t interfaceID,
                             const LivePropertyManager& fields, Array numbers)
    : LiveArray(&className, std::move(numbers)), interfaceID_(interfaceID) {
  setPropertyManager(&fields);
}

void* GeometryValue::getAs(int32_t interfaceID) {
  return interfaceID == interfaceID_ ? this : LiveArray::getAs(interfaceID);
}

bool GeometryValue::operator==(const LiveObject& other) const {
  const auto* value = dynamic_cast<const GeometryValue*>(&other);
  return value && value->interfaceID_ == interfaceID_ && value->getObjectID() == getObjectID() &&
         value->elements() == elements();
}

Code GeometryValue::get(int32_t id, Variant& result, Error* errors) {
  if (!findRow(id)) return LiveArray::get(id, result, errors);
  result = getField(id);
  return kOk;
}

Code GeometryValue::put(int32_t id, const Variant& value, Error* errors) {
  if (!findRow(id)) return LiveArray::put(id, value, errors);
  const Ref self = this;  // storing it back replaces it in the element
  const Array before = elements();
  putField(id, value.getInteger());
  return setError(storeBack(before, errors), id, errors);
}

Code GeometryValue::putLength(int32_t) { return kReadOnly; }

Code GeometryValue::putByIndex(int32_t index, const Variant& value, Error* errors) {
  if (index < 0 || index >= length()) return kOutOfRange;
  const Ref self = this;
  const Array before = elements();
  setAt(index, value.getInteger());
  return storeBack(before, errors);
}

// This may be the very object that the element has stored, so a refused change must not stay.
Code GeometryValue::storeBack(const Array& before, Error* errors) {
  const Code code = invokeAutostore(errors);
  if (code != kOk) elements() = before;
  return code;
}

Code GeometryValue::deleteByIndex(int32_t) { return kReadOnly; }

int32_t GeometryValue::round(double number) { return saturate(number + 0.5); }

Variant GeometryValue::toArrayOrObject(const Variant& value) {
  // Geometry is mostly made from other geometry: its numbers need no reading one by one.
  if (const auto* geometry = value.as<GeometryValue>()) return geometry->elements();
  if (value.isString()) return parseValueSource(value.getString());
  if (!value.isScriptObject() && !value.isLiveObject()) return value;
  if (auto array = value.getArray()) return *std::move(array);
  if (const auto object = toLiveObject(value)) return object;
  throw RuntimeError(kBadArgument);
}

std::optional<Array> GeometryValue::numbersOf(const Variant& value, int32_t count) {
  const auto* geometry = value.as<GeometryValue>();
  if (!geometry || geometry->elements().length() < count) return std::nullopt;
  Array numbers;
  for (int32_t index = 0; index < count; ++index) numbers.push(geometry->at(index));
  return numbers;
}

std::optional<std::pair<int32_t, int32_t>> GeometryValue::firstPairOf(const Variant& value) {
  const auto* geometry = value.as<GeometryValue>();
  if (!geometry || geometry->elements().length() < 2) return std::nullopt;
  return std::pair(geometry->at(0), geometry->at(1));
}

Array GeometryValue::readNumbers(const Variant& source, std::initializer_list<const char*> names) {
  Array numbers;
  if (LiveObject* object = source.getLiveObject()) {
    for (const char* name : names) {
      Variant field;
      if (object->getByName(name, field) != kOk) throw RuntimeError(kBadArgument);
      numbers.push(field.getInteger());
    }
    return numbers;
  }

  if (source.getType() != Variant::Type::kArray) throw RuntimeError(kWrongArgumentType);
  const Array array = *source.getArray();
  if (array.length() < std::ssize(names)) throw RuntimeError(kBadArgument);
  while (numbers.length() < std::ssize(names)) numbers.push(array[numbers.length()].getInteger());
  return numbers;
}

Array GeometryValue::readEdges(const Variant& source) {
  if (source.getType() != Variant::Type::kRect) {
    return readNumbers(source, {"left", "top", "right", "bottom"});
  }
  const Rect rect = *source.getRect();
  return {saturate(rect.left), saturate(rect.top), saturate(rect.right), saturate(rect.bottom)};
}

}  // namespace Wexel
