#include "support/KoString.h"

#include <gtest/gtest.h>

namespace KtObjects {
namespace {

using namespace std::string_view_literals;

TEST(KoString, GrowsInStepsAndNeverShrinks) {
  KoString text;
  EXPECT_STREQ(text.data(), "");
  EXPECT_EQ(text.append(std::string(127, 'a')).capacity(), 128);
  EXPECT_EQ(text.append('b').capacity(), 256);
  EXPECT_EQ(text.view(), std::string(127, 'a') + 'b');
  EXPECT_EQ(text.assign("short", -1), 5);
  EXPECT_EQ(text.capacity(), 256);
  text.reserve(300);
  EXPECT_EQ(text.capacity(), 384);
  EXPECT_EQ(text.append(std::string(378, 'c')).capacity(), 384);
  EXPECT_EQ(text.view(), "short" + std::string(378, 'c'));
  text.reserve(10);
  EXPECT_EQ(text.capacity(), 384);
}

TEST(KoString, TakesItsOwnBytes) {
  KoString text(std::string(100, 'a'));
  text.append(text);
  EXPECT_EQ(text.view(), std::string(200, 'a'));
  text.append('b').assign(text.data() + 199, -1);
  EXPECT_EQ(text.view(), "ab");
}

TEST(KoString, AppendsNumbers) {
  EXPECT_EQ(concat(4294967295u, ' ', 2.5, " ", -3.5).view(), "4294967295 2 -4");
  EXPECT_EQ(concat(-1.7e308).length(), 310);
}

TEST(KoString, HoldsNulButComparesUpToIt) {
  const KoString text = concat("A", '\0', "B");
  EXPECT_EQ(KoString(text).view(), "A\0B"sv);
  EXPECT_TRUE(text == "A" && text == KoString("A") && text != nullptr && KoString() == nullptr);
  EXPECT_EQ(text.toLower().view(), "a\0B"sv);
  EXPECT_EQ(KoString("AZ-\u00c4").toLower().view(), "az-\u00c4");
}

TEST(KoString, TruncatesOnlyInside) {
  KoString text("abc");
  for (int outside : {-1, 3, 4}) text.truncate(outside);
  EXPECT_EQ(text.view(), "abc");
  text.truncate(1);
  EXPECT_STREQ(text.data(), "a");
}

TEST(KoString, DecodesUTF8) {
  const struct {
    const char* bytes;
    int count;
    std::u16string_view units;
  } cases[] = {
      {"a\U0001F600", 5, u"a\U0001F600\0"sv},
      {"a\U0001F600", 2, u"a\U0001F600"},
      {"a", 0, u""},
      {"\u00e4\u20ac", 2, u"\u00e4\u20ac"},
      {"\xF8\x88\x80\x80\x80\xF4\x90\x80\x80", 2, u"\uFFFD\uFFFD"},
      {"\x80x\xE2\x82", 9, u"\uFFFDx\uFFFD\0"sv},
  };
  for (const auto& [bytes, count, units] : cases) {
    char16_t buffer[8];
    const int written = KoString(bytes).toUTF16(buffer, count);
    EXPECT_TRUE(std::u16string_view(buffer, written) == units) << bytes;
  }
  EXPECT_TRUE(KoString("ab").toUTF16() == u"ab");
}

}  // namespace
}  // namespace KtObjects
