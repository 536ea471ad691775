// Messages as they arrive from another process: a stream of any bytes is read message after
// message, and each one that can be written again must read back as itself. An empty type is the
// exception: a fresh message reads it as the default.

#include <algorithm>

#include "FuzzInput.h"
#include "messaging/Message.h"
#include "messaging/wire/WireFormat.h"

using KtObjects::KoString;
using Message = KtObjects::Parleyn::Message;

namespace {

// Writers of the first versions knew no escapes, so a custom header with the name of a field passes
// for that field. Only a reused message, which keeps the headers of an earlier text, has one.
bool passesForAField(const Message& message) {
  if (KtObjects::Wire::knowsEscapes(message.version)) return false;
  return std::ranges::any_of(message.headers(), [](const Message::Header& header) {
    // These two the reader takes for custom headers.
    if (header.name == KtObjects::Wire::kSenderID || header.name == Message::kErrorCodeHeader)
      return false;
    return Message::isReservedHeader(header.name) || header.name == KtObjects::Wire::kOldVersion;
  });
}

void writeAndReadBack(const Message& message) {
  KoString text;
  if (passesForAField(message) || !message.isWritable() || !message.toText(text)) return;
  Message back;
  Fuzz::require(back.read(text).empty(), "a written message leaves text unread");
  const bool same = back.target == message.target && back.sender == message.sender &&
                    back.body == message.body &&
                    (back.type == message.type || message.type.empty());
  if (!same)
    std::fprintf(stderr, "written:\n%s\nread back as type %s\n", text.data(), back.type.data());
  Fuzz::require(same, "a written message reads back otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view rest = Fuzz::textOf(data, size);
  Message message;
  while (!rest.empty()) {
    const std::string_view next = message.read(rest);
    Fuzz::require(next.size() < rest.size(), "reading a message takes nothing");
    rest = next;

    message.getKind();
    message.deadline();
    for (const Message::Header& header : message.headers()) message.getHeader(header.name);
    writeAndReadBack(message);
    writeAndReadBack(Message(message));
  }
  return 0;
}
