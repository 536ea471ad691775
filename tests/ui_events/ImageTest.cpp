/*
 * Makes images in scripts from byte strings, paths, File objects and resource names, and checks
 * the format, name, size and bytes that come back, or the error number. The fixture offers the
 * same bytes as a global and as the path of a temporary file, so a test can send one content down
 * two routes. Results are compared as text, which lets one table row expect a value and another a
 * bare error number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ktcore/Encoder.h"
#include "tests/ui/host/TestHost.h"
#include "ui/events/UIImage.h"

namespace Wexel {
namespace {

using namespace std::string_literals;

// The start of a picture of 3 by 2, which is all that the test host reads.
const std::string kPNG = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\3\0\0\0\2"s;
// The s suffix keeps the zero byte in the middle; a plain literal would end there and leave four
// bytes.
const std::string kJPEG = "\xFF\xD8\xFF\xE0\0\x10JFIF"s;

class ImageTest : public testing::Test {
 protected:
  // Gives scripts the bytes as `name`, and the path of a file that holds them as `namePath`.
  void provide(const std::string& name, const std::string& bytes) {
    const auto path = std::filesystem::temp_directory_path() / name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before a script opens it. Binary mode keeps the line feeds of the PNG signature
    // unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
    LiveObject& globals = host_.engine().getGlobalObject();
    EXPECT_EQ(KtCore::kOk, globals.putByName(name, KtCore::Encoder::getBinary().decode(bytes)));
    EXPECT_EQ(KtCore::kOk, globals.putByName(name + "Path", String(path.string())));
  }

  void SetUp() override {
    provide("png", kPNG);
    provide("jpeg", kJPEG);
  }

  TestHost host_;
};

TEST_F(ImageTest, RecognisesFilesInlineDataAndResources) {
  host_.run("function show(source) { var i = Wexel.newImage(source); return [i.format, i.name]; }");
  // Raw bytes have no name, hence the empty items. A path string keeps the whole path as its name,
  // a File only the file's name.
  EXPECT_EQ(host_.outcome("[show(png), show(jpeg)]"), "PNG,,JPEG,");
  EXPECT_EQ(host_.outcome("show(pngPath)"), "PNG," + host_.outcome("pngPath"));
  EXPECT_EQ(host_.outcome("show(File(jpegPath))"), "JPEG,jpeg");
  EXPECT_EQ(host_.outcome("show('TestIcon')"), "resource,TestIcon");
  EXPECT_EQ(host_.outcome("Wexel.newImage(pngPath).size"), "3,2");
  // The path comes back normalised, without the "./" that was put into it.
  EXPECT_EQ(host_.outcome("Wexel.newImage(pngPath.replace(/png$/, './png')).pathname"),
            host_.outcome("pngPath"));
}

TEST_F(ImageTest, KeepsEveryByteOfEachState) {
  // Undefined skips the disabled state, and the third argument still lands in the pressed one.
  const Variant value = host_.run("Wexel.newImage(png, undefined, jpegPath)");
  EXPECT_EQ(value.as<UIImage>()->getData(ImageState::kNormal), kPNG);
  EXPECT_EQ(value.as<UIImage>()->getSourceKind(ImageState::kDisabled), ImageSource::kNone);
  EXPECT_EQ(value.as<UIImage>()->getData(ImageState::kPressed), kJPEG);
}

TEST_F(ImageTest, RefusesWhatIsNoImage) {
  // Differs from kJPEG in the fourth byte and carries no JFIF mark, so it is refused even though
  // the file exists.
  provide("unmarked", "\xFF\xD8\xFF\xDB");
  // Too few and too many arguments share one number, and so do values of a wrong type. A string
  // that leads to no file gives 48; once a file is taken, lack of a picture in it gives 509, as
  // does a File that does not exist.
  const std::pair<const char*, const char*> cases[] = {
      {"", "20"},
      {"png, png, png, png, png", "20"},
      {"null", "19"},
      {"{}", "19"},
      {"png, 5", "19"},
      {"'/no/such/file'", "48"},
      {"'/'", "48"},
      {"unmarkedPath", "509"},
      {"File('/no/such/file')", "509"},
  };
  for (const auto& [arguments, code] : cases) {
    EXPECT_EQ(host_.outcome(String::print("Wexel.newImage(%s)", arguments)), code) << arguments;
  }
}

TEST_F(ImageTest, TruncatedDataNeedsOnlyItsSignature) {
  constexpr size_t kSignatureLength = 8;
  // Lengths 0 to 7 cut into the signature and fail, with a different number for bytes than for a
  // file. From 8 on the format is known, although the size fields are still incomplete.
  for (size_t length = 0; length < kPNG.size(); ++length) {
    provide("cut", kPNG.substr(0, length));
    const bool isSigned = length >= kSignatureLength;
    EXPECT_EQ(host_.outcome("Wexel.newImage(cut).format"), isSigned ? "PNG" : "48") << length;
    EXPECT_EQ(host_.outcome("Wexel.newImage(cutPath).format"), isSigned ? "PNG" : "509") << length;
  }
}

TEST_F(ImageTest, ComparesDataButNotFiles) {
  host_.run("function same(a, b) { return Wexel.newImage(a) == Wexel.newImage(b); }");
  // Byte strings are equal when their content is; two images of one path are not.
  EXPECT_EQ(host_.outcome("[same(png, png), same(png, png + 'x'), same(pngPath, pngPath)]"),
            "true,false,false");
  EXPECT_EQ(host_.outcome("[same(Wexel, Wexel), same(Wexel, Window)]"), "true,false");

  // Replaces only the last byte, which holds the height: 2 becomes 7. The new size shows that a
  // picture differing in one byte still reaches the widget.
  host_.run(
      "w = new Window('palette'); i = w.add('image', undefined, png); i.image = png.slice(0, -1) + "
      "'\\7'");
  EXPECT_EQ(host_.outcome("probe.widget(i).image.size"), "3,7");
}

TEST_F(ImageTest, LetsGoOfItsFileWhenTheToolkitEnds) {
  host_.run("image = Wexel.newImage(File(pngPath)); probe.restart()");
  // Name and format outlast the restart, but the path does not.
  EXPECT_EQ(host_.outcome("[image.name, image.format, image.pathname]"), "png,PNG,");
}

}  // namespace
}  // namespace Wexel
