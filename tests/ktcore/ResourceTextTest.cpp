/*
 * Checks how objects and arrays are filled from resource text. The parser asks an object for
 * nested objects through createLocal and stores properties through putByName; Box overrides both
 * and writes to a log that nested boxes share, so one string shows the order of all calls.
 * Failures are checked by code and by the place that the Error carries.
 */
#include <gtest/gtest.h>

#include "platform/ktcore/LiveObject.h"

namespace KtCore {
namespace {

// Logs what the parser does to it and to the boxes inside it.
class Box : public LiveObject {
 public:
  // The log is held by reference and must outlive the box and the boxes it creates.
  explicit Box(String& log) : LiveObject("Box"), log_(log) {}

  Code createLocal(const String& className, Ref<LiveObject>& result) override {
    // Any other class name goes to the base class, where an unknown one such as "Knob" ends as
    // kUndefined.
    if (className != "Box") return LiveObject::createLocal(className, result);
    log_ += "new ";
    result = makeRef<Box>(log_);
    return kOk;
  }

  Code putByName(const String& name, const Variant& value, Error* errors) override {
    if (name == "locked") return kReadOnly;
    log_ += name + "=" + value.getString() + " ";
    return LiveObject::putByName(name, value, errors);
  }

 private:
  String& log_;
};

TEST(ResourceText, FillsTheObjectInTextOrder) {
  String log;
  const Ref box = makeRef<Box>(log);
  ASSERT_EQ(
      box->parse(R"({ a: -1.5e+2, 'b c': "\x41\u00e9\n\'", inner: Box { d: [1, [true, null],], },
                            bag: {e: 0x10}, f: undefined })"),
      kOk);
  // The inner box is made first and stored last, after its own d was filled. In d, null gives
  // empty text after "true," and the trailing comma adds no element.
  EXPECT_EQ(log,
            "a=-150 b c=Aé\n' new d=1,true, inner=[object Box] bag=[object Object] f=undefined ");

  Variant bag, e;
  EXPECT_EQ(KtCore::kOk, box->getByName("bag", bag));
  EXPECT_EQ(KtCore::kOk, bag.getLiveObject()->getByName("e", e));
  EXPECT_EQ(e.getInteger(), 16);
}

TEST(ResourceText, FailuresTellThePlace) {
  struct Case {
    String text;
    Code code;
    // Lines count from 1 and offsets from 0 over the whole text: in the first case the 2, where a
    // colon is due, is character 10. An unclosed string is reported at its opening quote.
    int32_t line, offset;
    const char* sourceText;
  };
  const Case cases[] = {
      {"{a: 1,\n b 2}", kSyntaxError, 2, 10, " b 2}"},
      {"{a: 'x}", kSyntaxError, 1, 4, "{a: 'x}"},
      {"{a: 'x\\", kSyntaxError, 1, 4, "{a: 'x\\"},
      {"{a: run()}", kSyntaxError, 1, 4, "{a: run()}"},
      {"{a: 1+1}", kSyntaxError, 1, 5, "{a: 1+1}"},
      {"{a: '\\u12'}", kSyntaxError, 1, 7, "{a: '\\u12'}"},
      {"{} x", kSyntaxError, 1, 3, "{} x"},
      {"{a: Knob {}}", kUndefined, 1, 4, "{a: Knob {}}"},
      {"{locked: 1}\n", kReadOnly, 1, 1, "{locked: 1}"},
      {"{a:\n" + std::string(100'000, '[').insert(100, "\n"), kSyntaxError, 2, 103, nullptr},
  };
  for (const Case& expected : cases) {
    // Shortened because the last text has 100,000 brackets. It fails at the hundredth, at offset 4
    // + 99 = 103, so deep nesting ends as a syntax error.
    SCOPED_TRACE(expected.text.substr(0, 20));
    String log;
    Error errors;
    ASSERT_EQ(makeRef<Box>(log)->parse(expected.text, &errors), expected.code);
    EXPECT_EQ(errors.getErrorInfo()->getLine(), expected.line);
    EXPECT_EQ(errors.getErrorInfo()->getOffset(), expected.offset);
    if (expected.sourceText) {
      EXPECT_EQ(errors.getErrorInfo()->getSourceText(), expected.sourceText);
    }
  }
}

TEST(ResourceText, AFailedArrayStaysAsItWas) {
  Array array;
  EXPECT_EQ(array.parse(" [1, 'two'] "), kOk);
  // The text breaks off after two good elements, and neither of them may reach the array.
  EXPECT_EQ(array.parse("[3, 4"), kSyntaxError);
  EXPECT_EQ(array.toString(), "1,two");
}

}  // namespace
}  // namespace KtCore
