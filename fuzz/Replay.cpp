// Feeds every file of the folders and files it is given to a fuzzer's entry point, once each, in
// the order of their names. It stands in for the fuzzing engine where there is none, so that the
// corpora run as plain tests under any compiler. It fails when it finds nothing to read.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" [[gnu::weak]] int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

std::set<fs::path> inputsOf(const fs::path& path) {
  if (!fs::is_directory(path)) return {path};
  std::set<fs::path> inputs;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
    if (entry.is_regular_file()) inputs.insert(entry.path());
  }
  return inputs;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  size_t count = 0;
  for (int index = 1; index < argc; ++index) {
    for (const fs::path& input : inputsOf(argv[index])) {
      std::ifstream file(input, std::ios::binary);
      if (!file) {
        std::fprintf(stderr, "cannot read %s\n", input.c_str());
        return 1;
      }
      // A copy of its own, so that a read past the end is the sanitizer's to see.
      const std::vector<uint8_t> data(std::istreambuf_iterator<char>(file), {});
      auto* copy = new uint8_t[data.size()];
      std::copy(data.begin(), data.end(), copy);
      LLVMFuzzerTestOneInput(copy, data.size());
      delete[] copy;
      ++count;
    }
  }
  std::printf("%zu inputs\n", count);
  return count == 0;
}
