/*
 * Writes and reads the comma-separated fields of the debugger's text lines, escaping separators so
 * that a value can hold commas, backslashes and line feeds and still come back whole from split.
 */
#include "messaging/debugger/DebugText.h"

#include "platform/ktscript/DebugAPI.h"

namespace KtObjects::DebugText {

using KtCore::String;

String escape(const String& text, int32_t limit) {
  const bool cut = limit >= 0 && limit < text.length();
  String escaped;
  // The limit counts units before escaping, so the outcome can be longer: with limit 3, "a,bcd"
  // becomes "a\,b...".
  for (char16_t unit : cut ? text.substr(0, limit) + u"..." : text) {
    switch (unit) {
      case u'\\': escaped += u"\\\\"; break;
      case u',': escaped += u"\\,"; break;
      case u'\n': escaped += u"\\n"; break;
      default: escaped += unit;
    }
  }
  return escaped;
}

std::vector<String> split(const String& line) {
  // Starting with one field means that an empty line gives one empty field and "a," gives two.
  std::vector<String> fields(1);
  for (auto unit = line.begin(); unit != line.end(); ++unit) {
    if (*unit == u',') {
      fields.emplace_back();
    } else if (*unit == u'\\' && unit + 1 != line.end()) {
      ++unit;
      fields.back() += *unit == u'n' ? u'\n' : *unit;
    } else {
      // A lone backslash at the end of the line also lands here and is kept.
      fields.back() += *unit;
    }
  }
  return fields;
}

String valueText(const KtCore::Variant& value) {
  return KtScript::DebugAPI::typeName(value) + u"," + escape(value.getString(), kResultLimit);
}

}  // namespace KtObjects::DebugText
