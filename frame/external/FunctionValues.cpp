#include "frame/external/FunctionValues.h"

#include "frame/external/LibraryCall.h"
#include "frame/external/Tagged.h"
#include "platform/ktscript/Engine.h"

namespace KtObjects {

using namespace KtCore;

namespace {

constexpr char16_t kAsItIs = u'a';

char16_t letterFor(const Variant& value) {
  return value.isBoolean() ? u'b' : value.isNumber() ? u'f' : u's';
}

// A negative number keeps its bits.
int32_t unsignedBits(const Variant& value) {
  const Variant number = value.getDouble();
  return number.getDouble() < 0 ? number.getInteger()
                                : static_cast<int32_t>(number.getUnsignedInteger());
}

}  // namespace

std::map<String, String> parseFunctionList(String list) {
  std::map<String, String> functions;
  while (!list.empty()) {
    String entry = list.split(",");
    const String name = entry.split("_");
    if (!name.empty()) functions[name] = entry;
  }
  return functions;
}

FunctionArguments::FunctionArguments(const Array& args, const String& letters) {
  for (const Variant& value : args) {
    values_.push_back(convert(value, count() < letters.length() ? letters[count()] : kAsItIs));
  }
}

TaggedValue FunctionArguments::convert(const Variant& value, char16_t letter) {
  if (!value.isDefined()) return {};
  switch (letter == kAsItIs ? letterFor(value) : letter) {
    case u'b': return Tagged::boolean(value.getBool());
    case u'd': return Tagged::integer(kTagInteger, value.getInteger());
    case u'u': return Tagged::integer(kTagUnsigned, unsignedBits(value));
    case u'f': return Tagged::number(value.getDouble());
    case u'o': return Tagged::object(value.getLiveObject());
    default: return Tagged::text(texts_.emplace_back(value.getString().utf8()).data());
  }
}

Variant takeFunctionResult(const TaggedValue& result, void (*freeMem)(void*)) {
  switch (result.type) {
    case kTagUndefined: return {};
    case kTagBoolean: return result.value.integer != 0;
    case kTagNumber: return result.value.number;
    case kTagInteger: return result.value.integer;
    case kTagUnsigned: return static_cast<uint32_t>(result.value.integer);
    case kTagObject:
    case kTagGivenObject: return Ref<LiveObject>::adopt(result.value.object);
  }

  const String text = result.value.text;
  if (freeMem && result.value.text) freeMem(result.value.text);
  const bool evaluates = result.type == kTagScript && KtScript::Engine::getCurrent();
  return evaluates ? evaluateForLibrary(text) : text;
}

}  // namespace KtObjects
