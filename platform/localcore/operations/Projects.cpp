/*
 * Creates, copies, renames, shares and deletes projects, and records where they are mounted.
 * Changes to an existing project go through changeProject, which needs the server online and
 * checks inside the change that the project still exists. Mounts are rows of their own: mounting
 * adds one after checking the path against the other working folders and the store, then makes the
 * folder if it is missing. Unmounting removes the row, after the working files if a flag asks for
 * that.
 */
#include "platform/localcore/operations/Projects.h"

#include <unistd.h>

#include "platform/localcore/entities/Server.h"
#include "platform/localcore/operations/Creation.h"
#include "platform/localcore/operations/Locks.h"
#include "platform/localcore/operations/Lookup.h"
#include "platform/localcore/operations/Metadata.h"
#include "platform/localcore/operations/Transfers.h"
#include "platform/localcore/store/WorkingFolder.h"
#include "platform/localcore/values/FileSpec.h"

namespace localcore {

namespace {

void requireFreeName(Server& server, const std::string& name) {
  checkName(name);
  if (server.projectNamed(name))
    fail(StatusCode::kCollectionAlreadyExists, "There is a project " + inQuotes(name) + " already");
}

void changeProject(Server& server, Project& project, const std::function<void()>& change) {
  server.requireOnline();
  server.catalog().change([&] {
    project.requireExists();
    change();
  });
}

// Tests both directions, as either folder could hold the other. Path /w/a against /w fails with
// kCantMountChild, /w against /w/a with kCantMountParent, and equal paths fail in the first test.
void requireApart(const std::string& path, const std::string& other, const std::string& what) {
  const std::string overlap = inQuotes(path) + " overlaps " + what + " " + inQuotes(other);
  if (isAtOrBelow(path, other)) fail(StatusCode::kCantMountChild, overlap);
  if (isAtOrBelow(other, path)) fail(StatusCode::kCantMountParent, overlap);
}

}  // namespace

Ref<Project> createProject(Server& server, const std::string& name, const std::string& info,
                           const Flags& flags) {
  server.requireOnline();
  Id id = 0;
  server.catalog().change([&] {
    requireFreeName(server, name);
    id = server.store().newId();
    // Both ids are drawn before either insert because the rows name each other: the project its
    // root, and the root its project. The root is a folder with an empty name.
    const Id root = server.store().newId();
    server.db().run("INSERT INTO projects (id, name, info, shared, root) VALUES (?, ?, ?, ?, ?)",
                    id, name, info, flags.has(Flag::kShared), root);
    server.db().run(
        "INSERT INTO assets (id, project, name, is_folder, mime_type, created) VALUES (?, ?, '', "
        "1, '', ?)",
        root, id, *server.store().now().milliseconds);
  });
  return server.catalog().byId<Project>(id);
}

Ref<Project> copyProject(Server& server, Project& project, const std::string& name,
                         const Flags& flags) {
  server.requireOnline();
  Ref<Project> copy;
  // One write spans the new project and all of its content, around the changes that createProject
  // and the others make themselves.
  server.store().write([&] {
    copy = createProject(server, name, project.row().info, flags);
    // The project and its root have metadata of their own, which the loop below does not reach: it
    // copies only what lies under the root, since createProject has already made the new one.
    saveMetadata(server.catalog(), copy->id(), *loadMetadata(server.catalog(), project.id()));
    copyMetadata(*project.root(), *copy->root());
    for (const Ref<Entry>& entry : project.root()->entries({Flag::kServer}))
      copyInto(*copy->root(), entry->name(), *entry, {});
  });
  return copy;
}

void renameProject(Server& server, Project& project, const std::string& name, const Flags&) {
  changeProject(server, project, [&] {
    // A project's own name counts as taken, so keeping it must skip the check.
    if (name != project.name()) requireFreeName(server, name);
    server.db().run("UPDATE projects SET name = ? WHERE id = ?", name, project.id());
  });
}

void deleteProject(Server& server, Project& project, const Flags& flags) {
  changeProject(server, project, [&] {
    // Checked from the root down before the row is deleted, so a lock that is respected stops the
    // deletion.
    respectLocks(*project.root(), flags);
    server.db().run("DELETE FROM projects WHERE id = ?", project.id());
  });
}

void shareProject(Server& server, Project& project, bool shared) {
  changeProject(server, project, [&] {
    server.db().run("UPDATE projects SET shared = ? WHERE id = ?", shared, project.id());
  });
}

void mountAt(Project& project, const std::string& wanted) {
  // Links are resolved first, so that the comparisons below see the real folder and not another
  // name for it.
  const std::string path = realPath(wanted);
  Store& store = project.store();
  store.write([&] {
    project.requireExists();
    if (const auto mount = project.mount()) {
      // Mounting again at the same path adds no row and sends no notice, but still goes on to
      // recreate a missing folder.
      if (mount->path != path)
        fail(StatusCode::kMountPointsDiffer, "The project is mounted at " + inQuotes(mount->path));
    } else {
      for (const Mount& other : Mount::all(store))
        requireApart(path, other.path, "the working folder");
      requireApart(path, store.folder(), "the store");
      store.db().run("INSERT INTO mounts VALUES (?, ?, ?, ?)", store.newId(), project.id(),
                     store.user(), path);
      project.catalog().notifyOnCommit(NotifyType::kMounted);
    }
    const WorkingFolder folder(path);
    // A folder that was there before is left alone and gets no rollback step.
    if (folder.status("")) return;
    folder.makeFolder("");
    // Registered only once the folder has been made, so a rollback removes just what this call
    // created. rmdir removes a directory only when it is empty. The path is captured by value
    // because the step runs later.
    store.onRollback([path] { rmdir(path.c_str()); });
  });
}

Ref<Status> unmount(Project& project, const Flags& flags) {
  Ref<Status> status = make<Status>();
  const auto change = [&] {
    const auto mount = project.mount();
    if (!mount)
      fail(StatusCode::kNoMountPoint,
           "The project " + inQuotes(project.name()) + " is not mounted");
    if (flags.has(Flag::kRemoveWorkingStore)) status = removeWorkingStore(project);
    // A failed removal returns instead of throwing: the write ends normally, the mount row stays,
    // and the caller learns the reason from the status.
    if (status->isError()) return;
    project.db().run("DELETE FROM mounts WHERE id = ?", mount->id);
    project.catalog().notifyOnCommit(NotifyType::kMounted);
  };
  project.store().write(change);
  return status;
}

std::string mountPathIn(const std::string& parent, const std::string& projectName) {
  // The name is checked before it becomes part of a path. Parent /w and name p give /w/p.
  checkName(projectName);
  return absolutePath(absolutePath(parent) + "/" + projectName);
}

}  // namespace localcore
