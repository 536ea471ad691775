#include "platform/localcore/store/ContentStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/ktcore/ScopeGuard.h"
#include "platform/localcore/base/Failure.h"

namespace localcore {

namespace {

// Beyond this, syncing the whole file system once is quicker than syncing each file.
constexpr size_t kFewFiles = 8;

}  // namespace

ContentStore::ContentStore(std::string folder) : folder_(std::move(folder)) {
  std::filesystem::create_directory(folder_);
}

// There is one writer at a time, so one name serves, and what a killed writer left is overwritten.
ContentStore::Added ContentStore::add(const Descriptor& source) {
  const std::string incoming = folder_ + "/incoming";
  const Descriptor copy =
      Descriptor::open(incoming, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  bool moved = false;
  const KtCore::ScopeGuard discard([&] {
    if (!moved) unlink(incoming.c_str());
  });
  const Content content = source.read(&copy);

  // A sound file is kept, for it may be on the disk already where the new one is not. A damaged
  // one is healed.
  const Descriptor existing = tryOpen(content);
  if (!existing || existing.read() != content) {
    if (rename(incoming.c_str(), pathOf(content.digest).c_str()) != 0) failSystem("write", folder_);
    moved = true;
  }
  unsynced_.push_back(content.digest);
  return {content, !existing};
}

void ContentStore::sync() {
  const std::vector<std::string> digests = std::exchange(unsynced_, {});
  if (digests.empty()) return;

  const Descriptor folder = Descriptor::open(folder_, O_RDONLY | O_DIRECTORY);
  if (digests.size() > kFewFiles) {
    if (syncfs(folder.number()) != 0) failSystem("write", folder_);
    return;
  }
  for (const std::string& digest : digests) Descriptor::open(pathOf(digest), O_RDONLY).sync();
  folder.sync();
}

void ContentStore::copyTo(const Content& content, const Descriptor& target) const {
  read(content, &target);
}

void ContentStore::verify(const Content& content) const { read(content, nullptr); }

bool ContentStore::isSound(const Content& content) const {
  const Descriptor file = tryOpen(content);
  return file && file.read() == content;
}

void ContentStore::remove(const std::string& digest) {
  std::erase(unsynced_, digest);
  unlink(pathOf(digest).c_str());
}

// A folder that cannot be read is left as it is.
void ContentStore::removeAllBut(const std::unordered_set<std::string>& named) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename();
    if (!named.contains(name)) remove(name);
  }
}

Descriptor ContentStore::tryOpen(const Content& content) const {
  const std::string path = pathOf(content.digest);
  const int number = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (number < 0 && errno != ENOENT) failSystem("open", path);
  return {number, path};
}

void ContentStore::read(const Content& content, const Descriptor* copy) const {
  const std::string name = "The content file " + inQuotes(pathOf(content.digest));
  const Descriptor file = tryOpen(content);
  if (!file) fail(StatusCode::kFileNotFound, name + " is missing");
  if (file.read(copy) != content)
    fail(StatusCode::kClientDownloadChecksumError, name + " is damaged");
}

}  // namespace localcore
