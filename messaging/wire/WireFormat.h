#pragma once

// The words of a message's text form that its reader and its writers share.

#include <string_view>

#include "messaging/Message.h"

namespace KtObjects::Wire {

constexpr std::string_view kVersion = "@PN>Version";
constexpr std::string_view kOldVersion = "Version";
constexpr std::string_view kDigest = "@PN>MD5";
constexpr std::string_view kForeignDigest = "@PN>Digest";  // of a kind that we cannot verify
constexpr std::string_view kTarget = "Target";
constexpr std::string_view kSender = "Sender";
constexpr std::string_view kSenderID = "Sender-ID";
constexpr std::string_view kTimeout = "Timeout";
constexpr std::string_view kType = "Type";
constexpr std::string_view kResponseRequest = "Response-Request";
constexpr std::string_view kTimestamp = "Timestamp";
constexpr std::string_view kSerialNumber = "Serial-Number";
constexpr std::string_view kContentLength = "Content-Length";

// Goes before a custom header's name that would be taken for one of the above.
constexpr std::string_view kEscape = "@HDR>";

constexpr char kFirstVersion[] = "1.0";

inline bool knowsEscapes(std::string_view version) {
  return !version.empty() && version != kFirstVersion && version != "2.0";
}

// The three reply fields. Each one's word names both its line and its type of reply.
struct ReplyField {
  const char* word;
  int32_t MessageFields::*field;
  MessageKind kind;
};

constexpr ReplyField kReplyFields[] = {
    {MessageType::kReceived, &MessageFields::received, MessageKind::kReceived},
    {MessageType::kResult, &MessageFields::result, MessageKind::kResult},
    {MessageType::kError, &MessageFields::error, MessageKind::kError},
};

// Numbers travel as unsigned decimals of 32 bits.
constexpr uint32_t asUnsigned(int32_t number) { return number; }

// Skips leading white space and stops at the first non-digit; "-1" gives all bits set.
uint32_t readNumber(std::string_view text);

}  // namespace KtObjects::Wire
