/*
 * Reaches the files below one root by walking relative paths a step at a time through open folder
 * descriptors, so that a link on the way ends the walk instead of leading elsewhere. openFolder
 * does the walk; the other methods use it to open the parent and then act on the last name
 * relative to that descriptor. Errors that mean absence give empty answers when reading, while
 * failed creations and moves go through failToCreate, which reads errno and so has to come right
 * after the failing call. New content and files set aside carry a prefix that checkName refuses
 * and list leaves out.
 */
#include "platform/localcore/store/WorkingFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "platform/ktcore/ScopeGuard.h"
#include "platform/localcore/base/Failure.h"

namespace localcore {

namespace {

constexpr size_t kLongestName = 255;
constexpr std::string_view kTemporaryPrefix = ".morvane-incoming-";
constexpr mode_t kFolderMode = 0777;
constexpr mode_t kFileMode = 0666;
constexpr mode_t kReadOnlyMode = 0444;

// Checked again here, since the database is not the only source of names.
std::string lastName(const std::string& path) {
  std::string name = path.substr(path.rfind('/') + 1);
  checkName(name);
  return name;
}

// Opening a link with O_NOFOLLOW gives ELOOP, or ENOTDIR when O_DIRECTORY is asked for too, so
// both count as absent along with ENOENT.
bool meansAbsent(int error) { return error == ENOENT || error == ENOTDIR || error == ELOOP; }

std::optional<WorkingFolder::Status> statusIn(const Descriptor& folder, const std::string& name) {
  WorkingFolder::Status status;
  if (fstatat(folder.number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return status;
  if (!meansAbsent(errno)) failSystem("examine", name);
  return std::nullopt;
}

// Renames like renameat, but gives EEXIST where the target name is taken, so that failToCreate can
// treat both ways of finding out alike.
int renameKeeping(int fromFolder, const char* from, int toFolder, const char* to) {
  const int result = renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE);
  if (result == 0 || errno != EINVAL) return result;

  // This file system cannot refuse by itself.
  WorkingFolder::Status status;
  if (fstatat(toFolder, to, &status, AT_SYMLINK_NOFOLLOW) != 0)
    return renameat(fromFolder, from, toFolder, to);
  errno = EEXIST;
  return -1;
}

}  // namespace

// The view over "/\0" is given its length of 2, since the NUL would otherwise end it and go
// unchecked. "a/b" and ".." fail, while "..." passes.
void checkName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.starts_with(kTemporaryPrefix) ||
      name.find_first_of(std::string_view("/\0", 2)) != name.npos) {
    fail(StatusCode::kBadParameterPassed, inQuotes(name) + " cannot be a name");
  }
  // The size counts bytes, not characters: 255 pass and 256 fail.
  if (name.size() > kLongestName)
    fail(StatusCode::kNameTooLong, "A name may have 255 bytes at most");
}

std::string joinPath(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

std::string parentPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == path.npos ? "" : path.substr(0, slash);
}

// The slash keeps "ab" from counting as below "a". "/" is a case of its own, because adding a
// slash would make it "//".
bool isAtOrBelow(const std::string& path, const std::string& folder) {
  return folder.empty() || folder == "/" || path == folder || path.starts_with(folder + "/");
}

std::string WorkingFolder::absolute(const std::string& path) const {
  return path.empty() ? root_ : root_ + "/" + path;
}

// The root has no last name to look up, so its own descriptor answers. A link as the last step is
// described itself, not its target.
std::optional<WorkingFolder::Status> WorkingFolder::status(const std::string& path) const {
  const Descriptor folder = openFolder(parentPath(path), Missing::kAnswerEmpty);
  if (!folder) return std::nullopt;
  return path.empty() ? folder.status() : statusIn(folder, lastName(path));
}

std::vector<WorkingFolder::Child> WorkingFolder::list(const std::string& path) const {
  const Descriptor folder = openFolder(path, Missing::kAnswerEmpty);
  if (!folder) return {};
  // closedir also closes the descriptor that the stream was made from, so the stream gets a
  // duplicate and `folder` stays usable for statusIn.
  const std::unique_ptr<DIR, int (*)(DIR*)> stream(
      fdopendir(fcntl(folder.number(), F_DUPFD_CLOEXEC, 0)), closedir);
  if (!stream) failSystem("list", absolute(path));

  std::vector<Child> children;
  // readdir answers null both at the end and on an error. Only errno tells them apart, so it is
  // cleared before each call.
  while (const dirent* entry = (errno = 0, readdir(stream.get()))) {
    const std::string name = entry->d_name;
    if (name == "." || name == ".." || name.starts_with(kTemporaryPrefix)) continue;
    // Some file systems leave the type unknown, and then the entry is examined. One that has gone
    // meanwhile gets mode 0 and is skipped as neither file nor folder.
    const mode_t mode = entry->d_type == DT_UNKNOWN
                            ? statusIn(folder, name).value_or(Status{}).st_mode
                            : DTTOIF(entry->d_type);
    if (S_ISREG(mode) || S_ISDIR(mode)) children.push_back({name, S_ISDIR(mode)});
  }
  if (errno != 0) failSystem("list", absolute(path));
  std::ranges::sort(children, {}, &Child::name);
  return children;
}

// O_NONBLOCK keeps the open from waiting for a writer when the name belongs to a FIFO; the check
// for a regular file then turns it down.
Descriptor WorkingFolder::openFile(const std::string& path) const {
  const Descriptor folder = openFolder(parentPath(path), Missing::kAnswerEmpty);
  const int number = !folder ? -1
                             : openat(folder.number(), lastName(path).c_str(),
                                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (folder && number < 0 && !meansAbsent(errno)) failSystem("open", absolute(path));

  Descriptor file(number, absolute(path));
  if (!file || !S_ISREG(file.status().st_mode)) {
    fail(StatusCode::kNoSuchReplica, "There is no file " + inQuotes(absolute(path)));
  }
  return file;
}

void WorkingFolder::makeFolder(const std::string& path) const {
  openFolder(path, Missing::kCreate);
}

void WorkingFolder::move(const std::string& from, const std::string& to) const {
  const Descriptor source = openFolder(parentPath(from), Missing::kAnswerEmpty);
  const Descriptor target = openFolder(parentPath(to), Missing::kCreate);
  if (renameKeeping(source.number(), lastName(from).c_str(), target.number(),
                    lastName(to).c_str()) != 0) {
    failToCreate(to);
  }
}

// Where the file system allows it the file has no name while it is filled, so that a process that
// is killed leaves nothing behind.
Descriptor WorkingFolder::write(const std::string& path, const Writing& writing) const {
  const Descriptor folder = openFolder(parentPath(path), Missing::kCreate);
  const int at = folder.number();
  const std::string name = lastName(path);
  const std::string temporary = std::string(kTemporaryPrefix) + std::to_string(getpid());
  const mode_t mode = writing.readOnly ? kReadOnlyMode : kFileMode;
  // Covers each way out, including a `fill` that throws. After a successful rename the temporary
  // name is gone and this finds nothing to remove.
  const KtCore::ScopeGuard discard([&] { unlinkat(at, temporary.c_str(), 0); });

  // Fails where the file system has no unnamed files; the named temporary below takes over then.
  const int unnamed = openat(at, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  const int number =
      unnamed >= 0 ? unnamed
                   : openat(at, temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
  if (number < 0) failSystem("create", absolute(path));
  Descriptor file(number, absolute(path));
  // A replaced file passes its permissions on, even over `readOnly`: an old mode of 0100755 gives
  // 0755. Unlike the mode given to openat, fchmod is not cut by the umask.
  if (const auto old = statusIn(folder, name); old && S_ISREG(old->st_mode)) {
    fchmod(number, old->st_mode & ACCESSPERMS);
  }
  writing.fill(file);

  // linkat cannot replace an existing name, so the unnamed file first gets the temporary one and
  // the rename then puts it in place in one step.
  const std::string self = "/proc/self/fd/" + std::to_string(number);
  if (unnamed >= 0 &&
      linkat(AT_FDCWD, self.c_str(), at, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    failSystem("create", absolute(path));
  }
  const auto rename = writing.existing == Existing::kReplace ? renameat : renameKeeping;
  if (rename(at, temporary.c_str(), at, name.c_str()) != 0) failToCreate(path);
  return file;
}

void WorkingFolder::removeFile(const std::string& path) const {
  const Descriptor folder = openFolder(parentPath(path), Missing::kAnswerEmpty);
  if (folder && unlinkat(folder.number(), lastName(path).c_str(), 0) != 0 && errno != ENOENT) {
    failSystem("remove", absolute(path));
  }
}

// At the root, so that the file's folder can go meanwhile; in that folder where the root is on
// another file system.
std::string WorkingFolder::setAside(const std::string& path, Aside how) const {
  // The process id tells processes apart and the count tells calls within one apart, as in
  // ".morvane-incoming-4711-1". The names that write() uses have no count, so the two kinds do not
  // clash.
  static std::atomic<uint64_t> count = 0;
  const auto old = status(path);
  if (!old || S_ISDIR(old->st_mode)) return "";

  const Descriptor folder = openFolder(parentPath(path), Missing::kAnswerEmpty);
  const std::string name = lastName(path);
  const std::string hidden =
      std::string(kTemporaryPrefix) + std::to_string(getpid()) + "-" + std::to_string(++count);
  const auto placeAt = [&](const Descriptor& target) {
    return how == Aside::kLink
               ? linkat(folder.number(), name.c_str(), target.number(), hidden.c_str(), 0)
               : renameat(folder.number(), name.c_str(), target.number(), hidden.c_str());
  };
  if (placeAt(openFolder("", Missing::kAnswerEmpty)) == 0) return hidden;
  // A rename or link cannot cross file systems. The answer then includes the folder, such as
  // "a/.morvane-incoming-4711-1", and putBack and discard split it again.
  if (errno == EXDEV && placeAt(folder) == 0) return joinPath(parentPath(path), hidden);
  failSystem(how == Aside::kLink ? "keep" : "remove", absolute(path));
}

void WorkingFolder::putBack(const std::string& aside, const std::string& path) const {
  const Descriptor from = openFolder(parentPath(aside), Missing::kAnswerEmpty);
  const Descriptor to = openFolder(parentPath(path), Missing::kCreate);
  // Cut out by hand, since lastName would refuse the hidden prefix.
  const std::string hidden = aside.substr(aside.rfind('/') + 1);
  if (renameat(from.number(), hidden.c_str(), to.number(), lastName(path).c_str()) != 0)
    failSystem("put back", absolute(path));
}

void WorkingFolder::discard(const std::string& aside) const {
  const std::string hidden = aside.substr(aside.rfind('/') + 1);
  if (const Descriptor folder = openFolder(parentPath(aside), Missing::kAnswerEmpty))
    unlinkat(folder.number(), hidden.c_str(), 0);
}

// The test for an empty path comes before lastName, which would throw for it; so the root is never
// removed. AT_REMOVEDIR makes the system refuse files, links and folders that are not empty.
bool WorkingFolder::removeFolder(const std::string& path) const {
  const Descriptor folder = openFolder(parentPath(path), Missing::kAnswerEmpty);
  return folder && !path.empty() &&
         unlinkat(folder.number(), lastName(path).c_str(), AT_REMOVEDIR) == 0;
}

// Calls itself for the parent first: "a/b" opens the root, then "a", then "b". With kAnswerEmpty a
// missing step gives an empty descriptor, which callers test as false.
Descriptor WorkingFolder::openFolder(const std::string& path, Missing missing) const {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  const bool create = missing == Missing::kCreate;

  int number = -1;
  Descriptor parent;
  if (path.empty()) {
    if (create) std::filesystem::create_directories(root_);
    // Without O_NOFOLLOW, so the root itself may be a link; only the steps below it may not.
    number = open(root_.c_str(), kFlags);
  } else {
    parent = openFolder(parentPath(path), missing);
    if (!parent) return {};
    const std::string name = lastName(path);
    // EEXIST is no failure yet, since the folder may be there already or another process may just
    // have made it. The openat below decides: where "a" is a file it gives ENOTDIR, and
    // failToCreate reports a non-collection in the way.
    if (create && mkdirat(parent.number(), name.c_str(), kFolderMode) != 0 && errno != EEXIST)
      failToCreate(path);
    number = openat(parent.number(), name.c_str(), kFlags | O_NOFOLLOW);
  }

  if (number < 0 && !meansAbsent(errno)) failSystem("open", absolute(path));
  if (number < 0 && create) failToCreate(path);
  return {number, absolute(path)};
}

// errno is tested before status() is called, which may change it. A link, or something that has
// gone meanwhile, is reported as a non-collection.
void WorkingFolder::failToCreate(const std::string& path) const {
  if (errno != EEXIST && errno != EISDIR && errno != ENOTDIR && errno != ELOOP) {
    failSystem("create", absolute(path));
  }
  const bool byFolder = S_ISDIR(status(path).value_or(Status{}).st_mode);
  fail(byFolder ? StatusCode::kCollectionAlreadyExists : StatusCode::kNonCollectionAlreadyExists,
       inQuotes(absolute(path)) + " is in the way");
}

}  // namespace localcore
