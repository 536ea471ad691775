#pragma once

// The digest by which a message proves that its sender can read the user's key file. Every failure
// gives the empty text, which matches nothing. Callable from any thread.

#include <string_view>

#include "support/KoString.h"

namespace ParleynUtils {

// The content of ~/.orvex/md5, which is made when it is missing.
KtObjects::KoString getKey();
KtObjects::KoString readUserFile(std::string_view name);
KtObjects::KoString makeKey();

KtObjects::KoString computeDigest(std::string_view text, std::string_view key);
KtObjects::KoString digestOf(std::string_view text);
bool isDigestOf(std::string_view digest, std::string_view text);

}  // namespace ParleynUtils
