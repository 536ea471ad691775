// The exact texts of player calls, which movies parse, and a record that failed to read.

#include <gmock/gmock.h>

#include "platform/ktcore/InitTerm.h"
#include "ui/elements/player/PlayerCall.h"

namespace Wexel {
namespace {

class PlayerCallTest : public testing::Test {
 protected:
  PlayerCallTest() { KtCore::InitTerm::init(); }
  ~PlayerCallTest() override { KtCore::InitTerm::exit(); }
};

TEST_F(PlayerCallTest, WritesValuesInTheFormThatMoviesRead) {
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
  EXPECT_EQ(PlayerCall("a\"&<b", Array{nullptr}).toXML(),
            "<invoke name=\"a&quot;&amp;&lt;b\" returntype=\"xml\"><arguments><null/></arguments>"
            "</invoke>");
  EXPECT_EQ(PlayerCall("f", Array{}).toXML(), "<invoke name=\"f\" returntype=\"xml\"></invoke>");
}

TEST_F(PlayerCallTest, KeepsItsTextAfterAFailedReadAndFailsAgain) {
  PlayerCall call("<invoke name=\"f\"><other/></invoke>", true);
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

  PlayerCall empty("", true);
  EXPECT_FALSE(empty.getReturnValue().isDefined());
  EXPECT_EQ(empty.toXML(), "");
}

}  // namespace
}  // namespace Wexel
