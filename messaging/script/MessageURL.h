#pragma once

#include "messaging/Message.h"

namespace KtObjects {

constexpr char kMessageScheme[] = "orvex-parleyn";

// The path "/name/sub" gives the target "name#sub". Of the query's parts, "body" is the body and
// the others are headers.
void readMessageURL(std::string_view path, std::string_view query, Parleyn::Message& message);

}  // namespace KtObjects
