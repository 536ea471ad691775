#pragma once

// The log and the reports to a debugger. Both are messages themselves, so nothing here may be
// called under a queue's lock; see Notices.

#include "messaging/Message.h"

namespace ParleynUtils {

// Whether the process context's switch is on. The log's own traffic is not logged.
bool isLogging();

// Sends the main endpoint a "Log" message about an event, and forwards it under "FWDLOGS".
void logMessage(std::string_view reason, const KtObjects::Parleyn::Message& message,
                bool withBody = true);
void logText(std::string_view text);

// Sends the message's diagnostics rows to the debugger that asked for `forwardName`. False when
// none has, or the message is not of interest.
bool forwardToDebugger(const KtObjects::Parleyn::Message& message, std::string_view forwardName,
                       std::string_view path, std::string_view text);

// The same for what happens to a message in the queue of that name, under "FWDMESSAGES".
bool isTrafficWatched();
void reportTraffic(const KtObjects::Parleyn::Message& message, std::string_view queueName,
                   std::string_view event);

}  // namespace ParleynUtils
