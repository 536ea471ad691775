/*
 * Checks conversion between UTF-8 and UTF-16 units, the refusal of malformed bytes, and that
 * copied data stands on its own storage.
 */
#include "platform/corefoundation/CFString.h"

#include <gtest/gtest.h>

#include "platform/corefoundation/CFData.h"

namespace {

TEST(CFString, ConvertsBetweenUTF8AndUnits) {
  const std::string text = "a\u00e4\u20ac\U0001F600";
  const CFRef string(
      CFStringCreateWithCString(kCFAllocatorDefault, text.c_str(), kCFStringEncodingUTF8));
  // The first three characters take one unit each and the emoji a surrogate pair, so 1 + 1 + 1 + 2
  // = 5.
  ASSERT_EQ(CFStringGetLength(string.get()), 5);
  EXPECT_EQ(string.get()->utf8(), text);

  std::u16string tail(3, ' ');
  CFStringGetCharacters(string.get(), CFRangeMake(2, 3), tail.data());
  EXPECT_TRUE(tail == u"\u20ac\U0001F600");
  // The surrogates stand in the wrong order and form no pair, so each becomes U+FFFD.
  EXPECT_EQ(makeCFString(u"\xDE00x\xD83D").get()->utf8(), "\uFFFDx\uFFFD");
}

TEST(CFString, RefusesBytesOutsideTheEncoding) {
  for (const char* bad :
       {"\x80", "\xC0\xAF", "\xE2\x82", "\xC3x", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_FALSE(makeCFString(bad)) << testing::PrintToString(bad);
  }
  EXPECT_EQ(CFStringCreateWithCString(kCFAllocatorDefault, "\u00e4", kCFStringEncodingASCII),
            nullptr);
}

TEST(CFData, ACopyOutlivesBorrowedBytes) {
  uint8_t bytes[] = {'a', 0, 'b'};
  CFRef data(CFDataCreateWithBytesNoCopy(kCFAllocatorDefault, bytes, 3, kCFAllocatorNull));
  data = CFRef(CFDataCreateCopy(kCFAllocatorDefault, data.get()));
  // Had the copy merely retained the borrowed bytes, this write would show up in second as an x.
  bytes[0] = 'x';
  const CFRef second(CFDataCreateCopy(kCFAllocatorDefault, data.get()));
  data = {};
  EXPECT_EQ(second.get()->bytes(), std::string_view("a\0b", 3));
}

}  // namespace
