#include "platform/services/LaunchServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../harness/Eventually.h"
#include "platform/services/Processes.h"

namespace {

namespace fs = std::filesystem;

// A program that writes its process id and its arguments to the file "report".
void writeReporter(const fs::path& path) {
  std::ofstream(path) << "#!/bin/sh\necho \"$$ $# $1\" > partial; mv partial report\n";
  fs::permissions(path, fs::perms::owner_all);
}

std::string awaitReport() {
  EXPECT_TRUE(eventually([] { return fs::exists("report"); }));
  std::string line;
  std::getline(std::ifstream("report"), line);
  return line;
}

int openApplication(const std::string& path, pid_t* pid) {
  const CFRef url(CFURLCreateWithFileSystemPath(kCFAllocatorDefault, makeCFString(path).get(),
                                                kCFURLPOSIXPathStyle, false));
  return LSOpenApplication(url.get(), kLSLaunchDefaults, pid);
}

int openURL(const char* text) {
  return LSOpenCFURLRef(
      CFRef(CFURLCreateWithString(kCFAllocatorDefault, makeCFString(text).get(), nullptr)).get());
}

TEST(LaunchServices, StartsAProgramWithoutShellAndReapsIt) {
  writeReporter("odd $(name); 100%");
  pid_t pid = 0;
  ASSERT_EQ(openApplication(fs::absolute("odd $(name); 100%"), &pid), 0);
  EXPECT_EQ(awaitReport(), std::to_string(pid) + " 0 ");
  EXPECT_TRUE(eventually([pid] { return GetProcessForPID(pid) != 0; }));
  EXPECT_EQ(GetProcessForPID(getpid()), 0);
  EXPECT_NE(GetProcessForPID(0), 0);
}

TEST(LaunchServices, ReportsAProgramThatCannotStart) {
  std::ofstream("plain") << "no program";
  for (const char* path : {"/missing", "plain", "true", ""})
    EXPECT_NE(openApplication(path, nullptr), 0) << path;
}

TEST(LaunchServices, HandsAURLToTheOpenerAsOneArgument) {
  writeReporter("xdg-open");
  setenv("PATH", (fs::current_path().string() + ":" + getenv("PATH")).c_str(), true);
  EXPECT_NE(openURL("--version"), 0);
  ASSERT_EQ(openURL("https://host.example/a b;c"), 0);
  EXPECT_TRUE(awaitReport().ends_with(" 1 https://host.example/a b;c"));
}

}  // namespace
