// Projects as a whole, and their mounts.
#pragma once

#include "platform/localcore/operations/Batch.h"

namespace localcore {

Ref<Project> createProject(Server& server, const std::string& name, const std::string& info,
                           const Flags& flags);
// The copy has the newest version of each file as its first.
Ref<Project> copyProject(Server& server, Project& project, const std::string& name,
                         const Flags& flags);
void renameProject(Server& server, Project& project, const std::string& name, const Flags& flags);
// For good. Working folders stay as they are.
void deleteProject(Server& server, Project& project, const Flags& flags);
void shareProject(Server& server, Project& project, bool shared);

// Creates the folder if need be, and downloads nothing. A user's working folders never overlap.
void mountAt(Project& project, const std::string& path);
// Flag::kRemoveWorkingStore removes the clean working files; when an edited one stays, so does the
// mount.
Ref<Status> unmount(Project& project, const Flags& flags);

// Where a project of that name goes when it is mounted in `parent`.
std::string mountPathIn(const std::string& parent, const std::string& projectName);

}  // namespace localcore
