/*
 * Checks how files travel between working folders and the store: check-in, download, check-out,
 * locks, previews and conflicts between two users. Tests edit the working folder directly through
 * the file system and then ask a Client for the state or for an operation. Each user has a folder
 * of their own, and changes pass from one to the other through the store. A Client made as a
 * temporary ends with its statement, which lets the users take turns.
 */
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Client.h"

namespace {

// Moves the clock of the stores that open from now on.
struct ClockShift {
  // The variable holds milliseconds as text, so one second becomes 1000. It must be set before the
  // Client whose clock it should move.
  explicit ClockShift(std::chrono::milliseconds shift) {
    setenv("MORVANE_CLOCK_SHIFT", std::to_string(shift.count()).c_str(), true);
  }
  ~ClockShift() { unsetenv("MORVANE_CLOCK_SHIFT"); }
};

std::pair<int32_t, int32_t> stateOf(const QFile& file) {
  return {file.GetVersionState(), file.GetSyncAction()};
}

// Turns both values into plain numbers, so that one comparison with stateOf covers the pair.
std::pair<int32_t, int32_t> state(VersionState version, SyncAction action) {
  return {version, action};
}

TEST(Transfer, AFileKeepsItsObjectFromNewToCheckedIn) {
  Client ann;
  writeFile("ann/docs/a.txt", "one");
  const QFile file = ann.file("docs/a.txt");
  EXPECT_EQ(file.GetVersionBadge(), VersionBadge::kNew);
  EXPECT_FALSE(ann.asset("docs").GetExists(Aspect::kServer));

  EXPECT_OK(ann.checkIn("docs/a.txt"));
  EXPECT_EQ(ann.file("docs/a.txt"), file);
  EXPECT_EQ(stateOf(file), state(VersionState::kMatch, SyncAction::kNone));
  EXPECT_OK(ann.checkOut("docs"));
  EXPECT_EQ(stateOf(file), state(VersionState::kMatch, SyncAction::kCancelCheckOut));
  writeFile("ann/docs/a.txt", "two");
  EXPECT_EQ(stateOf(file), state(VersionState::kLocalNewer, SyncAction::kCheckIn));

  EXPECT_OK(ann.checkIn());
  // Has nothing to send, so the version number stays at 2.
  EXPECT_OK(ann.checkIn());
  EXPECT_EQ(file.GetVersionNumber(Aspect::kServer), 2);
  EXPECT_EQ(file.GetLockState(), LockState::kNoLock);
  fs::remove_all("ann/docs");
  // A missing working file counts as an older one, to be downloaded; the check-in below cannot
  // send it.
  EXPECT_EQ(stateOf(file), state(VersionState::kServerNewer, SyncAction::kDownload));
  EXPECT_CODE(ann.checkIn("docs/a.txt"), kNoSuchReplica);
  EXPECT_OK(ann.download());
  EXPECT_EQ(readFile("ann/docs/a.txt"), "two");
  EXPECT_THAT(tree("ann"), ElementsAre("docs", "docs/a.txt"));
}

TEST(Transfer, AnEditInTheSameTickIsSeen) {
  Client ann;
  for (char round = 'a'; round <= 'z'; ++round) {
    writeFile("ann/f", {round, '1'});
    EXPECT_OK(ann.checkIn());
    // Kept to be put back after the edit. As a1 and a2 are equally long too, neither size nor
    // modification time gives the edit away.
    const auto modified = fs::last_write_time("ann/f");
    writeFile("ann/f", {round, '2'});
    fs::last_write_time("ann/f", modified);
    ASSERT_TRUE(ann.file("f").IsReplicaModified());

    EXPECT_OK(ann.download("f", {Flag::kClobberModified}));
    writeFile("ann/f", {round, '3'});
    ASSERT_TRUE(ann.file("f").IsReplicaModified());
  }
}

TEST(Transfer, TheStateOfAnUnchangedFileCostsNoReading) {
  Client ann;
  for (const char* name : {"ann/sent", "ann/fetched", "ann/old name"}) writeFile(name, name);
  ann.checkIn();
  // Makes the download write this file, so the three names cover one that was sent, one fetched
  // and one renamed.
  fs::remove("ann/fetched");
  ann.download();
  ann.rename("old name", "renamed");

  const int watcher = inotify_init1(IN_NONBLOCK);
  for (const char* name : {"sent", "fetched", "renamed"}) {
    ASSERT_GT(inotify_add_watch(watcher, ("ann/" + std::string(name)).c_str(), IN_OPEN), 0);
    EXPECT_EQ(ann.file(name).GetVersionState(), VersionState::kMatch);
  }
  char events[256];
  // With IN_NONBLOCK a read returns -1 when no event is waiting, so none of the three files was
  // opened.
  EXPECT_EQ(read(watcher, events, sizeof events), -1);
  close(watcher);
}

TEST(Transfer, NoOperationLosesAnEditWithoutAFlag) {
  Client ann;
  writeFile("ann/d/f", "one");
  writeFile("ann/d/clean", "clean");
  ann.checkIn();
  writeFile("ann/d/f", "two");
  ann.checkIn();
  writeFile("ann/d/f", "mine");
  writeFile("ann/d/new", "new");

  const QProject& project = ann.project;
  // The working copy now holds an edit on top of version 2. Forcing a download does not include
  // leave to overwrite it.
  EXPECT_CODE(ann.download("d/f", {Flag::kForceDownload}), kWouldClobberModified);
  EXPECT_CODE(project.RollForward(ann.version("d/f", 1), QString(), {}), kWouldClobberModified);
  EXPECT_CODE(project.DeleteAssets(ann.assets("d"), {}), kWouldClobberModified);
  EXPECT_CODE(project.DeleteAssets(ann.assets("d/new"), {}), kWouldClobberModified);
  // kClobberExistent covers a file that is in the way, but not an edit of a file that was checked
  // in.
  EXPECT_CODE(ann.rename("d/clean", "f", {Flag::kClobberExistent}), kWouldClobberModified);
  EXPECT_CODE(ann.rename("d/clean", "new"), kNonCollectionAlreadyExists);
  EXPECT_OK(ann.checkOut("d"));
  EXPECT_OK(project.CancelCheckOut(ann.assets("d"), {}));
  EXPECT_EQ(ann.file("d/f").GetVersionNumber(Aspect::kServer), 2);
  EXPECT_EQ(readFile("ann/d/clean"), "clean");

  // Multi-status because the request is done in part: clean is removed, while the edited f and the
  // file new, which was not checked in, stay.
  EXPECT_CODE(ann.session.UnmountProject(project, {Flag::kRemoveWorkingStore}), kMultiStatus);
  EXPECT_THAT(tree("ann"), ElementsAre("d", "d/f", "d/new"));
  EXPECT_EQ(readFile("ann/d/f"), "mine");
  EXPECT_OK(project.Revert(listOf<QFileList>(ann.file("d/f")), {}));
  EXPECT_EQ(readFile("ann/d/f"), "two");
}

TEST(Transfer, WhatHasChangedItsKindIsNotPassedOverInSilence) {
  Client ann;
  for (const char* path : {"ann/file", "ann/folder/f"}) writeFile(path, "one");
  ann.checkIn();
  for (const char* path : {"ann/file", "ann/folder"}) fs::remove_all(path);
  for (const char* path : {"ann/file/f", "ann/folder"}) writeFile(path, "work");

  const QStatus status = ann.checkIn();
  EXPECT_CODE(status.GetStatusForObject(ann.asset("file")), kNonCollectionAlreadyExists);
  EXPECT_CODE(status.GetStatusForObject(ann.asset("folder")), kCollectionAlreadyExists);

  // Deleting the old assets frees their names and leaves the new work in place, so the next
  // check-in can take it up.
  EXPECT_OK(
      ann.project.DeleteAssets(listOf<QAssetList>(ann.asset("file"), ann.asset("folder")), {}));
  EXPECT_OK(ann.checkIn());
  EXPECT_EQ(ann.head("file/f"), "work");
  EXPECT_EQ(ann.head("folder"), "work");
}

TEST(Transfer, ADownloadKeepsTheFilesMode) {
  Client ann;
  writeFile("ann/run", "one");
  ann.checkIn();
  fs::permissions("ann/run", fs::perms::owner_all);
  EXPECT_OK(ann.download("run", {Flag::kForceDownload}));
  EXPECT_EQ(fs::status("ann/run").permissions(), fs::perms::owner_all);
}

TEST(Transfer, SizesHaveSixtyFourBits) {
  Client ann;
  writeFile("ann/big", "");
  // More than 32 bits can hold: cut to 32 bits, the size would read 705,032,704.
  fs::resize_file("ann/big", 5'000'000'000);
  EXPECT_EQ(ann.file("big").GetSize64(Aspect::kLocal), 5'000'000'000);
}

TEST(Transfer, AFileIsOpenedWithoutAShell) {
  Client ann;
  // A shell would take this name for a command to run.
  writeFile("ann/$(a b)", "");
  writeFile("bin/xdg-open", "#!/bin/sh\nprintf %s \"$1\" > opened\n");
  fs::permissions("bin/xdg-open", fs::perms::owner_all);
  // Reading a pipe waits for a writer, so the check below waits for the script without polling.
  ASSERT_EQ(mkfifo("opened", S_IRWXU), 0);
  setenv("PATH", fs::absolute("bin").c_str(), true);
  ASSERT_EQ(ann.file("$(a b)").OpenInExternalApp(), 0);
  EXPECT_EQ(readFile("opened"), fs::canonical("ann/$(a b)"));
}

// A preview in a place of the core's choosing belongs to the session, one at a chosen path to
// the caller.
TEST(Transfer, APreviewEndsWithItsSession) {
  const auto previews = [] {
    std::vector<std::string> names;
    for (const fs::path& entry : fs::directory_iterator(fs::temp_directory_path())) {
      if (entry.filename().native().starts_with("morvane-preview-")) names.push_back(entry);
    }
    return names;
  };
  {
    Client ann;
    writeFile("ann/a.txt", "one");
    EXPECT_OK(ann.checkIn());
    EXPECT_EQ(ann.head("a.txt"), "one");
    EXPECT_EQ(ann.head("a.txt"), "one");
    QString chosen;
    EXPECT_OK(ann.project.PreviewVersion(ann.version("a.txt", 1), text("chosen"), chosen, {}));
    // The two calls of head account for one each; the preview at the chosen path lies elsewhere
    // and is not counted.
    EXPECT_EQ(previews().size(), 2);
  }
  EXPECT_THAT(previews(), IsEmpty());
  EXPECT_EQ(readFile("chosen"), "one");
}

TEST(TwoUsers, MeetLocksAndConflicts) {
  writeFile("ann/f", "one");
  writeFile("ann/g", "one");
  Client("ann").checkIn();
  // The lock outlives the client that took it, which ends with this statement.
  EXPECT_OK(Client("bob").checkOut("f"));
  writeFile("ann/f", "ann's");
  writeFile("ann/g", "two");
  {
    Client ann;
    EXPECT_EQ(ann.file("f").GetSyncAction(), SyncAction::kRemoteLock);
    EXPECT_CODE(ann.checkOut("f"), kLockedByOther);
    EXPECT_CODE(ann.rename("f", "h"), kLockedByOther);
    // One refused file does not hold up the other: g goes in although f is locked.
    const QStatus mixed = ann.checkIn();
    EXPECT_EQ(mixed.GetSeverity(), Severity::kMultiStatus);
    EXPECT_CODE(mixed.GetStatusForObject(ann.file("f")), kLockedByOther);
    EXPECT_OK(mixed.GetStatusForObject(ann.file("g")));
    EXPECT_EQ(ann.head("g"), "two");
  }
  writeFile("bob/f", "bob's");
  EXPECT_OK(Client("bob").checkIn());

  Client ann;
  // Both changed f since version 1: bob's text is now version 2, and ann's is still in her folder.
  EXPECT_EQ(stateOf(ann.file("f")), state(VersionState::kConflict, SyncAction::kConflict));
  EXPECT_CODE(ann.checkIn("f"), kWouldClobberCurrent);
  EXPECT_CODE(ann.checkOut("f"), kWouldClobberModified);
  EXPECT_EQ(ann.file("f").GetLockState(), LockState::kNoLock) << "a failed check-out takes no lock";
  EXPECT_OK(ann.checkIn("f", {Flag::kClobberExistent}));
  EXPECT_EQ(ann.content(ann.version("f", 2)), "bob's");
  EXPECT_EQ(ann.head("f"), "ann's");
}

TEST(TwoUsers, MountingOverExistingFilesComparesThem) {
  for (const char* path : {"ann/same", "ann/other", "bob/same"}) writeFile(path, "one");
  writeFile("bob/other", "two");
  Client("ann").checkIn();

  Client bob("bob");
  // bob has not downloaded anything, so the match has to come from comparing his file with the
  // stored one.
  EXPECT_EQ(bob.file("same").GetVersionState(), VersionState::kMatch);
  EXPECT_CODE(bob.download("other"), kWouldClobberModified);
  EXPECT_OK(bob.download("other", {Flag::kClobberExistent}));
  EXPECT_EQ(readFile("bob/other"), "one");
}

TEST(TwoUsers, MovesAndDeletionsReachTheOtherWorkingFolder) {
  for (const char* path : {"ann/d/clean", "ann/d/edited", "ann/gone/f", "ann/wanted"})
    writeFile(path, "one");
  Client("ann").checkIn();
  Client("bob").download();
  writeFile("bob/d/edited", "bob's");
  writeFile("bob/wanted", "bob's");
  {
    Client ann;
    EXPECT_OK(ann.rename("d", "e"));
    EXPECT_OK(
        ann.project.DeleteAssets(listOf<QAssetList>(ann.asset("gone"), ann.asset("wanted")), {}));
  }

  Client bob("bob");
  EXPECT_EQ(bob.file("e/clean").GetVersionState(), VersionState::kServerNewer);
  // bob's edit of d/edited follows the asset to e, and his edit brings wanted back although ann
  // deleted it. gone/f had no edit and stays deleted.
  EXPECT_OK(bob.checkIn());
  QAssetList all;
  bob.project.ExploreChildren(bob.folder(""), all, {Flag::kAllLevels});
  EXPECT_THAT(namesOf(all), ElementsAre("e", "clean", "edited", "wanted"));
  EXPECT_EQ(bob.head("e/edited"), "bob's");
  EXPECT_OK(bob.download());
  EXPECT_THAT(tree("bob"), ElementsAre("e", "e/clean", "e/edited", "wanted"));
}

TEST(TwoUsers, FilesThatHaveTradedNamesFollow) {
  for (const char* name : {"a", "b"}) writeFile(fs::path("ann") / name, name);
  Client("ann").checkIn();
  Client("bob").download();
  writeFile("bob/a", "bob's");
  {
    Client ann;
    // Three renames swap the two names by way of c, so bob's edit of a must end up in b.
    for (const auto& [from, to] : {std::pair{"a", "c"}, {"b", "a"}, {"c", "b"}})
      EXPECT_OK(ann.rename(from, to));
  }
  EXPECT_OK(Client("bob").download());
  EXPECT_EQ(readFile("bob/a"), "b");
  EXPECT_EQ(readFile("bob/b"), "bob's");
}

TEST(TwoUsers, AMoveLeavesTheWorkingFilesOfOtherAssetsAlone) {
  for (const char* path : {"ann/d/f", "ann/e/f", "ann/g"}) writeFile(path, "one");
  Client("ann").checkIn();
  Client("bob").download();
  // With no working copy of e, renaming it to d has nothing to move, and the d on bob's disk still
  // belongs to the asset that ann renames to moved.
  fs::remove_all("bob/e");
  writeFile("bob/d/f", "bob's");
  {
    Client ann;
    ann.rename("d", "moved");
    ann.rename("g", "h");
    writeFile("ann/g", "another");
    ann.checkIn();
  }

  Client bob("bob");
  EXPECT_OK(bob.rename("e", "d"));
  // This asset g is ann's new file; the g in bob's folder belongs to the asset now called h, so it
  // keeps its name.
  EXPECT_OK(bob.rename("g", "i"));
  EXPECT_THAT(tree("bob"), ElementsAre("d", "d/f", "g"));
  EXPECT_OK(bob.checkIn());
  EXPECT_EQ(bob.head("moved/f"), "bob's");
  EXPECT_EQ(bob.head("d/f"), "one");
}

TEST(TwoUsers, ALockEndsWithItsDuration) {
  for (const char* path : {"ann/brief", "ann/long"}) writeFile(path, "one");
  {
    Client ann;
    ann.checkIn();
    int32_t hasDuration = 0;
    EXPECT_OK(ann.project.Lock(ann.assets("long"), 3600, hasDuration, {}));
    EXPECT_OK(ann.project.Lock(ann.assets("brief"), 1, hasDuration, {}));
  }
  // Just enough for the lock of one second on brief to run out, while long has most of its hour
  // left.
  const ClockShift aSecondLater(std::chrono::seconds(1));
  Client bob("bob");
  EXPECT_EQ(bob.file("brief").GetLockState(), LockState::kNoLock);
  EXPECT_OK(bob.checkOut("brief"));
  EXPECT_CODE(bob.checkOut("long"), kLockedByOther);
}

}  // namespace
