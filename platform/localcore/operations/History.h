#pragma once

#include "platform/localcore/entities/Version.h"
#include "platform/localcore/operations/Batch.h"

namespace localcore {

// Makes a new newest version with this one's content, and puts it into the working folder.
void rollForward(Project& project, Version& version, const std::string& comment,
                 const Flags& flags);

// Neither ever takes a file's newest version.
Ref<Status> deleteVersions(Project& project, const List<Version>& versions, const Flags& flags);
Ref<Status> deleteHistory(Project& project, const List<File>& files, const Flags& flags);

// Writes a read-only copy, never over anything, and answers its path. Without a proposed path it
// goes into a new private folder among the temporary files.
std::string preview(Project& project, Version& version, const std::string& proposedPath);

}  // namespace localcore
