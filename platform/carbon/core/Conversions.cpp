/*
 * Copies text between CFString and QString as UTF-16 units, so no character is converted on the
 * way.
 */
#include "platform/carbon/core/Conversions.h"

namespace carbon {

QString toQt(CFStringRef text) {
  if (!text) return {};
  return QStringView(text->units().data(), text->units().size()).toString();
}

CFStringRef createCFString(const QString& text) {
  return CFStringCreateWithCharacters(kCFAllocatorDefault, QStringView(text).utf16(), text.size());
}

}  // namespace carbon
