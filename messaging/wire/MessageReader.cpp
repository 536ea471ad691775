/*
 * Takes one message off the front of a text and gives back what follows it. Message::read resets
 * the message and hands over to a Reader, which goes through the lines up to the blank one, stores
 * the custom headers, cuts off the body by its stated length and checks the digest. Last, a reply
 * field is folded into type and serial number. The Reader holds views into the text, which must
 * outlive it.
 */
#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "messaging/Clock.h"
#include "messaging/Text.h"
#include "messaging/wire/Authentication.h"
#include "messaging/wire/MessageGlobals.h"
#include "messaging/wire/WireFormat.h"

namespace KtObjects {
namespace {

using Message = Parleyn::Message;
using ParleynUtils::takeUntil;

void skipAll(std::string_view& text, std::string_view characters) {
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

// Peers may send a reply as the request's type with a reply field; here the type tells.
void foldReplyFields(Message& message) {
  if (message.type == "debug") return;
  for (const Wire::ReplyField& reply : Wire::kReplyFields) {
    if (message.*reply.field == Message::kUnset) continue;
    // With a result of 7, the serial number becomes 7 and the field is unset. If several fields
    // are set, the last in kReplyFields gives the number.
    message.serialNumber = std::exchange(message.*reply.field, Message::kUnset);
    message.type = concat(reply.word, message.isCustomType() ? message.type.view() : "");
    message.folded = true;
  }
}

}  // namespace

// No digits give 0, "12ab" gives 12, and "4294967296" is too large and gives the maximum. For "-1"
// the 1 is negated in 32 bits, which yields 4294967295 or, once stored in an int32_t field, -1.
uint32_t Wire::readNumber(std::string_view text) {
  skipAll(text, " \t\n\v\f\r");
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  uint32_t number = 0;
  const std::errc error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
  if (error == std::errc::result_out_of_range) return std::numeric_limits<uint32_t>::max();
  return negative ? -number : number;
}

class Message::Reader {
 public:
  Reader(Message& message, std::string_view text) : message_(message), rest_(text) {}

  std::string_view read() {
    while (!rest_.empty() && !rest_.starts_with('\n')) readLine();
    takeUntil(rest_, '\n');
    storeHeaders();

    // A length beyond the end takes what there is; without a length line the body is empty.
    message_.body = rest_.substr(0, contentLength_);
    rest_.remove_prefix(message_.body.length());
    // The signed text ends where the body does, so this comes after the body is cut off and before
    // the line feeds behind it are skipped.
    message_.digestStatus = verify();
    skipAll(rest_, "\n");
    return rest_;
  }

 private:
  void readLine() {
    std::string_view name = takeUntil(rest_, ':');
    const std::string_view value = takeUntil(rest_, '\n');
    if (name == Wire::kDigest || name == Wire::kForeignDigest) return readDigestLine(name, value);

    hasContent_ = true;
    if (readField(name, value)) return;
    lines_.push_back({name, value, unescaping_});
  }

  void readDigestLine(std::string_view name, std::string_view value) {
    if (hasContent_) {
      digest_.reset();  // it would leave the lines before it unsigned
    } else if (name == Wire::kForeignDigest) {
      hasForeignDigest_ = true;
      signedPart_ = rest_;
    } else if (!hasForeignDigest_) {
      digest_ = value;
      signedPart_ = rest_;
    }
  }

  bool readField(std::string_view name, std::string_view value) {
    if (name == Wire::kVersion || name == Wire::kOldVersion) {
      message_.version = value;
      // Once a version without escapes has been named, a later version line cannot turn them on
      // again.
      unescaping_ = unescaping_ && Wire::knowsEscapes(value);
    } else if (KoString* text = textField(name)) {
      *text = value;
    } else if (int32_t* number = numberField(name)) {
      *number = Wire::readNumber(value);
    } else if (name == Wire::kTimestamp) {
      message_.timestamp = Wire::readNumber(value);
    } else if (name == Wire::kContentLength) {
      contentLength_ = Wire::readNumber(value);
    } else {
      return false;
    }
    return true;
  }

  KoString* textField(std::string_view name) const {
    if (name == Wire::kSender) return &message_.sender;
    if (name == Wire::kTarget) return &message_.target;
    if (name == Wire::kType) return &message_.type;
    return name == Wire::kResponseRequest ? &message_.responseRequest : nullptr;
  }

  int32_t* numberField(std::string_view name) const {
    if (name == Wire::kTimeout) return &message_.timeout;
    if (name == Wire::kSerialNumber) return &message_.serialNumber;
    for (const Wire::ReplyField& reply : Wire::kReplyFields) {
      if (name == reply.word) return &(message_.*reply.field);
    }
    return nullptr;
  }

  // Escapes are known only once the whole text is read: a version line may come last, or none may
  // come. A writer that does not know them puts none in, so in its text a name that begins with
  // the escape is the name itself, and is written again as it came.
  void storeHeaders() {
    const bool escaped = Wire::knowsEscapes(message_.version);
    std::vector<Header> headers;  // oldest first
    // An index, since a hostile text may have very many headers.
    std::map<std::string_view, size_t> index;
    for (auto [name, value, unescaping] : lines_) {
      if (escaped && unescaping && name.starts_with(Wire::kEscape))
        name.remove_prefix(Wire::kEscape.size());
      if (name.empty()) continue;
      // A repeated name keeps its first place but takes the last value: A:1, B:2, A:3 gives A=3,
      // B=2 before the order is reversed.
      const auto [entry, isNew] = index.emplace(name, headers.size());
      if (isNew) headers.push_back({std::string(name), {}});
      headers[entry->second].value = value;
    }
    // Headers from before this read are stored newest first, so putting each at the front leaves
    // the oldest foremost. The places in the index no longer fit then, but only its names are
    // still asked for.
    for (Header& earlier : message_.headers_) {
      if (!index.contains(earlier.name)) headers.insert(headers.begin(), std::move(earlier));
    }
    std::ranges::reverse(headers);
    message_.headers_ = std::move(headers);
  }

  DigestStatus verify() const {
    if (!digest_ || !ParleynData::MessageGlobals::get().isAuthenticationOn())
      return DigestStatus::kNoDigest;
    // Both views end where the input ends, so 120 characters from the digest line on, less 20
    // unread, leave 100 signed ones.
    const std::string_view text = signedPart_.substr(0, signedPart_.size() - rest_.size());
    return ParleynUtils::isDigestOf(*digest_, text) ? DigestStatus::kAccepted
                                                    : DigestStatus::kRejected;
  }

  Message& message_;
  std::string_view rest_;
  std::string_view signedPart_;  // and all that follows it
  // A digest line with an empty value still sets this, so verify rejects it instead of treating
  // the message as unsigned.
  std::optional<std::string_view> digest_;
  // The custom header lines as they came, and whether escapes were still read at each.
  struct HeaderLine {
    std::string_view name;
    std::string_view value;
    bool unescaping;
  };
  std::vector<HeaderLine> lines_;
  uint32_t contentLength_ = 0;
  bool hasContent_ = false;
  bool hasForeignDigest_ = false;
  bool unescaping_ = true;
};

std::string_view Message::read(std::string_view text) {
  ObjectLock lock(*this);
  // Only a message with a target is cleared; on one without, what was set beforehand stays unless
  // the text replaces it.
  if (!target.empty()) {
    const uint32_t keptTimestamp = timestamp;
    static_cast<MessageFields&>(*this) = {};
    type = "";
    timestamp = keptTimestamp;
    headers_.clear();
  }
  // Set before reading, so that a text without a version line counts as this version and its
  // header names are not unescaped.
  version = Wire::kFirstVersion;

  const std::string_view rest = Reader(*this, text).read();
  if (timeout > 0 && timestamp == 0) timestamp = ParleynUtils::currentSeconds();
  foldReplyFields(*this);
  return rest;
}

}  // namespace KtObjects
