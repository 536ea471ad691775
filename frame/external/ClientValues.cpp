#include "frame/external/ClientValues.h"

#include "frame/external/LibraryCall.h"
#include "frame/external/Tagged.h"

namespace KtObjects {

using namespace KtCore;

namespace {

// A letter converts only among booleans, numbers and texts.
Variant applyLetter(Variant value, char16_t letter) {
  if (!value.isBoolean() && !value.isNumber() && !value.isString()) return value;
  if (letter == u'b') value.convert(Variant::Type::kBoolean);
  if (letter == u'd' || letter == u'f' || letter == u'u') value.convert(Variant::Type::kNumber);
  if (letter == u's') value.convert(Variant::Type::kString);
  return value;
}

TaggedValue toClientNumber(const Variant& number, char16_t letter) {
  if (letter == u'u') {
    return Tagged::integer(kTagUnsigned, static_cast<int32_t>(number.getUnsignedInteger()));
  }
  const bool fitsExactly = number.getInteger() == number.getDouble();
  if (letter == u'd' || (letter != u'f' && fitsExactly)) {
    return Tagged::integer(kTagInteger, number.getInteger());
  }
  return Tagged::number(number.getDouble());
}

}  // namespace

TaggedValue toClientValue(const ClientServerRecord& record, const Variant& original,
                          char16_t letter) {
  const Variant value = applyLetter(original, letter);
  switch (value.getType()) {
    case Variant::Type::kUndefined:
    case Variant::Type::kNull: return {};
    case Variant::Type::kBoolean: return Tagged::boolean(value.getBool());
    case Variant::Type::kNumber: return toClientNumber(value, letter);
    case Variant::Type::kLiveObject:
      LibraryCall::keep(value);
      return Tagged::object(value.getLiveObject());
    default: return Tagged::text(record.copyText(value.getString()));
  }
}

Variant fromClientValue(const TaggedValue& value) {
  switch (value.type) {
    case kTagBoolean: return value.value.integer != 0;
    case kTagNumber: return value.value.number;
    case kTagText: return String(value.value.text);
    case kTagObject: return value.value.object;
    case kTagGivenObject: return Ref<LiveObject>::adopt(value.value.object);
    case kTagInteger:
    case kTagUnsigned: return value.value.integer;
    case kTagScript: return evaluateForLibrary(value.value.text);
    default: return {};
  }
}

ClientValues::ClientValues(const ClientServerRecord& record) : record_(record), values_(1) {}

// Delegates, so that the destructor frees the earlier texts when a later one cannot be copied.
ClientValues::ClientValues(const ClientServerRecord& record, const Array& values,
                           const String& letters)
    : ClientValues(record) {
  values_.assign(values.length(), {});
  for (int32_t index = 0; index < values.length(); ++index) {
    values_[index] = toClientValue(record, values[index], letters[index]);
  }
}

ClientValues::~ClientValues() {
  for (const TaggedValue& value : values_) {
    if (value.type == kTagText || value.type == kTagScript) record_.freeText(value.value.text);
  }
}

}  // namespace KtObjects
