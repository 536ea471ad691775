#pragma once

#include <string>
#include <vector>

#include "messaging/Parleyn.h"

namespace KtObjects {

// The reserved message types. Any other word is a custom type. The types of replies are also the
// words of a response request.
namespace MessageType {
constexpr char kScript[] = "Faldra";
constexpr char kDebug[] = "Debug";
constexpr char kReceive[] = "Receive";
constexpr char kReceived[] = "Received";
constexpr char kResult[] = "Result";
constexpr char kError[] = "Error";
constexpr char kIdle[] = "Idle";
constexpr char kTimeout[] = "Timeout";
constexpr char kLog[] = "Log";
constexpr char kIgnore[] = "Ignore";
constexpr char kProcessed[] = "Processed";
constexpr char kLaunched[] = "Launched";
}  // namespace MessageType

// What a handler is told about a message.
enum class MessageKind { kOther, kRequest, kReceived, kResult, kError, kTimeout, kLog, kIdle };

// The plain fields of a message.
struct MessageFields {
  static constexpr int32_t kUnset = -1;
  enum class DigestStatus { kAccepted, kNoDigest, kRejected };

  KoString target;
  KoString sender;
  int32_t timeout = 0;  // seconds to live from the timestamp on; 0 for no limit
  KoString type = MessageType::kScript;
  KoString responseRequest;  // the kinds of reply that are wanted, separated by blanks
  uint32_t timestamp = 0;    // seconds since 1970
  int32_t serialNumber = 0;

  // In a reply of that kind, the request's serial number. Reading folds them into `serialNumber`
  // and `type`.
  int32_t received = kUnset;
  int32_t result = kUnset;
  int32_t error = kUnset;
  bool folded = false;

  KoString body;
  KoString version = "2.05";  // of the writer
  DigestStatus digestStatus = DigestStatus::kAccepted;
};

// What travels between endpoints; docs/messaging.md gives its text form. A message must not be
// changed while another thread reads it.
class Parleyn::Message : public KoLockable, public MessageFields {
 public:
  struct Header {
    std::string name;
    std::string value;
  };

  // Its value, kSenderDetects or kTargetDetects, leaves the detection of a time-out to one side.
  static constexpr char kTimeoutDetectorHeader[] = "TIMEOUT_DETECTOR";
  static constexpr char kSenderDetects[] = "SENDER";
  static constexpr char kTargetDetects[] = "TARGET";
  static constexpr char kErrorCodeHeader[] = "Error-Code";

  Message();
  Message(const Message& other);  // reverses the order of the headers, as peers expect
  Message(const Message& other, std::string_view body);  // the same, with another body
  Message(Message&& other) noexcept;
  Message exactCopy() const;

  // Custom headers, newest first. An empty name is ignored, an absent header reads as empty.
  const std::vector<Header>& headers() const { return headers_; }
  const Header* findHeader(std::string_view name) const;
  KoString getHeader(std::string_view name) const;
  void setHeader(std::string_view name, std::string_view value);
  void setHeader(std::string_view name, int64_t number);
  void removeHeader(std::string_view name);
  static bool isReservedHeader(std::string_view name);

  KoString getVersion() const { return version; }
  MessageKind getKind() const;
  bool isCustomType() const;
  bool isReply() const;
  bool isEmptyScript() const;  // no body and no reply: a mere probe of the port
  bool asksFor(std::string_view replyKind) const;
  bool isRejected() const { return digestStatus != DigestStatus::kAccepted; }

  // The time at which it expires, in seconds since 1970.
  int64_t deadline() const;
  bool isExpired() const;

  // Tells the sender, through the main endpoint, if it asked for `kind`.
  bool notifyExpired(std::string_view kind, std::string_view queueName) const;

  static int32_t nextSerialNumber(ParleynContext* context = nullptr);
  static KoString getSenderID();
  static constexpr char kSenderIDPrefix[] = "localhost:mac";
  static uint32_t processID();  // asked of the system once, and again in a forked child

  // A message can be written when it has a target and a sender, and no field but the body could be
  // taken for more than one line. `appendText` puts the digest line first, when signing is on.
  bool isWritable() const;
  bool toText(KoString& out) const;
  bool appendText(KoString& out) const;
  bool toWireText(std::string& out) const;  // what `appendText` appends

  // Reads the first message of `text`, whatever it holds, and answers the rest.
  std::string_view read(std::string_view text);

  void writeDiagnostics(KoString& out, std::string_view path) const;
  bool dump(std::string_view reason, KoString& out, bool withBody) const;

 private:
  class Reader;

  std::vector<Header> headers_;
};

}  // namespace KtObjects
