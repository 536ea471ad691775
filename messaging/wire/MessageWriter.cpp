#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string>

#include "messaging/Clock.h"
#include "messaging/wire/Authentication.h"
#include "messaging/wire/MessageGlobals.h"
#include "messaging/wire/WireFormat.h"

namespace KtObjects {
namespace {

using Message = Parleyn::Message;
using Wire::asUnsigned;

// A stream turns NUL into a line feed on the way.
bool isOneLine(std::string_view text) {
  return std::ranges::none_of(text, [](char c) { return c == '\n' || c == '\0'; });
}

bool isWritableHeader(const Message::Header& header) {
  return isOneLine(header.name) && header.name.find(':') == std::string::npos &&
         isOneLine(header.value);
}

bool needsEscape(std::string_view name) {
  return Message::isReservedHeader(name) || name == Wire::kOldVersion || name == Wire::kDigest ||
         name == Wire::kForeignDigest || name.starts_with(Wire::kEscape);
}

// Enough for the text form of `message`, so that writing it allocates once.
size_t textRoom(const Message& message) {
  constexpr size_t kFixedLines = 256;  // names, numbers and line ends
  size_t room = kFixedLines + message.version.length() + message.target.length() +
                message.sender.length() + message.type.length() + message.responseRequest.length() +
                message.body.length();
  for (const auto& [name, value] : message.headers())
    room += Wire::kEscape.size() + name.size() + value.size() + 2;
  return room;
}

void appendLine(std::string& out, std::string_view name, std::string_view value) {
  out.append(name).append(1, ':').append(value).append(1, '\n');
}

void appendLine(std::string& out, std::string_view name, uint32_t number) {
  char digits[std::numeric_limits<uint32_t>::digits10 + 1];
  const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  appendLine(out, name, std::string_view(digits, end));
}

// The text form of a writable message, without its digest.
std::string textOf(const Message& message) {
  std::string out;
  out.reserve(textRoom(message));
  appendLine(out, Wire::kVersion, message.version);
  appendLine(out, Wire::kTarget, message.target);
  appendLine(out, Wire::kSender, message.sender);
  appendLine(out, Wire::kSenderID, Message::getSenderID());
  if (message.timeout != 0) appendLine(out, Wire::kTimeout, asUnsigned(message.timeout));
  if (!message.type.empty()) appendLine(out, Wire::kType, message.type);
  if (!message.responseRequest.empty())
    appendLine(out, Wire::kResponseRequest, message.responseRequest);
  for (const auto& [name, value] : message.headers()) {
    if (Wire::knowsEscapes(message.version) && needsEscape(name)) out += Wire::kEscape;
    appendLine(out, name, value);
  }

  // This line alone has a blank after its colon.
  appendLine(out, Wire::kTimestamp, concat(' ', ParleynUtils::currentSeconds()));
  appendLine(out, Wire::kSerialNumber, asUnsigned(message.serialNumber));
  for (const Wire::ReplyField& reply : Wire::kReplyFields) {
    if (message.*reply.field != Message::kUnset)
      appendLine(out, reply.word, asUnsigned(message.*reply.field));
  }
  appendLine(out, Wire::kContentLength, asUnsigned(message.body.length()));
  out.append(1, '\n').append(message.body);
  return out;
}

}  // namespace

bool Message::isWritable() const {
  const std::string_view fields[] = {version, target, sender, type, responseRequest};
  return !target.empty() && !sender.empty() && std::ranges::all_of(fields, isOneLine) &&
         std::ranges::all_of(headers_, isWritableHeader);
}

bool Message::toText(KoString& out) const {
  out = "";
  if (!isWritable()) return false;
  out = textOf(*this);
  return true;
}

bool Message::appendText(KoString& out) const {
  if (!isWritable()) return false;
  const std::string text = textOf(*this);
  if (ParleynData::MessageGlobals::get().isDigestOn()) {
    const KoString digest = ParleynUtils::digestOf(text);
    out.reserve(out.length() + Wire::kDigest.size() + digest.length() + 2 + text.size());
    out.append(Wire::kDigest).append(':').append(digest).append('\n');
  }
  out += text;
  return true;
}

}  // namespace KtObjects
