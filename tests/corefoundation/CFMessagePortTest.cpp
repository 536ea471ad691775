#include "platform/corefoundation/CFMessagePort.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <future>

#include "../harness/Eventually.h"
#include "platform/corefoundation/CFRunLoop.h"
#include "platform/corefoundation/ports/PortAddress.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using Port = CFRef<CFMessagePortRef>;
using ports::FileDescriptor;
using ports::PortAddress;
using testing::ElementsAre;
using testing::IsEmpty;

Port local(std::string_view name) {
  return Port(CFMessagePortCreateLocal(kCFAllocatorDefault, makeCFString(name).get()));
}

Port remote(std::string_view name) {
  return Port(CFMessagePortCreateRemote(kCFAllocatorDefault, makeCFString(name).get()));
}

CFMessagePortStatus send(const Port& port, std::string_view block, double timeout = 60) {
  return CFMessagePortSendRequest(
      port.get(), CFRef<CFDataRef>(new CFData(block.data(), block.size())).get(), timeout);
}

std::vector<std::string> poll(const Port& port) {
  std::vector<std::string> blocks;
  for (const auto& block : CFMessagePortPoll(port.get())) blocks.emplace_back(block.get()->bytes());
  return blocks;
}

FileDescriptor sendRaw(std::string_view name, std::string_view bytes) {
  FileDescriptor socket = PortAddress::of(name)->connect().socket;
  EXPECT_EQ(write(socket.get(), bytes.data(), bytes.size()), std::ssize(bytes));
  return socket;
}

fs::path portFolder() { return fs::path(getenv("XDG_RUNTIME_DIR")) / "ports"; }

TEST(CFMessagePort, DeliversWholeBlocksInOrderWithoutBeingPolled) {
  const std::string name = "../" + std::string(300, 'n');
  const std::string large(5'000'000, 'x');
  const Port receiver = local(name);
  for (std::string_view block : {"a\0b"sv, ""sv, std::string_view(large), "z"sv}) {
    ASSERT_EQ(send(remote(name), block), kCFMessagePortSuccess);
  }
  EXPECT_TRUE(poll(receiver) == (std::vector<std::string>{std::string("a\0b"sv), "", large, "z"}));
  EXPECT_THAT(poll(receiver), IsEmpty());
}

TEST(CFMessagePort, APollSeesWhatThisProcessHasJustSent) {
  const Port receiver = local("own");
  const Port sender = remote("own");
  for (int i = 0; i < 100; ++i) {
    EXPECT_THAT(poll(receiver), IsEmpty());
    ASSERT_EQ(send(sender, "x"), kCFMessagePortSuccess);
    ASSERT_THAT(poll(receiver), ElementsAre("x"));
  }
}

TEST(CFMessagePort, ANameHasOneOwnerAtATime) {
  const Port keepsConnectionsCached = local("other");
  EXPECT_FALSE(remote("name"));
  Port first = local("name");
  EXPECT_FALSE(local("name"));
  const Port sender = remote("name");

  first = {};
  EXPECT_FALSE(CFMessagePortIsValid(sender.get()));
  EXPECT_EQ(send(sender, "lost"), kCFMessagePortIsInvalid);

  const Port second = local("name");
  EXPECT_EQ(send(sender, "found"), kCFMessagePortSuccess);
  EXPECT_THAT(poll(second), ElementsAre("found"));
}

TEST(CFMessagePort, ExactlyOneClaimantInheritsFromADeadOwner) {
  for (int round = 0; round < 50; ++round) {
    ASSERT_TRUE(PortAddress::of("name")->claim());  // closed at once, leaving its file
    std::vector<std::future<Port>> claims;
    for (int i = 0; i < 4; ++i) claims.push_back(std::async(std::launch::async, local, "name"));
    std::vector<Port> ports;
    for (auto& claim : claims) ports.push_back(claim.get());
    ASSERT_EQ(std::ranges::count_if(ports, [](const Port& port) { return bool(port); }), 1);
  }
}

TEST(CFMessagePort, BadPeersHarmNobodyElse) {
  const Port receiver = local("name");
  const auto oversized = sendRaw("name", "\xFF\xFF\xFF\xFF...");
  const auto stalled = sendRaw("name", "\x0F\xFF\xFF\xFF...");
  sendRaw("name",
          "\0\0\0\x09"
          "cut"sv);
  const Port sender = remote("name");
  EXPECT_EQ(send(sender, "before"), kCFMessagePortSuccess);

  std::vector<FileDescriptor> idlers;
  for (int i = 0; i < 200; ++i) idlers.push_back(sendRaw("name", ""));
  EXPECT_EQ(send(sender, "after"), kCFMessagePortSuccess);

  std::string received;
  EXPECT_TRUE(eventually([&] {
    for (const std::string& block : poll(receiver)) received += block + ";";
    return received.ends_with("after;");
  }));
  EXPECT_EQ(received, "before;after;");
}

TEST(CFMessagePort, AStalledReceiverCostsOneTimeOut) {
  const FileDescriptor deaf = PortAddress::of("name")->claim();
  const Port sender = remote("name");
  EXPECT_EQ(send(sender, std::string(5'000'000, 'x'), 0.01), kCFMessagePortSendTimeout);
  EXPECT_EQ(send(sender, "would wait for a day", 86'400), kCFMessagePortSendTimeout);

  close(accept(deaf.get(), nullptr, nullptr));
  EXPECT_EQ(send(sender, "it has caught up"), kCFMessagePortSuccess);
}

TEST(CFMessagePort, AFullPortHoldsSendersBackUntilItIsPolled) {
  const Port receiver = local("name");
  const Port sender = remote("name");
  const std::string block(kCFMessagePortCapacity / 16, 'x');
  for (int i = 0; i < 16; ++i) ASSERT_EQ(send(sender, block), kCFMessagePortSuccess);
  EXPECT_EQ(send(sender, block, 0.2), kCFMessagePortSendTimeout);

  EXPECT_EQ(CFMessagePortPoll(receiver.get()).size(), 16u);
  EXPECT_TRUE(eventually([&] { return send(sender, "room") == kCFMessagePortSuccess; }));
  EXPECT_THAT(poll(receiver), ElementsAre("room"));
}

TEST(CFMessagePort, RefusesAFolderThatIsNotPrivate) {
  fs::create_directory(portFolder());
  fs::permissions(portFolder(), fs::perms::owner_all | fs::perms::others_exec);
  EXPECT_FALSE(local("name"));

  fs::permissions(portFolder(), fs::perms::owner_all);
  fs::rename(portFolder(), "elsewhere");
  fs::create_symlink(fs::absolute("elsewhere"), portFolder());
  EXPECT_FALSE(local("name"));
}

TEST(CFMessagePort, WorksInAFolderWithALongPath) {
  const fs::path folder = fs::absolute(std::string(200, 'f'));
  fs::create_directory(folder);
  setenv("XDG_RUNTIME_DIR", folder.c_str(), true);
  const Port receiver = local("name");
  EXPECT_EQ(send(remote("name"), "hello"), kCFMessagePortSuccess);
  EXPECT_THAT(poll(receiver), ElementsAre("hello"));
}

TEST(CFMessagePort, AnotherUserIsNotHeardEvenPastTheFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can become another user";
  const Port receiver = local("name");
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = "exposed"};
  fs::create_hard_link(*fs::directory_iterator(portFolder()), address.sun_path);
  for (const char* path : {".", "exposed"}) fs::permissions(path, fs::perms::all);

  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    const int stranger = setuid(kNobody) == 0 ? socket(AF_UNIX, SOCK_STREAM, 0) : -1;
    const bool connected =
        connect(stranger, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::send(stranger, "\0\0\0\1x", 5, MSG_NOSIGNAL);
    _exit(connected ? 0 : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  ASSERT_EQ(status, 0);
  EXPECT_THAT(poll(receiver), IsEmpty());
}

// The port file that a claim of "name" leaves, and a folder "open" beside it that another user may
// write in.
fs::path plantingGround() {
  fs::path planted;
  {
    const Port claimed = local("name");
    planted = *fs::directory_iterator(portFolder());
  }
  fs::create_directory("open");
  for (const char* path : {".", "open"}) fs::permissions(path, fs::perms::all);
  return planted;
}

// In a child process: becomes another user and listens at `path`, or exits with 2. The child ends
// itself within a minute, should the test never come to it.
int listenAsNobody(const char* path, int backlog) {
  constexpr uid_t kNobody = 65534;
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
  const int listener = setuid(kNobody) == 0 ? socket(AF_UNIX, SOCK_STREAM, 0) : -1;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, backlog) != 0)
    _exit(2);
  alarm(60);
  return listener;
}

// A socket of another user's, planted under a port's name, is not taken for its owner.
TEST(CFMessagePort, AnotherUsersSocketIsNotSpokenTo) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can become another user";
  const fs::path planted = plantingGround();

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    const int listener = listenAsNobody("open/socket", 8);
    (void)!write(ready[1], "", 1);
    const int connection = accept(listener, nullptr, nullptr);
    char byte;
    _exit(read(connection, &byte, 1) == 0 ? 0 : 1);  // it hung up without a word
  }
  close(ready[1]);
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  fs::create_hard_link("open/socket", planted);

  const Port sender = remote("name");
  EXPECT_FALSE(sender);
  if (sender) send(sender, "for the owner's eyes only");
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
}

// Such a socket holds no name either, whether it queues calls or is too full to take any.
TEST(CFMessagePort, AnotherUsersSocketGivesWayToTheOwnUser) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can become another user";
  const fs::path planted = plantingGround();

  for (const int backlog : {8, 0}) {
    SCOPED_TRACE(backlog);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      listenAsNobody("open/quiet", backlog);
      (void)!write(ready[1], "", 1);
      pause();  // never accepts
    }
    close(ready[1]);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    fs::create_hard_link("open/quiet", planted);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = "open/quiet"};
    const FileDescriptor filler(socket(AF_UNIX, SOCK_STREAM, 0));
    ASSERT_EQ(connect(filler.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    const Port before = remote("name");
    EXPECT_FALSE(before && CFMessagePortIsValid(before.get()));
    const Port mine = local("name");
    EXPECT_TRUE(mine);
    if (mine) {
      EXPECT_EQ(send(remote("name"), "mine"), kCFMessagePortSuccess);
      EXPECT_THAT(poll(mine), ElementsAre("mine"));
    }

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    fs::remove("open/quiet");
  }
}

TEST(CFRunLoop, AnArrivalEndsAWaitOfEitherMode) {
  const Port receiver = local("name");
  for (CFRunLoopMode mode : {kCFRunLoopAttendingMode, kCFRunLoopStandbyMode}) {
    const uint64_t seen = CFRunLoopGetActivity(mode);
    const auto sending = std::async(std::launch::async, [] { send(remote("name"), "hello"); });
    while (CFRunLoopGetActivity(mode) == seen) CFRunLoopWait(mode, seen, 86'400);
    EXPECT_THAT(poll(receiver), ElementsAre("hello"));
  }
}

}  // namespace
