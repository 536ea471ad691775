#include <algorithm>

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

  appendLine(out, Wire::kVersion, version);
  appendLine(out, Wire::kTarget, target);
  appendLine(out, Wire::kSender, sender);
  appendLine(out, Wire::kSenderID, getSenderID());
  if (timeout != 0) appendLine(out, Wire::kTimeout, asUnsigned(timeout));
  if (!type.empty()) appendLine(out, Wire::kType, type);
  if (!responseRequest.empty()) appendLine(out, Wire::kResponseRequest, responseRequest);

  // A KoString grows in small steps, and an echoed request may have any number of headers.
  std::string custom;
  for (const auto& [name, value] : headers_) {
    if (Wire::knowsEscapes(version) && needsEscape(name)) custom += Wire::kEscape;
    custom.append(name).append(":").append(value).append("\n");
  }
  out += custom;

  // This line alone has a blank after its colon.
  appendLine(out, Wire::kTimestamp, concat(' ', ParleynUtils::currentSeconds()));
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
  if (ParleynData::MessageGlobals::get().isDigestOn())
    appendLine(out, Wire::kDigest, ParleynUtils::digestOf(text));
  out += text;
  return true;
}

}  // namespace KtObjects
