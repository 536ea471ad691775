/*
 * Makes files and folders, either new or as copies, in the store first and then in the working
 * folder when the project is mounted. Each way in clears the name with makeRoom, adds a tracked
 * entry, gives a file its first version and metadata, and leaves the working file to the end.
 * copyTree does this for a whole tree by calling itself. createFolder, createFile and duplicate
 * open their own change, while copyAssets gives each asset an attempt in a batch.
 */
#include "platform/localcore/operations/Creation.h"

#include <fcntl.h>

#include "platform/localcore/entities/WorkingCopy.h"
#include "platform/localcore/operations/Metadata.h"
#include "platform/localcore/operations/Trash.h"
#include "platform/localcore/values/Container.h"
#include "platform/localcore/values/FileSpec.h"

namespace localcore {

namespace {

template <class T>
Ref<T> addEntry(Folder& parent, const std::string& name) {
  const Ref<Entry> entry = parent.catalog().untrackedEntry(parent, name, std::is_same_v<T, Folder>);
  entry->track();
  return entry.as<T>();
}

Ref<Folder> addFolder(Folder& parent, const std::string& name) {
  const Ref<Folder> folder = addEntry<Folder>(parent, name);
  // A folder that is on disk already stays as it is; that is the case when createFolder takes one
  // in.
  if (const auto copy = WorkingCopy::ifMounted(*parent.project());
      copy && !folder->workingStatus()) {
    copy->makeFolder(folder->path());
  }
  return folder;
}

// Last of all, since it is the step that is hardest to undo.
void addWorkingFile(File& file) {
  const auto copy = WorkingCopy::ifMounted(*file.project());
  if (!copy) return;
  // What is already in place is not overwritten: refresh only notes whether it equals the version
  // just added.
  if (copy->statusOf(file)) return copy->refresh(file);
  copy->download(file, {});
}

Descriptor openContent(const std::string& path) {
  if (path.empty()) return Descriptor::open("/dev/null", O_RDONLY);
  // O_NONBLOCK keeps the open from waiting on a named pipe that has no writer; the check for a
  // regular file then turns the pipe away.
  Descriptor file(open(plainPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), path);
  if (!file && errno != ENOENT && errno != ENOTDIR) failSystem("open", path);
  if (!file || !S_ISREG(file.status().st_mode))
    fail(StatusCode::kFileNotFound, "There is no file " + inQuotes(path));
  return file;
}

Content contentToCopy(Asset& source) {
  // A version gives its own content and a tracked file that of its newest version, whatever the
  // working file holds. Only an untracked file is read from the working folder, which puts its
  // content into the store.
  if (auto* version = dynamic_cast<Version*>(&source)) return version->row().content;
  auto& file = static_cast<File&>(source);
  if (file.isTracked()) return file.head().content;
  return file.store().addContent(WorkingCopy(*file.project()).folder().openFile(file.path()));
}

Ref<Entry> copyTree(Folder& destination, const std::string& name, Asset& source) {
  Entry& original = source.entry();
  if (original.isFolder()) {
    const Ref<Folder> folder = addFolder(destination, name);
    copyMetadata(original, *folder);
    // A tracked folder is listed as the server has it, so untracked files lying in it are not
    // copied.
    const Flags side = original.isTracked() ? Flags{Flag::kServer} : Flags();
    for (const Ref<Entry>& entry : static_cast<Folder&>(original).entries(side)) {
      // Without flags a name that is taken fails the copy; the caller's permission to clobber
      // covers the top name alone.
      makeRoom(*folder, entry->name(), {});
      copyTree(*folder, entry->name(), *entry);
    }
    return folder;
  }

  const Ref<File> file = addEntry<File>(destination, name);
  file->addVersion(contentToCopy(source), "Copied from " + original.path());
  file->setMimeType(static_cast<File&>(original).mimeType());
  copyMetadata(original, *file);
  addWorkingFile(*file);
  return file;
}

}  // namespace

void makeRoom(Folder& folder, const std::string& name, const Flags& flags, Entry* keep) {
  folder.requireAsParent();
  const Ref<Entry> holder = folder.child(name);
  if (!holder) return;
  // Copying a/b to the root under the name a finds a as the holder. Deleting it would take the
  // source along, so this fails even with kClobberExistent.
  if (!flags.has(Flag::kClobberExistent) || (keep && keep->isWithin(*holder)))
    failNameTaken(*holder);
  // The name has to become free in the working folder and on the server, whichever side the
  // caller's flags name.
  Flags bothSides = flags;
  bothSides.add(Flag::kLocal);
  bothSides.add(Flag::kServer);
  deleteEntry(*holder, bothSides);
}

Ref<Folder> createFolder(Project& project, Folder& parent, const std::string& name,
                         const Flags& flags) {
  Ref<Folder> folder;
  project.catalog().change([&] {
    project.requireOwn(parent);
    // Needed here as well, since makeRoom, which makes the same check, is passed over for an
    // untracked folder.
    parent.requireAsParent();
    // A folder that is only in the working folder is taken in, without its content.
    const Ref<Folder> existing = parent.child(name).as<Folder>();
    if (!existing || existing->isTracked()) makeRoom(parent, name, flags);
    folder = addFolder(parent, name);
  });
  return folder;
}

Ref<File> createFile(Project& project, Folder& parent, const NewFile& wanted, const Flags& flags) {
  Ref<File> file;
  project.catalog().change([&] {
    project.requireOwn(parent);
    parent.requireAsParent();
    const Ref<File> existing = parent.child(wanted.name).as<File>();
    // Stored before makeRoom, which may delete the very file that `contentPath` names.
    const Content content = project.store().addContent(openContent(wanted.contentPath));
    // The content may well come from the very place that the working file is to have.
    const bool inPlace =
        existing && !existing->isTracked() && WorkingCopy(project).contentOf(*existing) == content;
    // An untracked file with the same content stays where it is, and addWorkingFile then finds it
    // there.
    if (!inPlace) makeRoom(parent, wanted.name, flags);

    file = addEntry<File>(parent, wanted.name);
    file->addVersion(content, wanted.comment);
    if (!wanted.mimeType.empty()) file->setMimeType(wanted.mimeType);
    saveXmp(*file, wanted.xmp);
    saveMetadata(project.catalog(), file->id(), wanted.metadata);
    addWorkingFile(*file);
  });
  return file;
}

Ref<Entry> copyInto(Folder& destination, const std::string& name, Asset& source,
                    const Flags& flags) {
  source.entry().requirePresent();
  // copyTree lists the source after making the new folder, so the copy would turn up among the
  // entries to be copied, without end.
  if (destination.isWithin(source.entry()))
    fail(StatusCode::kBadParameterPassed, "A folder cannot be copied into itself");
  makeRoom(destination, name, flags, &source.entry());
  return copyTree(destination, name, source);
}

Ref<Status> copyAssets(Project& project, const List<Asset>& assets, Folder& destination,
                       Container& copies, const Flags& flags) {
  // Checked outside the batch, so a foreign destination fails the call as a whole and not once for
  // each asset.
  project.requireOwn(destination);
  List<Entry> made;
  const Ref<Status> status = forEach(project, assets, [&](Asset& asset) {
    made.push_back(copyInto(destination, asset.name(), asset, flags));
  });
  // Holds the copies that were made, even when other assets failed.
  copies.assign(made);
  return status;
}

Ref<Entry> duplicate(Project& project, Asset& asset, const std::string& name, const Flags& flags) {
  Ref<Entry> copy;
  project.catalog().change([&] {
    project.requireOwn(asset);
    const Ref<Folder> folder = asset.entry().folder();
    if (!folder) fail(StatusCode::kForbidden, "A project's root cannot be duplicated");
    copy = copyInto(*folder, name, asset, flags);
  });
  return copy;
}

}  // namespace localcore
