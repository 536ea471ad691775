/*
 * Checks files, folder walks and file names against the real file system. A FileSpec names a path,
 * a File opens it and moves text, and Folder::iterate hands the entries of a folder to a
 * FileFilter whose overrides record them. Apart from one file in the home folder, the tests create
 * what they need under relative names, so they have to start in a writable folder without
 * leftovers that match their filters.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <vector>

#include "platform/ktcore/File.h"
#include "platform/ktcore/FileUtils.h"
#include "platform/ktcore/Folder.h"

namespace KtCore {
namespace {

using namespace std::string_view_literals;

TEST(File, WritesAppendsAndReads) {
  const FileSpec spec("~/nötes.txt");
  File file(spec);
  EXPECT_EQ(file.open("e"), kFileNotFound);
  EXPECT_EQ(file.write("closed"), kIOError);
  // The second "w" empties the file again and "e" appends, so three writes leave two letters. The
  // same "e" failed above because it does not create a file.
  for (const char* mode : {"w", "w", "e"}) {
    ASSERT_EQ(file.open(mode), kOk);
    EXPECT_EQ(file.write("é"), kOk);
  }

  File reader(FileSpec("file://" + spec.getFullPath()));
  String text;
  ASSERT_EQ(reader.open("r"), kOk);
  EXPECT_EQ(reader.read(text), kOk);
  EXPECT_EQ(text, "éé");
  // Each é is the two bytes C3 A9, so offset 1 lands on A9, which cannot start a character.
  EXPECT_EQ(KtCore::kOk, reader.seek(1));
  EXPECT_EQ(reader.read(text), kMalformedText);

  // The part before the NUL names a file that exists, so a name cut off at the NUL would be found.
  EXPECT_FALSE(FileSpec(spec.getFullPath() + u"\0.png"sv).exists());
  EXPECT_EQ(FileUtils::remove(spec), kOk);
  EXPECT_EQ(reader.open("r"), kFileNotFound);
}

TEST(File, FollowsAByteOrderMark) {
  // FF FE begins both the UTF-16 and the UTF-32 little-endian mark, so the longer one has to be
  // tried first. Otherwise the fourth case would read as NUL, z, NUL.
  for (const std::string_view bytes : {"\xEF\xBB\xBFz"sv, "\xFF\xFEz\0"sv, "\xFE\xFF\0z"sv,
                                       "\xFF\xFE\0\0z\0\0\0"sv, "\0\0\xFE\xFF\0\0\0z"sv, "z"sv}) {
    std::ofstream("marked") << bytes;
    File file(FileSpec("marked"));
    String text;
    ASSERT_EQ(file.open("r"), kOk);
    EXPECT_EQ(file.read(text), kOk);
    EXPECT_EQ(text, "z");
  }
}

TEST(FileSpec, ResolvesLinksAndWalksFolders) {
  struct Names : FileFilter {
    using FileFilter::FileFilter;
    Code visitFile(const FileSpec& file) override { return add(file.getName()); }
    Code visitFolder(const FileSpec& folder) override { return add(folder.getName() + "/"); }
    // A name that is visited twice turns into an error, which a set alone would hide.
    Code add(const String& name) { return seen.insert(name).second ? kOk : kInternalError; }
    std::set<String> seen;
  } names("*.js*");

  mkdir("sub", 0700);
  std::ofstream("sub/a.json");
  std::ofstream("b.txt");
  // Each call returns 0 or -1, so the sum is 0 just when all three succeed.
  ASSERT_EQ(symlink("sub/a.json", "link.js") + symlink("nowhere", "broken") + chmod("b.txt", 0400),
            0);

  const FileSpec here = FileUtils::getCurrentDir();
  FileSpec link = here.applyPath("link.js");
  EXPECT_EQ(link.resolveInPlace(), kOk);
  EXPECT_EQ(link.getExtension(), "json");
  EXPECT_EQ(link.getParent().getName(), "sub");
  EXPECT_FALSE(link.isReadOnly());
  EXPECT_TRUE(FileSpec("b.txt").isReadOnly());
  EXPECT_EQ(FileSpec("broken").resolveInPlace(), kFileNotFound);

  EXPECT_EQ(Folder::iterate(here, names), kOk);
  // The link keeps its own name. "sub" is reported although it does not match the mask, and
  // sub/a.json, which would match, is absent because the walk does not descend.
  EXPECT_EQ(names.seen, (std::set<String>{"link.js", "sub/"}));
  EXPECT_EQ(Folder::iterate(FileSpec("absent"), names), kFileNotFound);
}

TEST(FileSpec, NamesThatAreNotUtf8NameThatVeryFile) {
  struct Names : FileFilter {
    using FileFilter::FileFilter;
    Code visitFile(const FileSpec& file) override {
      seen.push_back(file.getName());
      return kOk;
    }
    Code visitFolder(const FileSpec&) override { return kOk; }
    std::vector<String> seen;
  } names("o*");

  mkdir("odd\xFF", 0700);
  std::ofstream("odd\xFF/o\xFE.txt");
  // This name really holds U+FFFD. If the bad byte FE were replaced on reading, both files would
  // get the same name.
  std::ofstream("odd\xFF/o\xEF\xBF\xBD.txt");
  const FileSpec folder = FileUtils::getCurrentDir().applyPath(u"odd\xDCFF");
  ASSERT_TRUE(folder.isFolder());
  EXPECT_EQ(Folder::iterate(folder, names), kOk);
  // A folder is listed in no fixed order.
  std::ranges::sort(names.seen);
  EXPECT_EQ(names.seen, (std::vector<String>{u"o\xDCFE.txt", u"o\xFFFD.txt"}));
  EXPECT_EQ(folder.applyPath(names.seen[0]).getNativePath().substr(folder.getNativePath().size()),
            "/o\xFE.txt");
  EXPECT_EQ(folder.getName(), u"odd\xDCFF");
  EXPECT_TRUE(folder.getAbsoluteURI(false).endsWith(u"/odd%FF"));
  // U+D800 stands for no byte. Replacing it would find the file made above, which is the wrong
  // one.
  EXPECT_FALSE(folder.applyPath(u"o\xD800.txt").exists())
      << "names no file, never o\xEF\xBF\xBD.txt";
  // U+DC41 would stand for the byte 41, a plain "A". Bytes below 80 are not written this way, so
  // there is no native path.
  EXPECT_EQ(FileSpec(u"o\xDC41").getNativePath(), "");
}

}  // namespace
}  // namespace KtCore
