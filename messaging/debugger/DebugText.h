#pragma once

#include "platform/ktcore/Variant.h"

// The text forms of the debugger protocol; docs/debugger.md shows them.
namespace KtObjects::DebugText {

// The protocol version that the back end speaks and writes.
inline constexpr char kProtocolVersion[] = "3.92.112";

// The limit of a result's text.
inline constexpr int32_t kResultLimit = 60000;

// Cuts the text to `limit` units and appends "..." unless `limit` is negative; then writes each
// backslash as two, a comma as backslash and comma, and a line feed as backslash and n.
KtCore::String escape(const KtCore::String& text, int32_t limit = -1);

// The fields of a line that `escape` wrote, split at unescaped commas and unescaped.
std::vector<KtCore::String> split(const KtCore::String& line);

// A script result as "TYPE,TEXT", the text escaped and cut at kResultLimit.
KtCore::String valueText(const KtCore::Variant& value);

}  // namespace KtObjects::DebugText
