// What it costs to put files under version control.

#include <fcntl.h>
#include <morvane/constants.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "bench/Benchmark.h"
#include "coreclient/CoreConnection.h"
#include "coreclient/Handles.h"

namespace {

namespace fs = std::filesystem;
using namespace orvex::q;

constexpr size_t kFileSize = 64 * 1024;
constexpr size_t kMebibyte = 1 << 20;
constexpr int kRounds = 3;

// Flushes the whole file system that holds the current folder, so that writes left over from
// preparing files don't land in a measured time.
void syncHere() {
  const int folder = open(".", O_RDONLY);
  syncfs(folder);
  close(folder);
}

// No two files are alike, since the store would keep them once.
fs::path makeFiles(int count, size_t size) {
  // Static, so that later calls go on with the sequence and get new folder names and new contents.
  // The default seed makes each process repeat the same data.
  static std::mt19937_64 random;
  const fs::path folder = "files-" + std::to_string(random());
  fs::create_directory(folder);
  std::vector<uint64_t> piece(kFileSize / sizeof(uint64_t));
  for (int index = 0; index < count; ++index) {
    std::ofstream file(folder / std::to_string(index));
    // Writes whole pieces of 64 KiB, so a size is rounded up to a multiple of that; 1 GiB takes
    // 16,384 pieces.
    for (size_t written = 0; written < size; written += kFileSize) {
      // Passed by reference, because a copy of the generator would fill every piece with the same
      // numbers.
      std::ranges::generate(piece, std::ref(random));
      file.write(reinterpret_cast<const char*>(piece.data()), kFileSize);
    }
  }
  syncHere();
  return folder;
}

void require(const QStatus& status) {
  if (status.IsError())
    throw std::runtime_error("status " + std::to_string(status.GetStatusCode()));
}

// A new project, mounted at the folder.
class MountedProject {
 public:
  // Every step throws on failure, so a constructed object has a mounted project and its root. The
  // folder's relative path serves as both name and mount point.
  explicit MountedProject(const fs::path& folder) {
    const QString name(folder.c_str(), kQEncodingUTF8);
    require(core_.session()
                .FindServer(QString(u"localhost"), QString())
                .CreateProject(name, name, project_, {}));
    require(core_.session().MountProjectAt(project_, name));
    require(project_.GetRootAsset(root_, {}));
  }

  void checkIn() const {
    QAssetList everything;
    everything.Add(root_);
    require(project_.CheckIn(everything, QString(), {}));
  }

  void readStates() const {
    QAssetList files;
    require(project_.ExploreChildren(QCast<QFolder>(root_), files, {}));
    for (int32_t index = 0; index < files.Size(); ++index) {
      if (QCast<QFile>(files.GetAt(index)).GetVersionState() != orvex::VersionState::kMatch) {
        throw std::runtime_error("an unchanged file does not match");
      }
    }
  }

 private:
  // Declared first so that it is destroyed last, after the project and asset obtained through it.
  CoreConnection core_{nullptr, nullptr};
  QProject project_;
  QAsset root_;
};

double checkInTime(int count) {
  double best = HUGE_VAL;
  for (int round = 0; round < kRounds; ++round) {
    // Each round gets fresh files and a fresh project, made outside the timed call, because a
    // second check-in would find nothing new to store.
    const MountedProject project(makeFiles(count, kFileSize));
    best = std::min(best, bestTimeOf(1, [&] { project.checkIn(); }));
  }
  return best;
}

double plainCopyTime(int count) {
  const fs::path folder = makeFiles(count, kFileSize);
  int copies = 0;
  return bestTimeOf(kRounds, [&] {
    // Every round copies to a new folder: copy-1, copy-2, copy-3. The sync belongs to the measured
    // time.
    fs::copy(folder, "copy-" + std::to_string(++copies));
    syncHere();
  });
}

// The first line of /proc/self/io counts the bytes that this process got from read calls,
// including those served from the page cache.
double bytesRead() {
  std::string label;
  double count = 0;
  std::ifstream("/proc/self/io") >> label >> count;
  return count;
}

double peakMemory() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024.0;
}

Benchmark::Figures readingOfStates() {
  constexpr int kCount = 10'000;
  const MountedProject project(makeFiles(kCount, kFileSize));
  project.checkIn();
  // Taken after the check-in, so only reading the states counts. The content is 10,000 * 65,536 =
  // 655,360,000 bytes, and the target of 0.05 allows about 31 MiB of it.
  const double before = bytesRead();
  project.readStates();
  return {bytesRead() - before, double{kCount} * kFileSize};
}

Benchmark::Figures memoryOfLargeFile() {
  const MountedProject project(makeFiles(1, 1024 * kMebibyte));
  const double before = peakMemory();
  project.checkIn();
  // Both readings are high-water marks, so this is only the growth above the earlier peak. It
  // relies on the row having its own process.
  return {peakMemory() - before, 64 * kMebibyte};
}

const Benchmark thousand({"store: check in 1,000 files of 64 KiB", "a plain copy with one sync", 5,
                          [] {
                            return Benchmark::Figures{checkInTime(1000), plainCopyTime(1000)};
                          }});
// Ten times the files would ideally take ten times as long; 12 leaves a fifth on top.
const Benchmark tenThousand({"store: check in 10,000 files", "checking in 1,000", 12, [] {
                               return Benchmark::Figures{checkInTime(10'000), checkInTime(1000)};
                             }});
const Benchmark states({"store: read for the state of 10,000 files", "their content", 0.05,
                        readingOfStates, Benchmark::Unit::kBytes});
const Benchmark largeFile({"store: added memory to check in 1 GiB", "a fixed allowance", 1,
                           memoryOfLargeFile, Benchmark::Unit::kBytes});

}  // namespace
