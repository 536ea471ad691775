/*
 * Table-driven checks of the functions that turn script values into numbers and of the helpers
 * that take apart labels and element specifications. A reader that refuses a value throws, and
 * failureOf turns the exception into the code listed in the row, with kOk for success.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/ui/host/Failure.h"
#include "ui/core/Text.h"
#include "ui/core/Values.h"

namespace Wexel {
namespace {

// NaN and infinity are bad arguments rather than out of range, and the string "3" is a wrong type
// because it is not converted. The fraction 3.5 passes as an amount alone.
TEST(Values, ReadersNameWhatIsWrong) {
  const struct {
    Variant value;
    Code asInteger, asUnsigned, asAmount, asDigit;
  } cases[] = {
      {9, kOk, kOk, kOk, kOk},
      {10, kOk, kOk, kOk, kOutOfRange},
      {-1, kOk, kOutOfRange, kOutOfRange, kOutOfRange},
      {3.5, kOutOfRange, kOutOfRange, kOk, kOutOfRange},
      {std::nan(""), kBadArgument, kBadArgument, kBadArgument, kBadArgument},
      {HUGE_VAL, kBadArgument, kBadArgument, kBadArgument, kBadArgument},
      {"3", kWrongArgumentType, kWrongArgumentType, kWrongArgumentType, kWrongArgumentType},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.value.getString());
    EXPECT_EQ(failureOf([&] { toInteger(row.value); }), row.asInteger);
    EXPECT_EQ(failureOf([&] { toUnsigned(row.value); }), row.asUnsigned);
    // With true as second argument negative numbers are refused, so -1 gives kOutOfRange.
    EXPECT_EQ(failureOf([&] { toNumber(row.value, true); }), row.asAmount);
    EXPECT_EQ(failureOf([&] { toIntegerInRange(row.value, 0, 9); }), row.asDigit);
  }
}

// A mnemonic in parentheses disappears with them, so "Save(&S)..." becomes "Save...". A doubled
// ampersand stands for one literal ampersand and marks nothing, and a single one at the end is
// dropped.
TEST(Text, Mnemonics) {
  const struct {
    String text, stripped, mnemonic;
  } cases[] = {
      {"E&xit", "Exit", "x"},    {"Save(&S)...", "Save...", "S"}, {"Save(&S)", "Save", "S"},
      {"A && &B", "A & B", "B"}, {"A && B", "A & B", ""},         {"a&", "a", ""},
  };
  for (const auto& [text, stripped, mnemonic] : cases) {
    EXPECT_EQ(stripMnemonics(text), stripped);
    EXPECT_EQ(getMnemonicChar(text), mnemonic) << text;
  }
}

// The type word ends at white space or at a brace, and blanks around the resource are trimmed. A
// text that starts with a brace is not split and comes back whole as the type word.
TEST(Text, Splitting) {
  const struct {
    String specification, typeWord, resource;
  } cases[] = {{"edittext", "edittext", ""},
               {"panel \n{ } ", "panel", "{ }"},
               {"group{a:1}", "group", "{a:1}"},
               {"{a:1}", "{a:1}", ""}};
  for (const auto& [specification, typeWord, resource] : cases) {
    EXPECT_EQ(splitTypeWord(specification).typeWord, typeWord);
    EXPECT_EQ(splitTypeWord(specification).resource, resource);
  }
  EXPECT_TRUE(isInCommaList("multiline,scrolling", "scrolling"));
  // Entries are compared exactly: after the comma the entry is " scrolling" with its blank, which
  // does not match.
  EXPECT_FALSE(isInCommaList("multiline, scrolling", "scrolling"));
}

}  // namespace
}  // namespace Wexel
