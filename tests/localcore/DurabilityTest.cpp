#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <thread>

#include "Client.h"

namespace {

// No session may be open meanwhile: a database connection must not cross a fork.
pid_t inChild(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child != 0) return child;
  work();
  _exit(testing::Test::HasFailure());
}

// Every file below the folder, hidden ones too, with its bytes.
std::map<std::string, std::string> bytesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& path : tree(folder)) {
    if (fs::is_regular_file(folder / path)) files[path] = readFile(folder / path);
  }
  return files;
}

fs::path storeFolder() { return contentFolder().parent_path(); }

// Runs `change` where no file may grow past 1000 bytes: the content store and the database's log
// cannot take anything more, as on a full disk. The working files of the tests are smaller.
QStatus withoutRoom(const std::function<QStatus()>& change) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit small{1000, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  const QStatus status = change();
  setrlimit(RLIMIT_FSIZE, &usual);
  return status;
}

int statusOf(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// Kills a check-in at its `stop`th entry to or exit from a system call. False when it ended sooner.
bool killCheckInAt(int stop) {
  const pid_t child = inChild([] {
    Client ann;
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(0);
    raise(SIGSTOP);
    ann.checkIn();
    _exit(0);
  });
  for (; WIFSTOPPED(statusOf(child)); --stop) {
    if (stop == 0) return kill(child, SIGKILL) == 0 && statusOf(child) != 0;
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
  }
  return false;
}

// The content of every version stays, and what a killed writer added goes with the next change.
TEST(Durability, AKillAtAnyMomentLeavesTheOldHeadsOrTheNew) {
  int stop = 0, oldHeads = 0, newHeads = 0, leftBehind = 0;
  // "old" is one content file; each check-in that made it adds two.
  const auto contentFiles = [&] { return size_t(1 + 2 * newHeads); };
  for (bool killed = true; killed; stop += 4) {
    for (const char* path : {"ann/a", "ann/b"}) writeFile(path, "old");
    Client().checkIn();
    const std::string edit = std::to_string(stop);
    for (const char* path : {"ann/a", "ann/b"}) writeFile(path, path + edit);
    killed = killCheckInAt(stop);
    if (stop == 0 && !killed) GTEST_SKIP() << "processes cannot be traced here";
    const size_t found = tree(contentFolder()).size();

    Client ann;
    const bool isOld = ann.head("a") == "old";
    oldHeads += isOld;
    newHeads += !isOld;
    leftBehind += found > contentFiles();
    ASSERT_EQ(ann.head("a"), isOld ? "old" : "ann/a" + edit);
    ASSERT_EQ(ann.head("b"), isOld ? "old" : "ann/b" + edit);
    ASSERT_EQ(ann.file("b").IsReplicaModified(), isOld);
    ASSERT_THAT(tree("ann"), ElementsAre("a", "b"));
  }
  EXPECT_GT(oldHeads, 10);
  EXPECT_GT(leftBehind, 0) << "no kill came between the content and the commit";
  EXPECT_OK(Client().checkIn());
  EXPECT_EQ(tree(contentFolder()).size(), contentFiles());
}

TEST(Durability, AFailingWriteLeavesTheOldHead) {
  Client ann;
  writeFile("ann/f", "old");
  ann.checkIn();

  // The first is too large for the content store; the second fails at the commit.
  for (const size_t size : {100'000, 10}) {
    writeFile("ann/f", std::string(size, 'x'));
    writeFile("ann/new", std::string(size, 'y'));
    const QFile added = ann.file("new");
    const QStatus status = withoutRoom([&] { return ann.checkIn(); });

    EXPECT_CODE(status.GetStatusForObject(added), kDiskFailure);
    EXPECT_EQ(ann.head("f"), "old");
    EXPECT_EQ(added.GetVersionBadge(), VersionBadge::kNew);
    EXPECT_EQ(ann.file("new"), added);
  }
  EXPECT_OK(ann.checkIn());
  EXPECT_EQ(ann.head("new"), "yyyyyyyyyy");
}

// Where the store cannot commit, the working folder is put back as it was, byte for byte, and the
// same change succeeds once there is room.
TEST(Durability, AChangeThatCannotBeCommittedLeavesTheWorkingFolderAsItWas) {
  {
    Client ann;
    for (const char* path : {"kept", "gone", "edited", "behind", "dir/x", "dir/y"})
      writeFile(fs::path("ann") / path, "clean");
    ann.checkIn();
    writeFile("ann/kept", "two");
    ann.checkIn();
  }
  {
    Client bob("bob");
    bob.download();
    writeFile("bob/behind", "newer");
    bob.checkIn();
  }
  Client ann;
  const QAsset gone = ann.asset("gone");
  EXPECT_OK(ann.project.DeleteAssets(listOf<QAssetList>(gone), {}));
  writeFile("ann/edited", "mine");

  struct Case {
    const char* label;
    std::function<QStatus()> change;
  };
  const std::vector<Case> cases = {
      {"undelete", [&] { return ann.project.UnDeleteAssets(listOf<QAssetList>(gone), {}); }},
      {"roll forward",
       [&] { return ann.project.RollForward(ann.version("kept", 1), QString(), {}); }},
      {"delete", [&] { return ann.project.DeleteAssets(ann.assets("kept"), {}); }},
      {"delete a folder", [&] { return ann.project.DeleteAssets(ann.assets("dir"), {}); }},
      {"revert", [&] { return ann.project.Revert(listOf<QFileList>(ann.file("edited")), {}); }},
      {"download", [&] { return ann.download("behind"); }},
  };
  for (const Case& test : cases) {
    const auto before = bytesBelow("ann");
    EXPECT_CODE(withoutRoom(test.change), kDiskFailure) << test.label;
    EXPECT_EQ(bytesBelow("ann"), before) << test.label;
    EXPECT_OK(test.change()) << test.label;
  }

  QProject other;
  ann.server.CreateProject(text("Q"), QString(), other, {});
  EXPECT_CODE(withoutRoom([&] { return ann.session.MountProjectAt(other, text("fresh")); }),
              kDiskFailure);
  EXPECT_FALSE(fs::exists("fresh"));

  // What came back is a replica, as if it had never gone.
  EXPECT_EQ(readFile("ann/gone"), "clean");
  writeFile("ann/gone", "edited again");
  EXPECT_EQ(QCast<QFile>(gone).GetVersionState(), VersionState::kLocalNewer);
  EXPECT_OK(ann.checkIn("gone"));
  EXPECT_EQ(readFile("ann/edited"), "clean");
  EXPECT_EQ(readFile("ann/behind"), "newer");
}

// A working file that holds the newest version's bytes when its asset comes back out of the trash
// is taken as its replica.
TEST(Durability, AnUndeletedFileThatIsThereAlreadyIsItsReplica) {
  Client ann;
  writeFile("ann/f", "one");
  ann.checkIn();
  const QAsset file = ann.asset("f");
  EXPECT_OK(ann.project.DeleteAssets(listOf<QAssetList>(file), {}));
  writeFile("ann/f", "one");
  EXPECT_OK(ann.project.UnDeleteAssets(listOf<QAssetList>(file), {}));
  writeFile("ann/f", "two");
  EXPECT_EQ(QCast<QFile>(file).GetVersionState(), VersionState::kLocalNewer);
  EXPECT_OK(ann.checkIn("f"));
  EXPECT_EQ(ann.head("f"), "two");
}

TEST(Durability, DamagedContentIsReportedAndHeals) {
  Client ann;
  for (const char* content : {"one", "two"}) {
    writeFile("ann/f", content);
    ann.checkIn();
  }
  for (const std::string& name : tree(contentFolder())) writeFile(contentFolder() / name, "bad");

  QString path;
  EXPECT_CODE(ann.download("f", {Flag::kForceDownload}), kClientDownloadChecksumError);
  EXPECT_CODE(ann.project.RollForward(ann.version("f", 1), QString(), {}),
              kClientDownloadChecksumError);
  EXPECT_CODE(ann.project.PreviewVersion(ann.version("f", 1), text("ann/copy"), path, {}),
              kClientDownloadChecksumError);
  EXPECT_THAT(tree("ann"), ElementsAre("f"));
  EXPECT_EQ(readFile("ann/f"), "two");

  writeFile("ann/twin", "two");
  ann.checkIn();
  EXPECT_EQ(ann.head("f"), "two");
}

TEST(Durability, TheLastSoundCopyOfAVersionIsNotThrownAway) {
  for (const char* name : {"removed", "replaced"}) writeFile(fs::path("ann") / name, name);
  Client("ann").checkIn();
  Client("bob").download();
  const std::vector<std::string> firstVersions = tree(contentFolder());
  writeFile("bob/replaced", "two");
  Client("bob").checkIn();
  writeFile(contentFolder() / firstVersions[0], "bad");
  fs::remove(contentFolder() / firstVersions[1]);

  Client ann;
  EXPECT_OK(ann.download("replaced"));
  EXPECT_OK(ann.project.RemoveWorkingStore());
  for (const char* name : {"removed", "replaced"})
    EXPECT_EQ(ann.content(ann.version(name, 1)), name);
}

// Content that the database does not name may be the only copy of versions that another database
// knows, as after a wrong backup was put back. It stays.
TEST(Durability, ContentThatNoUnfinishedWriteLeftIsKept) {
  const auto replaceDatabase = [](const fs::path& from, const std::vector<std::string>& names) {
    for (const std::string& name : names)
      fs::copy_file(from / name, storeFolder() / name, fs::copy_options::overwrite_existing);
  };
  const auto checkInTo = [](const std::string& user, const std::string& content,
                            const std::string& name = "f") {
    Client client(user);
    writeFile(user + "/" + name, content);
    EXPECT_OK(client.checkIn(name));
  };
  struct Case {
    const char* label;
    std::function<void()> damage;
  };
  const std::vector<Case> cases = {
      {"another store's database and owner",
       [&] {
         const std::string data = getenv("XDG_DATA_HOME");
         setenv("XDG_DATA_HOME", (data + "/other").c_str(), true);
         checkInTo("bob", "elsewhere");
         setenv("XDG_DATA_HOME", data.c_str(), true);
         replaceDatabase(data + "/other/morvane", {"store.sqlite", "content.owner"});
       }},
      {"an older backup of its own database", [&] {
         fs::create_directory("backup");
         fs::copy_file(storeFolder() / "store.sqlite", "backup/store.sqlite");
         checkInTo("ann", "after the backup");
         replaceDatabase("backup", {"store.sqlite"});
       }}};
  for (const Case& test : cases) {
    fs::remove_all(storeFolder());
    fs::remove_all("ann");
    fs::remove_all("backup");
    checkInTo("ann", "one");
    checkInTo("ann", "two");
    writeFile(contentFolder() / "notes", "not content");
    test.damage();
    const auto before = bytesBelow(contentFolder());

    checkInTo("ann", "three", "g");
    checkInTo("ann", "four", "g");
    auto after = bytesBelow(contentFolder());
    std::erase_if(after, [&](const auto& file) { return !before.contains(file.first); });
    EXPECT_EQ(after, before) << test.label;
  }
}

TEST(Durability, AStoreOfAnotherFormatIsLeftAlone) {
  Client{};
  const fs::path database = contentFolder().parent_path() / "store.sqlite";
  EXPECT_EQ(fs::status(database.parent_path()).permissions(), fs::perms::owner_all);
  constexpr int kLastByteOfUserVersion = 63;
  std::fstream(database).seekp(kLastByteOfUserVersion).put(99);
  const std::string before = readFile(database);
  {
    const CoreConnection core(nullptr, nullptr);
    QServerList servers;
    EXPECT_CODE(core.session().ExploreServers(servers, {}), kDatabaseFailure);
  }
  EXPECT_TRUE(readFile(database) == before);
}

TEST(Concurrency, EightProcessesLoseNothing) {
  constexpr int kUsers = 8, kRounds = 5;
  std::vector<pid_t> children;
  for (int user = 0; user < kUsers; ++user) {
    children.push_back(inChild([name = "user" + std::to_string(user)] {
      Client client(name);
      for (int round = 0; round < kRounds; ++round) {
        writeFile(name + "/own/" + name, std::to_string(round));
        EXPECT_OK(client.checkIn("own"));
        // Without a lock: whoever comes second has to start again from the other's version.
        do {
          client.download("shared", {Flag::kClobberModified});
          std::ofstream(name + "/shared", std::ios::app) << name << round << '\n';
        } while (client.checkIn("shared").GetStatusCode() == StatusCode::kWouldClobberCurrent);
      }
    }));
  }
  for (const pid_t child : children) EXPECT_EQ(statusOf(child), 0);

  Client ann;
  EXPECT_EQ(std::ranges::count(ann.head("shared"), '\n'), kUsers * kRounds);
  for (int user = 0; user < kUsers; ++user) {
    EXPECT_EQ(ann.file("own/user" + std::to_string(user)).GetVersionNumber(Aspect::kServer),
              kRounds);
  }
}

TEST(Concurrency, ThreadsShareASession) {
  Client ann;
  std::vector<std::jthread> threads;
  for (const std::string name : {"a", "b", "c", "d"}) {
    threads.emplace_back([&ann, name] {
      for (int round = 1; round <= 10; ++round) {
        writeFile("ann/" + name, std::to_string(round));
        EXPECT_OK(ann.checkIn(name));
        EXPECT_EQ(ann.file(name).GetVersionNumber(Aspect::kServer), round);
      }
    });
  }
}

}  // namespace
