// How a message describes itself, for the diagnostics tree and for the log.

#include <cstdio>

#include "messaging/Clock.h"
#include "messaging/diagnostics/DiagnosticsTree.h"
#include "messaging/wire/WireFormat.h"

namespace KtObjects {
namespace {

using ParleynUtils::formatTime;
using Wire::asUnsigned;

KoString valueIf(bool defined, const KoString& value) { return defined ? value : "undefined"; }

KoString padded(uint32_t serial) {
  char digits[sizeof "4294967295"];
  std::snprintf(digits, sizeof digits, "%08u", serial);
  return digits;
}

}  // namespace

void Parleyn::Message::writeDiagnostics(KoString& out, std::string_view path) const {
  ParleynUtils::DiagnosticsWriter rows(out, concat(path, "/msg", asUnsigned(serialNumber)));
  rows.node("", concat("msg[", formatTime(timestamp), ']'), padded(serialNumber));
  rows.leaf("/version", Wire::kVersion, version);
  rows.leaf("/target", Wire::kTarget, target);
  rows.leaf("/sender", Wire::kSender, sender);
  rows.leaf("/senderid", Wire::kSenderID, getSenderID());
  rows.leaf("/timeout", Wire::kTimeout,
            valueIf(timeout != 0, formatTime(int64_t{timestamp} + timeout)));
  rows.leaf("/type", Wire::kType, valueIf(!type.empty(), type));
  rows.leaf("/request", Wire::kResponseRequest, valueIf(!responseRequest.empty(), responseRequest));

  if (headers_.empty()) {
    rows.leaf("/headers", "Headers", "(no headers)");
  } else {
    rows.node("/headers", "Headers", "");
  }
  for (const auto& [name, value] : headers_) rows.leaf("/headers/" + name, name, value);

  rows.leaf("/timestamp", Wire::kTimestamp, valueIf(timestamp != 0, formatTime(timestamp)));
  rows.leaf("/serialnumber", Wire::kSerialNumber, asUnsigned(serialNumber));
  for (const Wire::ReplyField& reply : Wire::kReplyFields) {
    const int32_t serial = this->*reply.field;
    rows.leaf(concat('/', reply.word).toLower(), reply.word,
              valueIf(serial != kUnset, concat(asUnsigned(serial))));
  }

  if (body.empty()) return rows.leaf("/body", "Body", "(empty)");
  rows.node("/body", "Body", concat(asUnsigned(body.length()), " bytes"));
  rows.leaf("/body/text", "Text", body.view().substr(0, body.view().find('\n')), "");
}

bool Parleyn::Message::dump(std::string_view reason, KoString& out, bool withBody) const {
  const auto line = [&out](const auto&... parts) { out += concat(parts..., '\n'); };
  out = "";
  line("PN ", reason, "------------------");
  line(Wire::kTarget, ": ", target);
  line(Wire::kSender, ": ", sender);
  if (!type.empty()) line(Wire::kType, ": ", type);
  if (!responseRequest.empty()) line(Wire::kResponseRequest, ": ", responseRequest);
  if (timeout != 0) {
    line(Wire::kTimeout, ": ", asUnsigned(timeout));
    line("Deadline: ", timestamp + asUnsigned(timeout));
  }
  line("Now: ", ParleynUtils::currentSeconds());
  line(Wire::kSerialNumber, ':', asUnsigned(serialNumber));
  line("Version:", version);
  for (const Wire::ReplyField& reply : Wire::kReplyFields) {
    if (this->*reply.field != kUnset) line(reply.word, ": ", asUnsigned(this->*reply.field));
  }
  line(Wire::kContentLength, ": ", asUnsigned(body.length()));
  if (!headers_.empty()) line("Custom Headers:");
  for (const auto& [name, value] : headers_) line("   ", name, ": ", value);
  line("");
  line(withBody ? body.view() : "<<BODY OMITTED>>");
  return true;
}

}  // namespace KtObjects
