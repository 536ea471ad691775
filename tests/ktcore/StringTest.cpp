/*
 * Checks the conversions of String: between UTF-16 and bytes through the encoders, to and from
 * numbers and native file names, and by formatting and editing. Strict UTF-8 turns malformed input
 * into U+FFFD, while the encoder that keeps bytes maps each bad byte to a lone surrogate so that
 * it can be written back. File names rest on that second encoder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "platform/ktcore/Encoder.h"

namespace KtCore {
namespace {

using namespace std::string_view_literals;

TEST(String, Utf8IsStrictAndReplacesWhatIsMalformed) {
  const String text = "aé€😀";
  EXPECT_EQ(text, u"aé€😀");
  EXPECT_EQ(text.utf8(), "aé€😀");
  // The emoji takes two UTF-16 units, so four units end after its first half.
  EXPECT_EQ(text.substr(0, 4).utf8(), "aé€\uFFFD") << "half a surrogate pair";

  // Stray, cut short, overlong, a surrogate, beyond Unicode.
  for (const char* bad : {"\x80", "\xE2\x82", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    const std::string bytes = std::string("ab") + bad + "c";
    // However many bytes the bad sequence has, one replacement character stands for it, and the c
    // after it survives.
    EXPECT_EQ(String(bytes), u"ab\uFFFDc");
    EXPECT_EQ(Encoder::getUtf8().findMalformed(bytes), 2);
  }
}

TEST(String, Utf8KeepingBytesGivesBackEveryByteItRead) {
  const Encoder& keeping = Encoder::getUtf8KeepingBytes();
  // ED B3 BF is how UTF-8 would spell U+DCFF. Were it accepted, it would come back as the single
  // byte FF.
  for (const char* bad : {"\x80", "\xE2\x82", "\xC0\x80", "\xED\xA0\x80", "\xED\xB3\xBF",
                          "\xF4\x90\x80\x80", "\xFF\xC3\xA9"}) {
    const std::string bytes = std::string("ab") + bad + "c";
    EXPECT_EQ(keeping.encode(keeping.decode(bytes)), bytes);
    EXPECT_EQ(keeping.findMalformed(bytes), std::nullopt);
  }
  // A bad byte becomes DC00 plus its value, here DC00 + FF, and the valid é after it is read as
  // usual.
  EXPECT_EQ(keeping.decode("a\xFF\xC3\xA9"), u"a\xDCFF\xE9");
  EXPECT_EQ(keeping.decode("\xE2\x82z"), u"\xDCE2\xDC82z") << "the next byte may start a character";
  // Strict UTF-8 would turn both into the same text.
  EXPECT_NE(keeping.decode("a\xFE"), keeping.decode("a\xFF"));

  // The low half of a pair is no byte, and other lone surrogates are replaced as in UTF-8.
  EXPECT_EQ(keeping.encode(String(u"\xD800\xDC80")), "\xF0\x90\x82\x80");
  EXPECT_EQ(keeping.encode(String(u"\xDC41\xD800")), "\xEF\xBF\xBD\xEF\xBF\xBD");

  // So as a name such a text names no file, and neither does one with a NUL.
  const std::pair<std::u16string_view, std::optional<std::string_view>> names[] = {
      {u"a\xDCFF.txt", "a\xFF.txt"},  {u"a\xD800\xDC80", "a\xF0\x90\x82\x80"},
      {u"a\xD800.txt", std::nullopt}, {u"a\xDC41", std::nullopt},
      {u"a\xDC7F", std::nullopt},     {u"a\xDBFF", std::nullopt},
      {u"a\xDD00", std::nullopt},     {u"a\0.png"sv, std::nullopt},
      {u"caf\xE9", "caf\xC3\xA9"}};
  for (const auto& [text, bytes] : names) {
    EXPECT_EQ(String(text).toNative(), bytes) << String(text);
    // Only texts that have a native name can be read back from one.
    if (bytes) {
      EXPECT_EQ(String::fromNative(*bytes), text);
    }
  }
}

TEST(String, EncodersRoundTrip) {
  const String binary = String::decode("\0\x80\xFF"sv, *Encoder::get("binary"));
  EXPECT_EQ(binary, String(u"\0\x80\xFF"sv));
  EXPECT_EQ(binary.encode(Encoder::getBinary()), "\0\x80\xFF"sv);

  // Despite the encoder's name, a character beyond FFFF is written as a surrogate pair.
  EXPECT_EQ(String("😀").encode(*Encoder::get("UCS-2BE")), "\xD8\x3D\xDE\x00"sv);
  EXPECT_EQ(String("😀").encode(*Encoder::get("UCS-4LE")), "\x00\xF6\x01\x00"sv);
  // The lone z is a quarter of a unit and becomes one replacement character.
  EXPECT_EQ(Encoder::get("UCS-4LE")->decode("\x00\xF6\x01\x00z"sv), u"😀\uFFFD");
  EXPECT_EQ(Encoder::get("EBCDIC"), nullptr);
}

TEST(String, NumbersReadAndWriteAsInScripts) {
  // The form changes at 1e21 and below 0.000001, as in JavaScript, and each text must read back as
  // exactly the same number.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {-12, "-12"},
      {0.1, "0.1"},
      {123.456, "123.456"},
      {1e21, "1e+21"},
      {1e-7, "1e-7"},
      {0.000001, "0.000001"},
      {1e20, "100000000000000000000"},
      {-INFINITY, "-Infinity"},
      {1.5e300, "1.5e+300"},
  };
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(String::fromNumber(number), text);
    EXPECT_EQ(String(text).toNumber(), number);
  }
  EXPECT_EQ(String(" 0x1F\n").toNumber(), 31);
  EXPECT_EQ(String(" ").toNumber(), 0);
  // The whole text has to be a number in script syntax: C's strtod would take "inf" and "nan", and
  // the start of "1,5".
  for (const char* text : {"1,5", "1e", "inf", "nan", "0x", "1 2", "-"}) {
    EXPECT_TRUE(std::isnan(String(text).toNumber())) << text;
  }
}

TEST(String, PrintFormats) {
  EXPECT_EQ(String::print("%d[%d]: %.6f %ls\n", 1, -2, 0.5, String("é")), "1[-2]: 0.500000 é\n");
  // The sign counts towards the width, so -5 in %03d gives "-05".
  EXPECT_EQ(String::print("%-4d|%5s|%04X|%03d|%c|100%%", 7, "ab", 171, -5, 'x'),
            "7   |   ab|00AB|-05|x|100%");
  // %lu is 32 bits wide here, so -1 prints as 4294967295.
  EXPECT_EQ(String::print("%lu %.0lf %g", -1, 1e15, 0.25), "4294967295 1000000000000000 0.25");
  // 309 digits, the point and 6 decimals make 316, so no small fixed buffer may limit the result.
  EXPECT_EQ(String::print("%f", 1e308).length(), 316);
  EXPECT_EQ(String::print("%ls%ls%", "%d"), "%d") << "arguments are no formats, and may be missing";
}

TEST(String, EditsText) {
  String list = "a, b;;c";
  // Each call takes one item off the front of the list. Two separators in a row give an empty
  // item, and so does a list that is used up.
  for (const char* item : {"a", " b", "", "c", ""}) EXPECT_EQ(list.split(",;"), item);

  EXPECT_EQ(String(" \tx y\r\n").strip(), "x y");
  EXPECT_EQ(String("a\r\nb\rc\n").convertLF(LineEnd::kLineFeed), "a\nb\nc\n");
  EXPECT_EQ(String("LUCIDA grande-éa").toMixed(), "Lucida Grande-Éa");
  EXPECT_EQ(String("ÉcolE").ucmp("éCOLe"), 0);
  // The key ends at the first equals sign after "$$$", and later ones belong to the text. Without
  // the "$$$" nothing is cut off.
  EXPECT_EQ(String("$$$/Menu/Cmd=A=B").localize(), "A=B");
  EXPECT_EQ(String("a=b").localize(), "a=b");
}

}  // namespace
}  // namespace KtCore
