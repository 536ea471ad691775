#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

TEST(Durability, AKillAtAnyMomentLeavesTheOldHeadsOrTheNew) {
  int stop = 0, oldHeads = 0;
  for (bool killed = true; killed; stop += 4) {
    for (const char* path : {"ann/a", "ann/b"}) writeFile(path, "old");
    Client().checkIn();
    const std::string edit = std::to_string(stop);
    for (const char* path : {"ann/a", "ann/b"}) writeFile(path, path + edit);
    killed = killCheckInAt(stop);
    if (stop == 0 && !killed) GTEST_SKIP() << "processes cannot be traced here";

    Client ann;
    const bool isOld = ann.head("a") == "old";
    oldHeads += isOld;
    ASSERT_EQ(ann.head("a"), isOld ? "old" : "ann/a" + edit);
    ASSERT_EQ(ann.head("b"), isOld ? "old" : "ann/b" + edit);
    ASSERT_EQ(ann.file("b").IsReplicaModified(), isOld);
    ASSERT_THAT(tree("ann"), ElementsAre("a", "b"));
  }
  EXPECT_GT(oldHeads, 10);
}

TEST(Durability, AFailingWriteLeavesTheOldHead) {
  signal(SIGXFSZ, SIG_IGN);
  Client ann;
  writeFile("ann/f", "old");
  ann.checkIn();

  // The first is too large for the content store; the second fails at the commit.
  for (const size_t size : {100'000, 10}) {
    writeFile("ann/f", std::string(size, 'x'));
    writeFile("ann/new", std::string(size, 'y'));
    const QFile added = ann.file("new");
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{1000, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const QStatus status = ann.checkIn();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_CODE(status.GetStatusForObject(added), kDiskFailure);
    EXPECT_EQ(ann.head("f"), "old");
    EXPECT_EQ(added.GetVersionBadge(), VersionBadge::kNew);
    EXPECT_EQ(ann.file("new"), added);
  }
  EXPECT_OK(ann.checkIn());
  EXPECT_EQ(ann.head("new"), "yyyyyyyyyy");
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

TEST(Durability, WhatAKilledWriterLeftGoesWithTheNextStoresFirstChange) {
  {
    Client ann;
    for (const char* content : {"one", "two"}) {
      writeFile("ann/f", content);
      ann.checkIn();
    }
  }
  const std::vector<std::string> named = tree(contentFolder());
  ASSERT_EQ(named.size(), 2);
  // A file added before the commit that never came, and a copy cut short.
  writeFile(contentFolder() / std::string(64, 'a'), "orphan");
  writeFile(contentFolder() / "incoming", "half");
  // No writer leaves this.
  writeFile(contentFolder() / "notes", "kept");

  Client ann;
  writeFile("ann/f", "three");
  EXPECT_OK(ann.checkIn());
  EXPECT_EQ(tree(contentFolder()).size(), 4);
  EXPECT_EQ(readFile(contentFolder() / "notes"), "kept");
  for (const std::string& name : named) EXPECT_TRUE(fs::exists(contentFolder() / name)) << name;
  EXPECT_EQ(ann.content(ann.version("f", 1)), "one");
  EXPECT_EQ(ann.head("f"), "three");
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
