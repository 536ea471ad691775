// The exact texts of player calls, which movies parse, and a record that failed to read.

#include <gmock/gmock.h>

#include "platform/ktcore/InitTerm.h"
#include "ui/elements/player/PlayerCall.h"

namespace Wexel {
namespace {

// The core is started before the test body builds its first value and shut down only after the
// body's locals are gone, because gtest constructs the fixture first and destroys it last.
class PlayerCallTest : public testing::Test {
 protected:
  PlayerCallTest() { KtCore::InitTerm::init(); }
  ~PlayerCallTest() override { KtCore::InitTerm::exit(); }
};

TEST_F(PlayerCallTest, WritesValuesInTheFormThatMoviesRead) {
  // Whole numbers within the signed 32-bit range are written without a fraction: -2147483648 fits,
  // while 2147483648 is one too large and gets six decimals. Negative zero loses its sign. In
  // element text only & and < are escaped; > and both quotes stay as they are.
  const std::pair<Variant, const char*> kValues[] = {
      {3, "<number>3</number>"},
      {-2147483648.0, "<number>-2147483648</number>"},
      {2147483648.0, "<number>2147483648.000000</number>"},
      {2.5, "<number>2.500000</number>"},
      {-0.0, "<number>0</number>"},
      {"a&b<c>'\"", "<string>a&amp;b&lt;c>'\"</string>"},
      {Array{true, Variant()},
       "<array><property id=\"0\"><true/></property><property id=\"1\">"
       "<undefined/></property></array>"},
  };
  for (const auto& [value, xml] : kValues) {
    EXPECT_EQ(PlayerCall(value).toXML(), xml) << xml;
  }
  // The name is an attribute, so here the double quote must be escaped too. One null argument
  // still makes an arguments element.
  EXPECT_EQ(PlayerCall("a\"&<b", Array{nullptr}).toXML(),
            "<invoke name=\"a&quot;&amp;&lt;b\" returntype=\"xml\"><arguments><null/></arguments>"
            "</invoke>");
  // An empty argument list leaves the arguments element out altogether instead of writing an empty
  // one.
  EXPECT_EQ(PlayerCall("f", Array{}).toXML(), "<invoke name=\"f\" returntype=\"xml\"></invoke>");
}

TEST_F(PlayerCallTest, KeepsItsTextAfterAFailedReadAndFailsAgain) {
  // Construction takes the malformed text without complaint, outside the try block; only
  // getArguments reads it.
  PlayerCall call("<invoke name=\"f\"><other/></invoke>", true);
  // The second pass shows that a failed read does not count as done: it must throw the same error
  // again, not return empty arguments.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      call.getArguments();
      FAIL() << "read";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.getCode(), KtCore::kExpected);
      EXPECT_EQ(error.getErrorData()->getString(), "arguments");
    }
  }
  EXPECT_EQ(call.toXML(), "<invoke name=\"f\"><other/></invoke>");

  // Empty text is no error but an undefined value, unlike the text of blanks in the table below,
  // which is a syntax error.
  PlayerCall empty("", true);
  EXPECT_FALSE(empty.getReturnValue().isDefined());
  EXPECT_EQ(empty.toXML(), "");
}

// Texts from a movie, which may be anything: each is read to a value or refused with what was
// wrong, never followed without end.
TEST_F(PlayerCallTest, ReadsHostileAnswersSafely) {
  // Wraps one null in the given number of levels, so a depth of 256 means 256 containers around a
  // plain value.
  const auto nested = [](int depth, const std::string& open, const std::string& close) {
    std::string xml;
    for (int level = 0; level < depth; ++level) xml += open;
    xml += "<null/>";
    for (int level = 0; level < depth; ++level) xml += close;
    return xml;
  };
  const std::string array = "<array><property id=\"0\">";
  const std::string arrayEnd = "</property></array>";
  struct Case {
    std::string xml;
    Code code;
    const char* argument;
  };
  // The reader takes 256 levels and refuses the 257th. An array's length is held against the size
  // of its text: id 40 needs 41 elements and its text has 51 characters, so it passes, while id 60
  // needs 61 and fails. In the nested case both arrays need 71 elements; either would fit the 130
  // characters of the whole text, yet the call is refused, so the whole text is no allowance for
  // each array separately.
  const Case kCases[] = {
      {nested(256, array, arrayEnd), kOk, ""},
      {nested(257, array, arrayEnd), KtCore::kExpected, "data type"},
      {nested(300, "<object><property id=\"a\">", "</property></object>"), KtCore::kExpected,
       "data type"},
      {nested(5000, "<x>", "</x>"), KtCore::kSyntaxError, nullptr},
      {"<array><property id=\"NaN\"><null/></property></array>", KtCore::kExpected,
       "property node"},
      {"<array><property id=\"Infinity\"><null/></property></array>", KtCore::kExpected,
       "property node"},
      {"<array><property id=\"1e7\"><null/></property></array>", KtCore::kExpected,
       "property node"},
      // An array is no longer than its text: a few bytes stand for no million elements.
      {"<array><property id=\"1048575\"><null/></property></array>", KtCore::kExpected,
       "property node"},
      {"<array><property id=\"40\"><null/></property></array>", kOk, ""},
      {"<array><property id=\"60\"><null/></property></array>", KtCore::kExpected, "property node"},
      {"<array><property id=\"0\"><array><property id=\"70\"><null/></property></array>"
       "</property><property id=\"70\"><null/></property></array>",
       KtCore::kExpected, "property node"},
      {"<object><property id=\"a&quot;b\"><number>1e999</number></property></object>", kOk, ""},
      {"<number>not a number</number>", kOk, ""},
      {"<number></number>", kOk, ""},
      {"<!DOCTYPE a [<!ENTITY e \"x\">]><string>&e;</string>", KtCore::kSyntaxError, nullptr},
      {"   ", KtCore::kSyntaxError, nullptr},
      {"<class/>", kNotSupported, nullptr},
      {"<string>ab&#0;cd</string>", KtCore::kSyntaxError, nullptr},
  };
  for (const auto& [xml, code, argument] : kCases) {
    PlayerCall call(String(xml.c_str()), false);
    try {
      call.getReturnValue();
      // Reached only if nothing was thrown, so this is the line that fails a case which expected
      // an error. The text is cut to 80 characters because the nested cases run to thousands.
      EXPECT_EQ(code, kOk) << xml.substr(0, 80);
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.getCode(), code) << xml.substr(0, 80);
      // A null argument means that only the code is checked, not the data that comes with the
      // error.
      if (argument) {
        EXPECT_EQ(error.getErrorData()->getString(), argument) << xml.substr(0, 80);
      }
    }
  }

  // Indexes that are not mentioned are undefined; whatever the writer writes reads back.
  const Variant gaps =
      PlayerCall("<array><property id=\"2\"><true/></property></array>", false).getReturnValue();
  EXPECT_EQ(gaps.getArray()->length(), 3);
  Array dense;
  dense.setLength(20000);
  // The limit on array length must not refuse the writer's own output, even for 20000 elements
  // that were never given a value.
  EXPECT_EQ(PlayerCall(PlayerCall(dense).toXML(), false).getReturnValue().getArray()->length(),
            20000);

  // As deep as the writer goes, and no deeper.
  Variant deep;
  // Starts from undefined and adds one array per pass, ending at exactly the deepest nesting that
  // the writer accepts. One more level makes toXML itself throw, before any reading.
  for (int level = 0; level < PlayerCall::kDeepestNesting; ++level) deep = Array{deep};
  EXPECT_NO_THROW(PlayerCall(PlayerCall(deep).toXML(), false).getReturnValue());
  EXPECT_THROW(PlayerCall(Array{deep}).toXML(), RuntimeError);

  // The number overflows a double and becomes Infinity, which is also how it is written back. The
  // quote in the id is decoded on reading and must be escaped again on writing.
  PlayerCall quoted("<object><property id=\"a&quot;b\"><number>1e999</number></property></object>",
                    false);
  EXPECT_EQ(PlayerCall(quoted.getReturnValue()).toXML(),
            "<object><property id=\"a&quot;b\"><number>Infinity</number></property></object>");
}

}  // namespace
}  // namespace Wexel
