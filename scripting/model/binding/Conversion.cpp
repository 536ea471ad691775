/*
 * Checks script arguments and turns them into the core's types, and wraps the core's results for
 * scripts. A test reports why an argument does not fit without converting it for the core; a read
 * makes the value, and throws UnfitArgument where it meets something that cannot be passed on.
 * Text in both directions funnels through a few shared helpers, so that one rule decides what
 * reaches the core.
 */
#include "scripting/model/binding/Conversion.h"

#include "platform/ktcore/Encoder.h"
#include "platform/ktscript/Engine.h"

namespace MVScripting {

using namespace orvex::q;
using KtCore::Encoder;

namespace {

// Far more than there are flags. A script can give an array any length at no cost, and walking
// billions of holes could not be interrupted.
constexpr int32_t kMaxListLength = 65536;

Mismatch testText(const Variant& value) {
  return reachesCoreWhole(value.getString()) ? Mismatch::kNone : Mismatch::kNotKept;
}

}  // namespace

Bytes::Bytes(const void* first, int32_t size) {
  // The size is tested before the copy because a negative one would become a huge length in
  // std::string::assign.
  if (first && size > 0) data.assign(static_cast<const char*>(first), size);
}

bool holdsNul(const KtCore::String& text) {
  return text.view().find(u'\0') != std::u16string_view::npos;
}

bool reachesCoreWhole(const KtCore::String& text) {
  return !holdsNul(text) && Encoder::keepsEveryUnit(text);
}

QString coreText(const KtCore::String& text) {
  // Checked again although the tests ask the same, because a read may run without a passed test.
  // The pointer passed below carries no length, so a NUL would cut the text short.
  if (!reachesCoreWhole(text)) throw UnfitArgument();
  return QString(text.chars());
}

Variant makePlainObject(const KtCore::PropertyList& properties) {
  KtScript::Engine* engine = KtScript::Engine::getCurrent();
  return engine ? engine->createObject(properties) : Variant();
}

// Tells a value that is no live object (kType) from a live object that does not answer the class
// id (kContent).
Mismatch testClass(const Variant& value, int32_t classID) {
  if (!value.isLiveObject()) return Mismatch::kType;
  return ProductObject::findHandle(value, classID) ? Mismatch::kNone : Mismatch::kContent;
}

Mismatch Conversion<QString>::test(const Argument& argument) {
  if (argument.value().getType() != Variant::Type::kString) return Mismatch::kType;
  return testText(argument.value());
}

QString Conversion<QString>::read(const Argument& argument) {
  return coreText(argument.value().getString());
}

// Unlike QString, this does not ask for the string type: the number 8080 fits as a port, by its
// text.
Mismatch Conversion<AnyText>::test(const Argument& argument) { return testText(argument.value()); }

Variant Conversion<QString>::wrap(const QString& text) {
  // Goes by way of the pointer conversion, which turns a null pointer into an empty string.
  return Conversion<const char16_t*>::wrap(text.GetUniString());
}

Bytes Conversion<Bytes>::read(const Argument& argument) {
  return Bytes(argument.value().getString().encode(Encoder::getBinary()));
}

Variant Conversion<Bytes>::wrap(const Bytes& bytes) {
  return KtCore::String::decode(bytes.data, Encoder::getBinary());
}

// Relies on standing right after its Bytes parameter, and so never first, since it looks at index
// - 1. Characters can be compared with bytes because Bytes uses one character for each. After
// "abc", 3 fits, 4 gives kContent and -1 gives kNegativeSize.
Mismatch Conversion<ByteCount>::test(const Argument& argument) {
  if (!argument.value().isNumber()) return Mismatch::kType;
  const int32_t count = argument.value().getInteger();
  if (count < 0) return Mismatch::kNegativeSize;
  const Variant& bytes = argument.all[argument.index - 1];
  return count > bytes.getString().length() ? Mismatch::kContent : Mismatch::kNone;
}

Mismatch Conversion<std::vector<int32_t>>::test(const Argument& argument) {
  return argument.value().getArray() ? Mismatch::kNone : Mismatch::kContent;
}

std::vector<int32_t> Conversion<std::vector<int32_t>>::read(const Argument& argument) {
  // A value that is no array reads as an empty list, for the case that no test came first.
  const Array elements = argument.value().getArray().value_or(Array());
  // Must come before the loop, whose length the script chooses: 65536 elements pass and 65537 are
  // refused.
  if (elements.length() > kMaxListLength) throw UnfitArgument();

  std::vector<int32_t> numbers;
  for (const Variant& element : elements) numbers.push_back(element.getInteger());
  return numbers;
}

QFlags Conversion<QFlags>::read(const Argument& argument) {
  QFlags flags;
  // The array's limit holds here too, since the same read supplies the numbers.
  for (const int32_t flag : Conversion<std::vector<int32_t>>::read(argument)) flags.AddFlag(flag);
  return flags;
}

Variant Conversion<QStringList>::wrap(const QStringList& texts) {
  Array array;
  // The size is asked once, before the loop; the order of the core's list is kept, and an empty
  // list gives an empty array.
  for (int32_t i = 0, size = texts.Size(); i < size; ++i) {
    array.push(Conversion<QString>::wrap(texts.GetAt(i)));
  }
  return array;
}

}  // namespace MVScripting
