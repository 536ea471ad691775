#pragma once

// Puts together the rows of a context, its thread, its endpoints and the registry.

#include "messaging/Parleyn.h"
#include "messaging/diagnostics/DiagnosticsTree.h"

namespace ParleynUtils {

KtObjects::KoString wholeTree(const KtObjects::ParleynContext& context);

// The sections whose words occur in `sections`: "context", "thread", "messages", "log" and
// "connector". An empty list, or "all", means all but the log.
KtObjects::KoString sectionsOfTree(const KtObjects::ParleynContext& context,
                                   std::string_view sections);

}  // namespace ParleynUtils
