// Prints the benchmark table; with an argument, only the rows whose names contain it.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "bench/Benchmark.h"
#include "platform/ktcore/String.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kRowFormat = "%-44s %10s %10s %7s %7s  %-6s  %s\n";

// Multiplies by 1,000 until the figure reaches 1: 0.0025 seconds fails as "s", becomes 2.5 and
// prints as "2.50 ms". Whatever is still below 1 us ends up in whole nanoseconds.
std::string describe(double figure, Benchmark::Unit unit) {
  using KtCore::String;
  if (unit == Benchmark::Unit::kBytes) return String::print("%.1f MiB", figure / (1 << 20)).utf8();
  for (const char* name : {"s", "ms", "us"}) {
    if (figure >= 1) return String::print("%.2f %s", figure, name).utf8();
    figure *= 1000;
  }
  return String::print("%.0f ns", figure).utf8();
}

// Changes the environment and the current folder of the whole process, so it must run in the row's
// child and before measuring starts any program.
void enterPrivateFolders(const fs::path& box) {
  for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
    const fs::path folder = box / variable;
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all);
    setenv(variable, folder.c_str(), true);
  }
  setenv("QT_QPA_PLATFORM", "offscreen", true);
  fs::create_directory(box / "work");
  fs::current_path(box / "work");
}

// The try covers the whole body, so an exception from the setup or the measurement becomes a
// "failed" line. A missed target still returns true: the result says whether the row could be
// measured.
bool measureAndPrint(const Benchmark::Row& row, const fs::path& box) try {
  enterPrivateFolders(box);
  const auto [ours, baseline] = row.measure();
  const double ratio = ours / baseline;
  std::printf(kRowFormat, row.name, describe(ours, row.unit).c_str(),
              describe(baseline, row.unit).c_str(),
              KtCore::String::print("%.2f", ratio).utf8().c_str(),
              KtCore::String::fromNumber(row.target).utf8().c_str(),
              ratio <= row.target ? "met" : "MISSED", row.baselineName);
  return true;
} catch (const std::exception& error) {
  std::printf("%-44s failed: %s\n", row.name, error.what());
  return false;
}

bool runInOwnProcess(const Benchmark::Row& row) {
  std::string box = fs::temp_directory_path() / "morvane-bench.XXXXXX";
  if (!mkdtemp(box.data())) return false;

  // Otherwise the child would inherit the buffered lines and print them a second time.
  std::fflush(stdout);
  const pid_t child = fork();
  // Exiting here flushes the child's own line and keeps it from going on with the parent's loop
  // over the rows.
  if (child == 0) std::exit(measureAndPrint(row, box) ? EXIT_SUCCESS : EXIT_FAILURE);
  // Stays a failure if fork fails and waitpid has no child to report on.
  int status = EXIT_FAILURE;
  waitpid(child, &status, 0);
  // A child killed by a signal couldn't print its line, so the parent does.
  if (WIFSIGNALED(status)) std::printf("%-44s failed: %s\n", row.name, strsignal(WTERMSIG(status)));
  fs::remove_all(box);
  return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* filter = argc > 1 ? argv[1] : "";
  std::printf(kRowFormat, "", "ours", "baseline", "ratio", "target", "", "the baseline is");
  bool allRan = true;
  for (const Benchmark::Row& row : Benchmark::rows()) {
    // Unlike &&, the &= still runs the remaining rows after one has failed.
    if (std::strstr(row.name, filter)) allRan &= runInOwnProcess(row);
  }
  return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}
