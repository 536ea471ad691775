/*
 * Parses URL texts and compares their parts, byte for byte, with what was written. One helper
 * builds a URL from text and another flattens its parts into a single line, so a table of cases
 * covers the splitting. The remaining tests cover refused texts, UTF-16 input and the round trip
 * of file paths.
 */
#include "platform/corefoundation/CFURL.h"

#include <gtest/gtest.h>

namespace {

CFRef<CFURLRef> makeURL(std::string_view text) {
  return CFRef(CFURLCreateWithString(kCFAllocatorDefault, makeCFString(text).get(), nullptr));
}

// A Copy function hands its caller a reference; wrapping it in CFRef releases it after the text is
// read. A null part becomes "-", which keeps it apart from an empty one.
std::string take(CFStringRef copied) { return copied ? CFRef(copied).get()->utf8() : "-"; }

std::string describe(CFURLRef url) {
  std::string parts;
  for (CFStringRef part :
       {CFURLCopyScheme(url), CFURLCopyNetLocation(url), CFURLCopyUserName(url),
        CFURLCopyHostName(url), CFURLCopyPath(url), CFURLCopyParameterString(url, nullptr),
        CFURLCopyQueryString(url, nullptr), CFURLCopyFragment(url, nullptr)}) {
    parts += take(part) + "|";
  }
  // The port is -1 when the URL has none, and also when its digits exceed the integer range, as
  // 99999999999 does.
  return parts + std::to_string(CFURLGetPortNumber(url));
}

TEST(CFURL, SplitsWithoutNormalising) {
  const std::pair<const char*, const char*> cases[] = {
      {"HTTP://me:pw@Host:80/a//b%20/;p?q=%41;x#f?",
       "HTTP|me:pw@Host:80|me|Host|/a//b%20/|p|q=%41;x|f?|80"},
      {"pn://host?a/b", "pn|host|-|host||-|a/b|-|-1"},
      {"pn:///../x", "pn|-|-|-|/../x|-|-|-|-1"},
      {"http://[::1]:8080/", "http|[::1]:8080|-|::1|/|-|-|-|8080"},
      {"http://h:99999999999/", "http|h:99999999999|-|h|/|-|-|-|-1"},
      {"a/b:c", "-|-|-|-|a/b:c|-|-|-|-1"},
      {"mailto:x?y", "mailto|-|-|-|-|-|-|-|-1"},
  };
  for (const auto& [text, parts] : cases) EXPECT_EQ(describe(makeURL(text).get()), parts);
  EXPECT_TRUE(CFURLCanBeDecomposed(makeURL("pn://host").get()));
  EXPECT_FALSE(CFURLCanBeDecomposed(makeURL("mailto:x").get()));
}

TEST(CFURL, RefusesEmptyTextsAndControlCharacters) {
  EXPECT_FALSE(makeURL(""));
  EXPECT_FALSE(makeURL("http://host/\n"));
}

TEST(CFURL, ReadsUnicodeBytes) {
  const std::u16string text = u"pn://h/\u20ac";
  // The length counts bytes, not units: 8 units make 16 bytes.
  const CFRef url(CFURLCreateWithBytes(kCFAllocatorDefault,
                                       reinterpret_cast<const uint8_t*>(text.data()),
                                       text.size() * 2, kCFStringEncodingUnicode, nullptr));
  EXPECT_EQ(take(CFURLCopyPath(url.get())), "/\u20ac");
}

TEST(CFURL, KeepsAnyFilePath) {
  for (const char* path : {"/", "/a b/100%;?#\n\u00e4", "rel:ative/x", "//double"}) {
    const CFRef url(CFURLCreateWithFileSystemPath(kCFAllocatorDefault, makeCFString(path).get(),
                                                  kCFURLPOSIXPathStyle, true));
    EXPECT_EQ(take(CFURLCopyFileSystemPath(url.get(), kCFURLPOSIXPathStyle)), path);
  }
  // None of these names a local path: another scheme, an escaped null character, and an escape cut
  // short after one digit.
  for (const char* text : {"http://host/a", "file:///a%00b", "file:///a%4"}) {
    EXPECT_EQ(CFURLCopyFileSystemPath(makeURL(text).get(), kCFURLPOSIXPathStyle), nullptr) << text;
  }
}

}  // namespace
