#include "coreclient/CoreSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const SearchRoots kRoots{"lib", "private", "support"};

std::string folderFound() {
  return fs::relative(FindComponentBundle("X.framework", kRoots).get()->path()).parent_path();
}

void becomeClient(const char* name, const char* version, const char* locale) {
  setenv("com.orvex.morvane.client.appname", name, true);
  setenv("com.orvex.morvane.client.appversion", version, true);
  setenv("com.orvex.morvane.client.applocale", locale, true);
}

TEST(CoreSearch, TriesEachPlaceInOrder) {
  for (const char* folder : {"lib", "private", "support/4.0.0", "support/4.0.2"}) {
    fs::create_directories(fs::path(folder) / "X.framework");
  }
  setenv("ORVEXMV_USELOCAL_LIBS", "", true);
  EXPECT_EQ(folderFound(), "lib");
  fs::remove_all("lib");
  EXPECT_EQ(folderFound(), "private");
  unsetenv("ORVEXMV_USELOCAL_LIBS");
  EXPECT_EQ(folderFound(), "support/4.0.0");

  std::ofstream("support/4.0.0.patches") << "--=4.0.2\n";
  becomeClient("App", "", "");
  EXPECT_EQ(folderFound(), "support/4.0.2");
  fs::remove_all("support/4.0.2");
  EXPECT_EQ(folderFound(), "private");
  fs::remove_all("private");
  EXPECT_EXIT(folderFound(), testing::ExitedWithCode(1),
              "Fatal error - missing component\nX.framework was looked for in:\n"
              "  lib/X.framework\n  support/4.0.2/X.framework\n  private/X.framework\n$");
}

TEST(CoreSearch, TheFirstMatchingOverrideWins) {
  const struct {
    const char *name, *version, *locale;
    std::string file, expected;
  } cases[] = {
      {"", "1", "en", "--=A\n", "4.0.0"},
      {"App", "1", "en", "Other-1-en=A\n--=B\n", "B"},
      {"Other", "1", "en", "--=B\nOther-1-en=A\n", "B"},
      {"My-App", "5.1", "en", "my-app--=A\nMy--=B\nMy-App-5.1-en=C", "C"},
      {"App", "", "", "-5.1-=A\n--en=B\n", "4.0.0"},
      {"App", "5.10", "en", "-5.1-=A\n", "4.0.0"},
      {"App", "1", "en", std::string(998, 'x') + "\n--=A\n", "A"},
      {"App", "1", "en", std::string(999, 'x') + "\n--=A\n", "4.0.0"},
  };
  for (const auto& [name, clientVersion, locale, file, expected] : cases) {
    becomeClient(name, clientVersion, locale);
    std::ofstream("4.0.0.patches") << file;
    std::string version = "4.0.0";
    ReadPatchesVersion(".", version);
    EXPECT_EQ(version, expected) << file;
  }
}

TEST(Bundle, AnswersOnlyItsOwnFunctions) {
  const CFRef core = FindComponentBundle("Morvane.framework");
  const auto function = [&](const char* name) {
    return CFBundleGetFunctionPointerForName(core.get(), makeCFString(name).get());
  };
  EXPECT_NE(function("JYTInitialize"), nullptr);
  EXPECT_EQ(function("system"), nullptr);

  fs::create_directories("lib/X.framework");
  std::ofstream("lib/X.framework/X.so") << "no library";
  EXPECT_FALSE(CFBundleLoadExecutable(FindComponentBundle("X.framework", kRoots).get()));
}

}  // namespace
