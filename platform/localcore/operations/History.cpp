/*
 * Works on a file's older versions: brings one back as the newest, deletes them, or writes one out
 * for viewing. rollForward adds a version that shares the old one's content and then downloads it,
 * so the order of its steps around addVersion matters. The two deletions run as batches, check
 * ownership and locks for each item, and keep the newest version. preview changes no history and
 * only writes a file.
 */
#include "platform/localcore/operations/History.h"

#include <unistd.h>

#include <filesystem>

#include "platform/localcore/entities/WorkingCopy.h"
#include "platform/localcore/operations/Locks.h"
#include "platform/localcore/operations/Metadata.h"
#include "platform/localcore/values/FileSpec.h"

namespace localcore {

namespace fs = std::filesystem;

namespace {

void writePreview(Version& version, const fs::path& path) {
  // symlink_status does not follow a link, so even one that leads nowhere counts as existing.
  if (fs::exists(fs::symlink_status(path)))
    fail(StatusCode::kFileAlreadyExists, inQuotes(path.native()) + " exists already");
  const auto fill = [&](const Descriptor& target) {
    version.store().contents().copyTo(version.row().content, target);
  };
  WorkingFolder(path.parent_path()).write(path.filename(), {.fill = fill, .readOnly = true});
  // Set only once the file is written, so a failed write leaves the former path.
  version.previewPath = path;
}

}  // namespace

void rollForward(Project& project, Version& version, const std::string& comment,
                 const Flags& flags) {
  project.catalog().change([&] {
    project.requireOwn(version);
    // Taken from the chosen version, not from the newest, and saved below under the id of the new
    // one.
    const Ref<AttributeList> metadata = loadMetadata(project.catalog(), version.liveId());
    File& file = version.file();
    respectLock(file, flags);

    // A working file that equals the newest version has to be known as such before there is
    // another.
    const auto copy = WorkingCopy::ifMounted(project);
    // Without a working folder no download follows, so the content is verified here before a new
    // version is built on it.
    copy ? copy->refresh(file) : project.store().contents().verify(version.row().content);
    saveMetadata(project.catalog(), file.addVersion(version.row().content, comment).id, *metadata);
    if (copy) copy->download(file, flags);
  });
}

Ref<Status> deleteVersions(Project& project, const List<Version>& versions, const Flags& flags) {
  return forEach(project, versions, [&](Version& version) {
    project.requireOwn(version);
    respectLock(version.file(), flags);
    // Checked for each item: of versions 1, 2 and 3, the request to delete 3 fails while 1 and 2
    // still go.
    if (version.isHead()) fail(StatusCode::kForbidden, "A file's newest version cannot be deleted");
    project.db().run("DELETE FROM versions WHERE id = ?", version.row().id);
  });
}

Ref<Status> deleteHistory(Project& project, const List<File>& files, const Flags& flags) {
  return forEach(project, files, [&](File& file) {
    project.requireOwn(file);
    respectLock(file, flags);
    project.db().run("DELETE FROM versions WHERE asset = ? AND id <> ?", file.id(), file.head().id);
  });
}

std::string preview(Project& project, Version& version, const std::string& proposedPath) {
  project.requireOwn(version);
  if (!proposedPath.empty()) {
    writePreview(version, absolutePath(proposedPath));
    return version.previewPath;
  }

  // A preview of the core's own choosing lasts as long as the session.
  std::string folder = fs::temp_directory_path() / "morvane-preview-XXXXXX";
  // mkdtemp replaces the six X in place, so `folder` holds the real name from here on. Only this
  // user can enter the folder.
  if (!mkdtemp(folder.data())) failSystem("create", folder);
  project.catalog().addScratchFolder(folder);
  try {
    writePreview(version, fs::path(folder) / version.name());
  } catch (...) {
    // rmdir removes only an empty folder; its result is ignored so that the first failure is the
    // one reported.
    rmdir(folder.c_str());
    throw;
  }
  return version.previewPath;
}

}  // namespace localcore
