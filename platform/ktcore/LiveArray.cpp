#include "platform/ktcore/LiveArray.h"

#include "platform/ktcore/ScopeGuard.h"

namespace KtCore {
namespace {

constexpr std::u16string_view kLengthName = u"length";

}  // namespace

LiveArray::LiveArray(String className, Array elements)
    : LiveObject(std::move(className)), elements_(std::move(elements)) {}

LiveArray::LiveArray(const String* sharedClassName, Array elements)
    : LiveObject(sharedClassName), elements_(std::move(elements)) {}

Code LiveArray::getLength(int32_t& length) {
  length = elements_.length();
  return kOk;
}

Code LiveArray::putLength(int32_t length) {
  if (length < 0) return kOutOfRange;
  elements_.setLength(length);
  return kOk;
}

Code LiveArray::getByIndex(int32_t index, Variant& result, Error*) {
  result = elements_[index];
  return kOk;
}

Code LiveArray::putByIndex(int32_t index, const Variant& value, Error*) {
  if (index < 0) return kOutOfRange;
  elements_.set(index, value);
  return kOk;
}

Code LiveArray::deleteByIndex(int32_t index) {
  return index < length() ? putByIndex(index, {}, nullptr) : kOk;
}

int32_t LiveArray::length() {
  int32_t length = 0;
  return getLength(length) == kOk ? length : 0;
}

Array LiveArray::toArray() {
  Array array;
  for (int32_t index = 0, count = length(); index < count; ++index) {
    Variant element;
    ignoreCode(getByIndex(index, element, nullptr), "an element that cannot be read is left out");
    if (element.isDefined()) array.set(index, std::move(element));
  }
  array.setLength(length());
  return array;
}

void* LiveArray::getAs(int32_t interfaceID) {
  if (interfaceID == kArrayInterface || interfaceID == kCollectionInterface) return this;
  return LiveObject::getAs(interfaceID);
}

Code LiveArray::getIDForName(const String& name, Member& member) {
  if (name.view() != kLengthName) return LiveObject::getIDForName(name, member);
  member = {kLengthID, MemberKind::kReadWrite};
  return kOk;
}

Code LiveArray::getNameForID(int32_t id, String& name) {
  if (id != kLengthID) return LiveObject::getNameForID(id, name);
  name = kLengthName;
  return kOk;
}

Code LiveArray::get(int32_t id, Variant& result, Error* errors) {
  if (id != kLengthID) return LiveObject::get(id, result, errors);
  int32_t length = 0;
  const Code code = getLength(length);
  if (code == kOk) result = length;
  return setError(code, id, errors);
}

Code LiveArray::put(int32_t id, const Variant& value, Error* errors) {
  if (id != kLengthID) return LiveObject::put(id, value, errors);
  return setError(putLength(value.getInteger()), id, errors);
}

String LiveArray::toString() {
  // An array may hold itself.
  if (printing_) return {};
  const ScopedValue printing(printing_, true);
  return toArray().toString();
}

}  // namespace KtCore
