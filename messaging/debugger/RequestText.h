#pragma once

#include <charconv>
#include <vector>

#include "messaging/Message.h"
#include "platform/ktcore/String.h"

// How the back end reads the texts and headers of requests.
namespace KtObjects::RequestText {

inline KtCore::String text(const KoString& utf8) { return KtCore::String(utf8.view()); }

// A decimal number at the start of `digits`; 0 when there is none, or none of 32 bits.
inline int32_t decimal(std::string_view digits) {
  int32_t parsed = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  return parsed;
}

// A decimal header; 0 when absent or no number.
inline int32_t number(const Parleyn::Message& message, std::string_view header) {
  return decimal(message.getHeader(header).view());
}

inline bool isTrue(const KtCore::String& value) {
  return value == u"true" || value.toNumber() != 0;
}

// Script identifiers that name files.
inline bool isPath(const KtCore::String& identifier) {
  return identifier.startsWith(u"/") || identifier.startsWith(u"~");
}

// The lines of a list, without their line feeds.
inline std::vector<KtCore::String> linesOf(KtCore::String list) {
  std::vector<KtCore::String> result;
  while (!list.empty()) result.push_back(list.split(u"\n"));
  return result;
}

// The debug flags that requests set.
inline constexpr int32_t kDebugFlagsOfRequests = 0x403;

// An engine's debug flags `current` with those that requests set taken from `requested`.
inline int32_t requestedFlags(int32_t current, int32_t requested) {
  return (current & ~kDebugFlagsOfRequests) | requested;
}

}  // namespace KtObjects::RequestText
