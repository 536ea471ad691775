// Alternates, which are groups of files with one preferred, and collections.
#pragma once

#include "platform/localcore/entities/Version.h"
#include "platform/localcore/operations/Batch.h"

namespace localcore {

// Joins the files and the groups they are in. The first file's preference holds.
void makeAlternates(Project& project, const List<File>& files);
// A new file beside the version's, in its group.
Ref<File> makeAlternateFromVersion(Project& project, Version& version, const std::string& name);
Ref<Status> removeAlternates(Project& project, const List<File>& files);
void setPreferredAlternate(Project& project, File& file);
// Fails for a file without alternates.
Ref<File> preferredAlternate(File& file);

// `parent` is a collection, or the project's place for them. Members are files, folders and
// aliases.
Ref<Node> createCollection(Project& project, Node& parent, const std::string& name,
                           const List<Node>& members);
Ref<Status> addMembers(Project& project, Node& collection, const List<Node>& members,
                       List<Node>* aliases = nullptr);
// Removing a collection from its parent deletes it.
Ref<Status> removeMembers(Project& project, Node& collection, const List<Node>& members);

}  // namespace localcore
