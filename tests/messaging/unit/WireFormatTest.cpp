#include <sys/wait.h>

#include <future>
#include <regex>

#include "Fixture.h"
#include "messaging/wire/Authentication.h"

namespace KtObjects {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using DigestStatus = Message::DigestStatus;

Message addressed() {
  Message message = makeMessage("a", "");
  message.sender = "b";
  return message;
}

Message read(std::string_view wireText) {
  Message message;
  EXPECT_EQ(message.read(wireText), "");
  return message;
}

Message writtenAndRead(const Message& message) {
  KoString wireText;
  EXPECT_TRUE(message.appendText(wireText));
  return read(wireText);
}

TEST(WireFormat, WritesItsLinesInOrder) {
  Message message = addressed();
  message.timeout = -1;
  message.responseRequest = "Result";
  message.serialNumber = 5;
  message.error = 4;
  message.body = "\u00e4\n";
  message.setHeader("Old", "1");
  message.setHeader("Error-Code", -29);
  KoString wireText;
  ASSERT_TRUE(message.toText(wireText));
  EXPECT_THAT(
      text(wireText),
      testing::MatchesRegex(
          "@PN>Version:2.05\nTarget:a\nSender:b\nSender-ID:localhost:mac[0-9]+\nTimeout:"
          "4294967295\n"
          "Type:Faldra\nResponse-Request:Result\n@HDR>Error-Code:-29\nOld:1\nTimestamp: [0-9]+\n"
          "Serial-Number:5\nError:4\nContent-Length:3\n\n\u00e4\n"));
}

std::string withoutTime(std::string_view wireText) {
  return std::regex_replace(text(wireText), std::regex("Timestamp: [0-9]+"), "");
}

TEST(WireFormat, TheDigestLineSignsAllThatFollowsIt) {
  Message message = addressed();
  message.body = "1 + 1";
  message.setHeader("Old", "1");
  KoString wireText = "kept";
  ASSERT_TRUE(message.appendText(wireText));
  KoString plain;
  ASSERT_TRUE(message.toText(plain));

  const std::string_view all = wireText.view();
  ASSERT_TRUE(all.starts_with("kept@PN>MD5:"));
  const size_t lineEnd = all.find('\n');
  const std::string_view digest = all.substr(12, lineEnd - 12), rest = all.substr(lineEnd + 1);
  EXPECT_THAT(text(digest), testing::MatchesRegex("[0-9A-F]{20,40}"));
  EXPECT_EQ(digest, ParleynUtils::computeDigest(rest, ParleynUtils::getKey()).view());
  EXPECT_EQ(withoutTime(rest), withoutTime(plain.view()));
}

// The process id is remembered, and must not be a parent's.
TEST(WireFormat, TheSenderIDNamesTheProcessThatWrites) {
  const auto namesThisProcess = [] {
    const std::string id = "localhost:mac" + std::to_string(getpid());
    KoString wireText;
    return Message::getSenderID() == id.c_str() && addressed().toText(wireText) &&
           wireText.view().find("\nSender-ID:" + id + "\n") != std::string_view::npos;
  };
  ASSERT_TRUE(namesThisProcess());
  const pid_t child = fork();
  if (child == 0) _exit(namesThisProcess() ? 0 : 1);
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
}

TEST(WireFormat, CustomHeadersNeverPassForItsOwnLines) {
  for (const char* name :
       {"Type", "Sender-ID", "Version", "@PN>Version", "@PN>MD5", "@PN>Digest", "@HDR>Type"}) {
    Message message = addressed();
    message.setHeader(name, "1.0");
    const Message back = writtenAndRead(message);
    EXPECT_EQ(back.getHeader(name), "1.0") << name;
    EXPECT_TRUE(back.type == "Faldra" && back.version == "2.05" && !back.isRejected()) << name;
  }
}

TEST(WireFormat, OldVersionsKnowNoEscapes) {
  Message message = addressed();
  message.version = "2.0";
  message.setHeader("Type", "Other");
  EXPECT_EQ(writtenAndRead(message).type, "Other");

  // Without a version line, or before a late one, an escape stays part of the name, so that the
  // header stays one when it is written again.
  for (const char* wireText :
       {"Version:1.0\n@HDR>Type:x\n", "@HDR>Type:x\n", "@HDR>Type:x\n@PN>Version:2.0\n"}) {
    Message back = read(wireText);
    EXPECT_EQ(back.getHeader("@HDR>Type"), "x") << wireText;
    back.target = "a";
    back.sender = "b";
    const Message again = writtenAndRead(back);
    EXPECT_EQ(again.getHeader("@HDR>Type"), "x") << wireText;
    EXPECT_EQ(again.type, "Faldra") << wireText;
  }
  EXPECT_EQ(read("@HDR>Type:x\n@PN>Version:2.05\n").getHeader("Type"), "x");
}

TEST(WireFormat, RefusesWhatWouldReadBackAsOtherLines) {
  const std::function<void(Message&)> spoilers[] = {
      [](Message& m) { m.target = ""; },
      [](Message& m) { m.sender = ""; },
      [](Message& m) { m.type = "x\nSender:c"; },
      [](Message& m) { m.responseRequest = "x\0Sender:c"sv; },
      [](Message& m) { m.setHeader("a:b", "c"); },
      [](Message& m) { m.setHeader("a", "b\n"); },
  };
  for (const auto& spoil : spoilers) {
    Message message = addressed();
    spoil(message);
    KoString out = "kept";
    EXPECT_FALSE(message.appendText(out));
    EXPECT_EQ(out, "kept");
  }
}

TEST(WireFormat, ReadsWhateverItIsGiven) {
  Message message;
  std::string_view rest = message.read(
      "Target: a\nno colon\nX:1\nY:2\nY:3\nSerial-Number: "
      "12x\nTimeout:30\nTimestamp:0\nContent-Length:2\n\nhi\n\nContent-Length:100\nResult:-"
      "1\n\nshort");
  EXPECT_TRUE(message.target == " a" && message.body == "hi" && message.serialNumber == 12 &&
              message.version == "1.0");
  EXPECT_EQ(message.getHeader("no colon\nX"), "1");
  EXPECT_EQ(message.headers().front().value, "3");
  EXPECT_FALSE(message.isExpired());

  EXPECT_EQ(message.read(rest), "");
  EXPECT_TRUE(message.target.empty() && message.type.empty() && message.headers().empty() &&
              !message.isReply());
  EXPECT_EQ(message.body, "short");
}

TEST(WireFormat, FoldsReplyFieldsIntoTheType) {
  const std::pair<const char*, const char*> cases[] = {
      {"Faldra", "Result"}, {"Debug", "Result"}, {"Result", "Result"}, {"Reply7", "ResultReply7"}};
  for (const auto& [written, folded] : cases) {
    const Message message = read(concat("Result:12\nType:", written));
    EXPECT_EQ(message.type, folded);
    EXPECT_TRUE(message.serialNumber == 12 && message.result == -1 && message.isReply());
  }
  EXPECT_EQ(read("Result:12\nType:debug").result, 12);
}

TEST(WireFormat, CopyingReversesTheHeaders) {
  Message message;
  message.setHeader("first", "1");
  message.setHeader("second", "2");
  message.setHeader("gone", "3");
  message.removeHeader("gone");
  EXPECT_EQ(message.headers().front().name, "second");
  EXPECT_EQ(Message(message).headers().front().name, "first");
}

TEST(WireFormat, ACopyWithAnotherBodyDiffersInTheBodyAlone) {
  Message message = addressed();
  message.timeout = 7;
  message.responseRequest = "Result";
  message.serialNumber = 5;
  message.received = 2;
  message.result = 3;
  message.error = 4;
  message.version = "2.0";
  message.folded = true;
  message.digestStatus = DigestStatus::kRejected;
  message.body = "old";
  message.setHeader("first", "1");
  message.setHeader("second", "2");
  Message expected(message);
  expected.body = "new";

  const Message copy(message, "new");
  const auto textOf = [](const Message& m) {
    KoString wireText;
    EXPECT_TRUE(m.toText(wireText));
    return withoutTime(wireText.view());
  };
  EXPECT_EQ(textOf(copy), textOf(expected));
  EXPECT_EQ(copy.timestamp, message.timestamp);
  EXPECT_TRUE(copy.folded);
  EXPECT_EQ(copy.digestStatus, DigestStatus::kRejected);
}

TEST(Authentication, TheDigestIsUnpaddedSHA1AroundTheKey) {
  EXPECT_EQ(ParleynUtils::computeDigest("text", "B"), "7FD1E0FE23932923389C24374AE8FE03BCF35F9");
  EXPECT_EQ(ParleynUtils::computeDigest("text", ""), "");
}

TEST(Authentication, WithoutAKeyNothingIsAccepted) {
  unsetenv("HOME");
  EXPECT_EQ(writtenAndRead(addressed()).digestStatus, DigestStatus::kRejected);
  EXPECT_EQ(read("Target:a\n").digestStatus, DigestStatus::kNoDigest);
}

TEST(Authentication, RacingFirstRunsAgreeOnOnePrivateKey) {
  std::vector<std::future<KoString>> runs;
  for (int i = 0; i < 8; ++i)
    runs.push_back(std::async(std::launch::async, ParleynUtils::readUserFile, "md5"));
  const KoString key = ParleynUtils::getKey();
  for (auto& run : runs) EXPECT_EQ(run.get(), key);
  EXPECT_THAT(text(key), testing::MatchesRegex("[0-9A-F]{16,32}"));

  const fs::path folder = fs::path(getenv("HOME")) / ".orvex";
  EXPECT_EQ(fs::status(folder / "md5").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST(Authentication, TheKeyIsNotWrittenThroughALink) {
  const fs::path folder = fs::path(getenv("HOME")) / ".orvex";
  fs::create_directory(folder);
  fs::create_symlink(fs::absolute("exposed"), folder / "md5");
  EXPECT_EQ(ParleynUtils::getKey(), "");
  EXPECT_FALSE(fs::exists("exposed"));
}

}  // namespace
}  // namespace KtObjects
