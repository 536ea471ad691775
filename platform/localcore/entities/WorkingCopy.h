#pragma once

#include "platform/localcore/entities/File.h"
#include "platform/localcore/entities/Project.h"
#include "platform/localcore/store/WorkingFolder.h"

namespace localcore {

// How a file's working copy stands to its newest version.
struct FileState {
  bool present = false;
  bool edited = false;     // it holds what no version it came from holds; so does an untracked file
  bool behind = true;      // there is a newer version than it came from, or it is missing
  bool misplaced = false;  // another user has moved the file
  int64_t number = 0;      // of the version it came from; 0 when unknown

  static FileState of(File& file);

  orvex::VersionState versionState() const;
};

// A project's working folder, with what the store remembers of the files in it: their replicas.
// It lives for one operation. Members that change anything are for the inside of a change, and
// what they do to the working folder is undone when that change is rolled back: a working file
// that is replaced or removed stays aside until the commit.
class WorkingCopy {
 public:
  // Fails when the project is not mounted.
  explicit WorkingCopy(Project& project);
  static std::optional<WorkingCopy> ifMounted(Project& project);

  const WorkingFolder& folder() const { return folder_; }

  // Where the entry is in the working folder, or would be.
  std::string pathOf(Entry& entry) const;
  std::optional<struct stat> statusOf(File& file) const;
  // Whether the path is, or holds, the working file of an asset that another user has moved or
  // deleted. Such a path is nothing new.
  bool isSpokenFor(const std::string& path) const;
  // Fails when the working folder has a folder where the project has this file, or the reverse.
  void requireSameKind(Entry& entry) const;

  // Nothing is destroyed on the word of a stamp: before that, the file is read.
  enum class Trust { kStamp, kContentOnly };
  FileState stateOf(File& file, Trust trust = Trust::kStamp) const;
  Content contentOf(File& file) const;

  // Makes the working file the file's new version.
  VersionRow upload(File& file, const std::string& comment) const;
  // Makes the newest version the working file. Edits are lost only with Flag::kClobberModified.
  void download(File& file, const Flags& flags) const;
  // Notes that the working file holds the newest version, if it does, to save reading it again.
  void refresh(File& file) const;

  // Removes the working file; an edited one only with Flag::kClobberModified.
  void remove(File& file, const Flags& flags) const;
  // Makes the folder and those on the way to it.
  void makeFolder(const std::string& path) const;
  // False unless it was an empty folder.
  bool removeFolder(const std::string& path) const;
  void forget(File& file) const;

  // Moves whatever is at `from`, which was the entry's path, to where the entry is now.
  void follow(Entry& entry, const std::string& from) const;
  // Catches up with another user's move of the file.
  void relocate(File& file) const;
  // Catches up with the moves and deletions that other users have made in a folder.
  void catchUp(Folder& folder) const;

 private:
  struct Replica;

  WorkingCopy(Project& project, const Mount& mount);

  Database& db() const { return project_.db(); }
  File& fileOf(const Replica& replica) const;
  std::optional<Replica> replicaOf(File& file) const;
  std::vector<Replica> replicasAtOrBelow(const std::string& path) const;
  std::optional<struct stat> fileAt(const std::string& path) const;
  bool holds(const Replica& replica, const struct stat& status) const;
  void healStoreFrom(File& file) const;
  void keepUntilCommit(const std::string& aside, const std::string& path) const;
  void record(File& file, const std::string& path, const VersionRow& version,
              const std::string& stamp) const;
  void forgetBelow(const std::string& folder) const;
  void vacate(File& file, Folder& folder) const;
  void removeLeftFolders(std::string path) const;

  Project& project_;
  Id mount_;
  WorkingFolder folder_;
};

[[noreturn]] void failWouldLoseEdits(File& file);

}  // namespace localcore
