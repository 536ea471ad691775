/*
 * Keeps contents as files named by their digest, with an owner file and a journal beside the
 * folder. add() writes to a temporary name and renames the finished file into place; sync() later
 * makes the files added since its last call durable. While a journal is open, add() notes a digest
 * before it places the file, so that leftJournal() can tell after a kill what may have been
 * placed. A journal left from before has to be read before startJournal(), which truncates it.
 */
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

// This lies inside the folder, so the rename in add() stays within one directory. It is no digest
// and cannot clash with a content file.
constexpr char kIncomingName[] = "incoming";
// Both suffixes are added to the folder's own path: "/s/content" has its owner in
// "/s/content.owner" and its journal in "/s/content.pending".
constexpr char kOwnerSuffix[] = ".owner";
constexpr char kJournalSuffix[] = ".pending";
constexpr size_t kDigestLength = 64;
constexpr size_t kLongestOwner = 256;

bool isDigest(std::string_view name) {
  return name.size() == kDigestLength &&
         name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

ContentStore::ContentStore(std::string folder) : folder_(std::move(folder)) {}

// Only the last level is created, so the parent must exist. A folder that is there already is no
// error.
void ContentStore::create() const { std::filesystem::create_directory(folder_); }

// There is one writer at a time, so one name serves, and what a killed writer left is overwritten.
ContentStore::Added ContentStore::add(const Descriptor& source) {
  const std::string incoming = folder_ + "/" + kIncomingName;
  const Descriptor copy =
      Descriptor::open(incoming, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  bool moved = false;
  // The incoming file goes whenever it was not moved, both after a failure and when a sound file
  // made it unnecessary.
  const KtCore::ScopeGuard discard([&] {
    if (!moved) unlink(incoming.c_str());
  });
  // Copying and working out the digest take a single pass over the source.
  const Content content = source.read(&copy);

  // A sound file is kept, for it may be on the disk already where the new one is not. A damaged
  // one is healed.
  const Descriptor existing = tryOpen(content);
  if (!existing || existing.read() != content) {
    // The line is written before the rename. A kill between the two leaves a line without a file,
    // never a placed file that the journal does not know.
    if (journal_) journal_.write(content.digest + "\n");
    if (rename(incoming.c_str(), pathOf(content.digest).c_str()) != 0) failSystem("write", folder_);
    moved = true;
  }
  // A file that was kept is queued too, for an earlier add may have placed it without a sync.
  unsynced_.push_back(content.digest);
  // The second value is true only if there was no file before, so healing a damaged one answers
  // false.
  return {content, !existing};
}

void ContentStore::sync() {
  const std::vector<std::string> digests = std::exchange(unsynced_, {});
  if (digests.empty()) return;

  const Descriptor folder = Descriptor::open(folder_, O_RDONLY | O_DIRECTORY);
  // Eight files are synced one by one, nine by a single syncfs, which covers the folder's entries
  // as well.
  if (digests.size() > kFewFiles) {
    if (syncfs(folder.number()) != 0) failSystem("write", folder_);
    return;
  }
  for (const std::string& digest : digests) Descriptor::open(pathOf(digest), O_RDONLY).sync();
  // Syncing a file does not make its name durable. The folder holds the renames and needs a sync
  // of its own.
  folder.sync();
}

void ContentStore::copyTo(const Content& content, const Descriptor& target) const {
  // The target is written while the content is being checked, so after a failure it may already
  // hold damaged bytes.
  read(content, &target);
}

void ContentStore::verify(const Content& content) const { read(content, nullptr); }

// Answers false where verify() fails, for a missing file as for a damaged one. An error in opening
// other than a missing file still fails.
bool ContentStore::isSound(const Content& content) const {
  const Descriptor file = tryOpen(content);
  return file && file.read() == content;
}

void ContentStore::remove(const std::string& digest) {
  // The digest must leave the queue, or the next sync() would try to open a file that is gone.
  std::erase(unsynced_, digest);
  unlink(pathOf(digest).c_str());
}

// Not synced: a journal lost with the power leaves files that are kept, never ones that go.
void ContentStore::startJournal(const std::string& header) {
  journal_ =
      Descriptor::open(journalPath(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, S_IRUSR | S_IWUSR);
  journal_.write(header + "\n");
}

std::optional<ContentStore::Journal> ContentStore::leftJournal() const {
  const int number = open(journalPath().c_str(), O_RDONLY | O_CLOEXEC);
  // Only a missing journal means that none was left; other errors must not pass for that.
  if (number < 0 && errno != ENOENT) failSystem("open", journalPath());
  const Descriptor file(number, journalPath());
  if (!file) return std::nullopt;

  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = TEMP_FAILURE_RETRY(::read(number, buffer, sizeof buffer))) != 0;) {
    if (count < 0) failSystem("read", journalPath());
    text.append(buffer, count);
  }
  // A line that was cut short names no file that was placed.
  Journal journal;
  // Only text up to a newline counts as a line. "h\n", a digest with its newline and then "ab"
  // give the header "h" and one digest, and "ab" is dropped.
  for (size_t start = 0, end; (end = text.find('\n', start)) != text.npos; start = end + 1) {
    const std::string line = text.substr(start, end - start);
    if (start == 0) {
      journal.header = line;
    } else if (isDigest(line)) {
      journal.added.push_back(line);
    }
  }
  return journal;
}

void ContentStore::endJournal(Journaled journaled) {
  journal_ = Descriptor();
  if (journaled == Journaled::kKeepFile) return;
  // The journal goes last, so a kill between the two still leaves it to be found.
  unlink((folder_ + "/" + kIncomingName).c_str());
  unlink(journalPath().c_str());
}

bool ContentStore::holdsAnything() const {
  std::error_code error;
  const bool isEmpty = std::filesystem::is_empty(folder_, error);
  const bool isMissing = error == std::errc::no_such_file_or_directory;
  // A folder that cannot be examined counts as holding something. A missing folder does not, and
  // then the owner file decides.
  return (!isEmpty && !isMissing) || (error && !isMissing) || !owner().empty();
}

std::string ContentStore::owner() const {
  const std::string path = folder_ + kOwnerSuffix;
  const int number = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (number < 0 && errno != ENOENT) failSystem("open", path);
  const Descriptor file(number, path);
  if (!file) return "";

  std::string owner(kLongestOwner, '\0');
  // A single read fetches the owner, so its text must fit into kLongestOwner bytes, which is 256.
  const ssize_t count = TEMP_FAILURE_RETRY(::read(number, owner.data(), owner.size()));
  if (count < 0) failSystem("read", path);
  owner.resize(count);
  return owner;
}

// Replaced as a whole, so that a kill leaves the old owner or the new one.
void ContentStore::claim(const std::string& owner) {
  const std::string path = folder_ + kOwnerSuffix;
  const std::string incoming = path + ".new";
  {
    const Descriptor file =
        Descriptor::open(incoming, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    file.write(owner);
    // The content must be on the disk before the rename, or a power loss could leave the new name
    // on an incomplete file.
    file.sync();
  }
  if (rename(incoming.c_str(), path.c_str()) != 0) failSystem("write", path);
  // The owner file lies beside the folder, so it is the parent directory that records the rename.
  Descriptor::open(std::filesystem::path(folder_).parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

std::string ContentStore::journalPath() const { return folder_ + kJournalSuffix; }

Descriptor ContentStore::tryOpen(const Content& content) const {
  const std::string path = pathOf(content.digest);
  const int number = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (number < 0 && errno != ENOENT) failSystem("open", path);
  // A missing file gives a descriptor that tests as false, which leaves it to the caller whether
  // that is a failure.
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
