/*
 * Turns a message into its text form, and for the wire puts a digest line in front when signing is
 * on. Both ways first check that no field could break the line structure, then let appendText
 * write the fields, the custom headers, the numbers, a blank line and the body. The digest line
 * has to come first, since the reader drops a digest that follows any other line.
 */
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

// The reader ends a name at the first colon, so a colon in the name would move part of it into the
// value.
bool isWritableHeader(const Message::Header& header) {
  return isOneLine(header.name) && header.name.find(':') == std::string::npos &&
         isOneLine(header.value);
}

// A name that already begins with the escape gets another: "@HDR>X" goes out as "@HDR>@HDR>X", and
// the reader takes off just one.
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

// The digits of a number, in a buffer of the caller's.
struct Digits {
  // digits10 is 9, the number of digits that always fit, but 4294967295 has ten; the extra place
  // means that to_chars cannot run out of room.
  char text[std::numeric_limits<uint32_t>::digits10 + 1];
  size_t length;

  explicit Digits(uint32_t number)
      : length(std::to_chars(std::begin(text), std::end(text), number).ptr - text) {}
  std::string_view view() const { return {text, length}; }
};

void appendLine(std::string& out, std::string_view name, uint32_t number) {
  appendLine(out, name, Digits(number).view());
}

// Appends the text form of a writable message, without its digest.
void appendText(const Message& message, std::string& out) {
  appendLine(out, Wire::kVersion, message.version);
  appendLine(out, Wire::kTarget, message.target);
  appendLine(out, Wire::kSender, message.sender);
  out.append(Wire::kSenderID).append(1, ':').append(Message::kSenderIDPrefix);
  out.append(Digits(Message::processID()).view()).append(1, '\n');
  // Zero is left out, and a negative timeout goes out as its 32 bits: -1 as 4294967295.
  if (message.timeout != 0) appendLine(out, Wire::kTimeout, asUnsigned(message.timeout));
  if (!message.type.empty()) appendLine(out, Wire::kType, message.type);
  if (!message.responseRequest.empty())
    appendLine(out, Wire::kResponseRequest, message.responseRequest);
  for (const auto& [name, value] : message.headers()) {
    if (Wire::knowsEscapes(message.version) && needsEscape(name)) out += Wire::kEscape;
    appendLine(out, name, value);
  }

  // This line alone has a blank after its colon.
  out.append(Wire::kTimestamp).append(": ");
  // The time of writing is sent, not the message's own timestamp.
  out.append(Digits(ParleynUtils::currentSeconds()).view()).append(1, '\n');
  appendLine(out, Wire::kSerialNumber, asUnsigned(message.serialNumber));
  for (const Wire::ReplyField& reply : Wire::kReplyFields) {
    if (message.*reply.field != Message::kUnset)
      appendLine(out, reply.word, asUnsigned(message.*reply.field));
  }
  // The reader cuts the body by this count of bytes, so a body such as "a", two line feeds and
  // "b", of length 4, may hold blank lines.
  appendLine(out, Wire::kContentLength, asUnsigned(message.body.length()));
  out.append(1, '\n').append(message.body);
}

}  // namespace

bool Message::isWritable() const {
  const std::string_view fields[] = {version, target, sender, type, responseRequest};
  return !target.empty() && !sender.empty() && std::ranges::all_of(fields, isOneLine) &&
         std::ranges::all_of(headers_, isWritableHeader);
}

bool Message::toText(KoString& out) const {
  // Emptied first, so that a message that cannot be written leaves no earlier text behind.
  out = "";
  if (!isWritable()) return false;
  std::string text;
  text.reserve(textRoom(*this));
  KtObjects::appendText(*this, text);
  out = text;
  return true;
}

bool Message::toWireText(std::string& out) const {
  out.clear();
  if (!isWritable()) return false;
  const bool signs = ParleynData::MessageGlobals::get().isDigestOn();

  // Room in front for the digest line, which signs what follows it.
  constexpr size_t kLongestDigest = 40;
  // The 2 is for the colon and the line feed: 7 + 40 + 2 = 49.
  constexpr size_t kDigestLineRoom = Wire::kDigest.size() + kLongestDigest + 2;
  const size_t room = signs ? kDigestLineRoom : 0;
  out.reserve(room + textRoom(*this));
  out.append(room, ' ');
  KtObjects::appendText(*this, out);
  if (!signs) return true;

  // The blanks held in front are not part of the signed text, which starts where the reader starts
  // checking, right behind the digest line.
  const KoString digest = ParleynUtils::digestOf(std::string_view(out).substr(room));
  char line[kDigestLineRoom];
  const size_t length = std::min(digest.view().size(), kLongestDigest);
  char* end = std::copy(Wire::kDigest.begin(), Wire::kDigest.end(), line);
  *end++ = ':';
  end = std::copy_n(digest.data(), length, end);
  *end++ = '\n';
  // Digests lack zero padding and may be short: with 38 digits the line takes 47 of the 49 places,
  // and the two spare blanks go. Without a key the value is empty, which a checking reader
  // rejects.
  out.replace(0, room, line, end - line);
  return true;
}

// Goes through a text of its own, so that on failure the caller's text stays as it was.
bool Message::appendText(KoString& out) const {
  std::string text;
  if (!toWireText(text)) return false;
  out += text;
  return true;
}

}  // namespace KtObjects
