/*
 * Moves file content between the working folder and the store, and tells how the two differ. The
 * transfers walk the given assets through forEachBelow with one callback for files and one for
 * folders; the Reach that comes along says whether an asset was named outright or met inside a
 * folder. Downloading, checking out and reverting share fetchEach and bringUpToDate, and differ in
 * how they treat locks and edits. From refresh on, nothing is uploaded or downloaded.
 */
#include "platform/localcore/operations/Transfers.h"

#include <unordered_set>

#include "platform/localcore/entities/Folder.h"
#include "platform/localcore/entities/WorkingCopy.h"
#include "platform/localcore/operations/Locks.h"
#include "platform/localcore/operations/Metadata.h"

namespace localcore {

using orvex::LockState;
using orvex::SyncAction;
using orvex::VersionBadge;
using orvex::VersionState;

namespace {

// True when a version was made.
bool checkInFile(const WorkingCopy& copy, File& file, Reach reach, const CheckIn& request) {
  // Read once, before any upload, so the value returned at the end tells how the file was found.
  const FileState state = copy.stateOf(file);
  if (!state.present) copy.requireSameKind(file);
  if (!state.present && reach == Reach::kNamed) {
    fail(StatusCode::kNoSuchReplica, inQuotes(file.path()) + " is not in the working folder");
  }

  // The lock and the newer server version are both checked before the upload, so a refusal makes
  // no version. With kClobberExistent, a file that is edited and behind goes up on top of the
  // newer one.
  if (state.edited) {
    respectLock(file, request.flags);
    if (state.behind && !request.flags.has(Flag::kClobberExistent)) {
      fail(StatusCode::kWouldClobberCurrent,
           "The server has a newer version of " + inQuotes(file.path()));
    }
    // The metadata needs the id of the new version, which exists only once upload() has returned.
    saveMetadata(file.catalog(), copy.upload(file, request.comment).id, request.metadata);
  } else {
    copy.refresh(file);
  }
  // Comes last, so that a failure above keeps the lock. An unedited file loses its lock too.
  if (!request.keepsLocks) dropOwnLock(file);
  return state.edited;
}

enum class PendingEdits { kFail, kKeep };

// `pending` tells what becomes of edits that were made to the newest version.
void bringUpToDate(const WorkingCopy& copy, File& file, PendingEdits pending, const Flags& flags) {
  copy.relocate(file);
  const FileState state = copy.stateOf(file);
  const bool clobber = flags.has(Flag::kClobberModified);
  // Only edits to the newest version can be kept. A file that is edited and behind goes on to
  // download() even under kKeep, and so does an edited file under kFail, which fails nothing by
  // itself.
  if (state.edited && !state.behind && !clobber && pending == PendingEdits::kKeep) return;

  if (state.edited || state.behind || flags.has(Flag::kForceDownload)) {
    copy.download(file, flags);
  } else {
    copy.refresh(file);
  }
}

// Downloads the tracked folders, and gives the tracked files to `fetch`.
Ref<Status> fetchEach(Project& project, const List<Asset>& assets,
                      const std::function<void(const WorkingCopy&, File&, Reach)>& fetch) {
  const WorkingCopy copy(project);
  const auto file = [&](File& file, Reach reach) {
    if (reach == Reach::kNamed) file.liveRow();
    if (file.isTracked()) fetch(copy, file, reach);
  };
  const auto folder = [&](Folder& folder, Reach reach) {
    if (reach == Reach::kNamed) copy.catchUp(folder);
    if (folder.isTracked()) copy.makeFolder(folder.path());
  };
  return forEachBelow(project, assets, {file, folder});
}

}  // namespace

Ref<Status> checkIn(Project& project, const List<Asset>& assets, const CheckIn& request,
                    int32_t* uploaded) {
  const WorkingCopy copy(project);
  int32_t count = 0;
  const auto file = [&](File& file, Reach reach) {
    count += checkInFile(copy, file, reach, request);
  };
  const auto folder = [&](Folder& folder, Reach) {
    copy.requireSameKind(folder);
    folder.track();
  };
  const Ref<Status> status = forEachBelow(project, assets, {file, folder});
  if (uploaded) *uploaded = count;
  return status;
}

Ref<Status> download(Project& project, const List<Asset>& assets, const Flags& flags) {
  return fetchEach(project, assets, [&](const WorkingCopy& copy, File& file, Reach reach) {
    bringUpToDate(copy, file, reach == Reach::kNamed ? PendingEdits::kFail : PendingEdits::kKeep,
                  flags);
  });
}

Ref<Status> checkOut(Project& project, const List<Asset>& assets, int32_t seconds,
                     const Flags& flags) {
  return fetchEach(project, assets, [&](const WorkingCopy& copy, File& file, Reach) {
    // The lock comes first: when it is refused, the working file has not been touched.
    takeLock(file, seconds, flags);
    bringUpToDate(copy, file, PendingEdits::kKeep, flags);
  });
}

Ref<Status> revert(Project& project, const List<File>& files, const Flags& flags) {
  Flags clobbering = flags;
  // With this flag bringUpToDate never returns early, so an edited file reaches download(), which
  // receives the flag as well.
  clobbering.add(Flag::kClobberModified);
  return fetchEach(project, listOf<Asset>(files), [&](const WorkingCopy& copy, File& file, Reach) {
    dropOwnLock(file);
    bringUpToDate(copy, file, PendingEdits::kFail, clobbering);
  });
}

Ref<Status> removeReplicas(Project& project, const List<Asset>& assets, const Flags&) {
  const WorkingCopy copy(project);
  std::vector<std::string> folders;
  const auto file = [&](File& file, Reach reach) {
    if (reach == Reach::kNamed || file.isTracked()) copy.remove(file, {});
  };
  const auto folder = [&](Folder& folder, Reach) {
    if (folder.isTracked()) folders.push_back(folder.path());
  };
  const Ref<Status> status = forEachBelow(project, assets, {file, folder});
  // Folders can go only after their files, and the last one recorded goes first: with a recorded
  // before a/b, a/b is removed before a.
  for (auto path = folders.rbegin(); path != folders.rend(); ++path)
    copy.folder().removeFolder(*path);
  return status;
}

Ref<Status> removeWorkingStore(Project& project) {
  return removeReplicas(project, {project.root()}, {});
}

Ref<Status> refresh(Project& project, const List<Asset>& assets, const Flags& flags) {
  const auto copy = WorkingCopy::ifMounted(project);
  List<Status> statuses;
  project.store().write([&] {
    for (const Ref<Asset>& asset : assets) {
      // Pushed before the try, so each asset has a status of its own in the order given, and
      // back() is that one whether the asset fails or not.
      statuses.push_back(make<Status>());
      try {
        project.requireOwn(*asset);
        asset->id() ? void(asset->liveId()) : asset->entry().requirePresent();
        for (const Ref<File>& file : copy ? filesIn(asset->entry()) : List<File>())
          copy->refresh(*file);
      } catch (const Failure& failure) {
        const bool ignored = failure.code == StatusCode::kNoSuchResource &&
                             flags.has(Flag::kRefreshIgnoreNoSuchResource);
        if (!ignored) statuses.back() = make<Status>(failure);
      }
      statuses.back()->attached = asset;
    }
  });
  return Status::combining(std::move(statuses));
}

List<File> expand(Project& project, const List<Asset>& assets, const Flags& flags) {
  project.requireExists();
  List<File> files;
  // Assets may overlap: a folder with x and y, followed by x itself, gives x, y. Files are told
  // apart by address, so this counts on one object per file.
  std::unordered_set<File*> seen;
  for (const Ref<Asset>& asset : assets) {
    for (const Ref<File>& file : filesIn(project.ownEntry(*asset), flags)) {
      if (seen.insert(file.get()).second) files.push_back(file);
    }
  }
  return files;
}

List<File> preflight(Project& project, orvex::PreflightKind kind, const List<Asset>& assets) {
  using orvex::PreflightKind;
  // The kind may be a caller's raw number, which Argument casts to the enum without a range check.
  if (kind < PreflightKind::kSync || kind > PreflightKind::kRename) {
    fail(StatusCode::kBadParameterPassed, "There is no such kind of preflight");
  }
  List<File> files = expand(project, assets, {});
  if (kind == PreflightKind::kSync) {
    std::erase_if(files, [](const Ref<File>& file) {
      return FileState::of(*file).versionState() == VersionState::kMatch;
    });
  }
  return files;
}

// A remote lock outranks the versions: an edited file then gives kRemoteLock, not kUpload. An own
// lock changes two answers: a match gives kCancelCheckOut instead of kNone, and a newer local file
// kCheckIn instead of kUpload.
SyncAction syncActionOf(File& file) {
  if (file.isDeleted()) return SyncAction::kNone;
  const LockState lock = file.lockState();
  if (lock == LockState::kRemoteLock) return SyncAction::kRemoteLock;

  const bool checkedOut = lock == LockState::kLocalLock;
  switch (FileState::of(file).versionState()) {
    case VersionState::kMatch: return checkedOut ? SyncAction::kCancelCheckOut : SyncAction::kNone;
    case VersionState::kLocalNewer: return checkedOut ? SyncAction::kCheckIn : SyncAction::kUpload;
    case VersionState::kServerNewer: return SyncAction::kDownload;
    default: return SyncAction::kConflict;
  }
}

VersionBadge badgeOf(File& file) {
  if (!file.isTracked()) return VersionBadge::kNew;
  if (file.isDeleted()) return VersionBadge::kDeleted;
  // The first badges are the version states.
  return static_cast<VersionBadge>(FileState::of(file).versionState());
}

}  // namespace localcore
