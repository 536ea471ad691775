// Between the working folder and the store. A folder stands for everything in it.
#pragma once

#include "platform/localcore/operations/Batch.h"

namespace localcore {

struct CheckIn {
  const std::string& comment;
  const AttributeList& metadata;  // of the new versions
  const Flags& flags;
  bool keepsLocks = false;
};

// Makes a version of each file that is new or edited. `uploaded` receives how many.
Ref<Status> checkIn(Project& project, const List<Asset>& assets, const CheckIn& request,
                    int32_t* uploaded = nullptr);

Ref<Status> download(Project& project, const List<Asset>& assets, const Flags& flags);
// Downloads and locks. A file that is edited but not behind keeps its edits.
Ref<Status> checkOut(Project& project, const List<Asset>& assets, int32_t seconds,
                     const Flags& flags);
// Throws away edits, and unlocks.
Ref<Status> revert(Project& project, const List<File>& files, const Flags& flags);

// Removes tracked working files and the folders that this empties. Edited files stay, as failures.
Ref<Status> removeReplicas(Project& project, const List<Asset>& assets, const Flags& flags);
Ref<Status> removeWorkingStore(Project& project);

// Checks that the assets exist, and renews what is remembered of their working files.
Ref<Status> refresh(Project& project, const List<Asset>& assets, const Flags& flags);

// The files of the assets, each once.
List<File> expand(Project& project, const List<Asset>& assets, const Flags& flags);
// The files that an operation of that kind would touch.
List<File> preflight(Project& project, orvex::PreflightKind kind, const List<Asset>& assets);

orvex::SyncAction syncActionOf(File& file);
orvex::VersionBadge badgeOf(File& file);

}  // namespace localcore
