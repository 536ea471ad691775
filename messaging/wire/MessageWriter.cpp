#include <algorithm>
#include <limits>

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

// Enough for the text form of `message`, so that writing it allocates once. A text too long for a
// string fails as it is written.
int textRoom(const Message& message) {
  constexpr size_t kFixedLines = 256;  // names, numbers and line ends
  size_t room = kFixedLines + message.version.length() + message.target.length() +
                message.sender.length() + message.type.length() + message.responseRequest.length() +
                message.body.length();
  for (const auto& [name, value] : message.headers())
    room += Wire::kEscape.size() + name.size() + value.size() + 2;
  return static_cast<int>(std::min<size_t>(room, std::numeric_limits<int32_t>::max() / 2));
}

template <typename Value>
void appendLine(KoString& out, std::string_view name, const Value& value) {
  out.append(name).append(':').append(value).append('\n');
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
  out.reserve(textRoom(*this));

  appendLine(out, Wire::kVersion, version);
  appendLine(out, Wire::kTarget, target);
  appendLine(out, Wire::kSender, sender);
  appendLine(out, Wire::kSenderID, getSenderID());
  if (timeout != 0) appendLine(out, Wire::kTimeout, asUnsigned(timeout));
  if (!type.empty()) appendLine(out, Wire::kType, type);
  if (!responseRequest.empty()) appendLine(out, Wire::kResponseRequest, responseRequest);
  for (const auto& [name, value] : headers_) {
    if (Wire::knowsEscapes(version) && needsEscape(name)) out += Wire::kEscape;
    appendLine(out, name, value);
  }

  // This line alone has a blank after its colon.
  out.append(Wire::kTimestamp).append(": ").append(ParleynUtils::currentSeconds()).append('\n');
  appendLine(out, Wire::kSerialNumber, asUnsigned(serialNumber));
  for (const Wire::ReplyField& reply : Wire::kReplyFields) {
    if (this->*reply.field != kUnset) appendLine(out, reply.word, asUnsigned(this->*reply.field));
  }
  appendLine(out, Wire::kContentLength, asUnsigned(body.length()));
  out.append('\n').append(body);
  return true;
}

bool Message::appendText(KoString& out) const {
  KoString text;
  if (!toText(text)) return false;
  if (ParleynData::MessageGlobals::get().isDigestOn()) {
    const KoString digest = ParleynUtils::digestOf(text);
    out.reserve(out.length() + Wire::kDigest.size() + digest.length() + 2 + text.length());
    appendLine(out, Wire::kDigest, digest);
  }
  out += text;
  return true;
}

}  // namespace KtObjects
