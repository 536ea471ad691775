#include "ui/mac/containers/support/Conversions.h"

#include <algorithm>

namespace Wexel {

String MacOS_stringFromCFString(CFStringRef text) {
  return text ? String(text->units()).convertLF(KtCore::LineEnd::kLineFeed) : String();
}

CFRef<CFStringRef> MacOS_createCFString(const String& text) {
  return makeCFString(text.convertLF(KtCore::LineEnd::kSystem).view());
}

String MacOS_takeHelpText(const HMHelpContentRec& content) {
  if (content.contentType != kHMCFStringContent) return {};
  return MacOS_stringFromCFString(CFRef(content.text).get());
}

int16_t MacOS_toCoordinate(double value) {
  return static_cast<int16_t>(std::clamp<int32_t>(saturate(value), INT16_MIN, INT16_MAX));
}

CGRect MacOS_toCGRect(const Rect& rect) {
  return {{static_cast<float>(rect.left), static_cast<float>(rect.top)},
          {static_cast<float>(rect.width()), static_cast<float>(rect.height())}};
}

Rect MacOS_fromCGRect(const CGRect& rect) {
  return movedBy({0, 0, rect.size.width, rect.size.height}, rect.origin.x, rect.origin.y);
}

QDRect MacOS_toQDRect(const Rect& rect) {
  return {MacOS_toCoordinate(rect.top), MacOS_toCoordinate(rect.left),
          MacOS_toCoordinate(rect.bottom), MacOS_toCoordinate(rect.right)};
}

Rect MacOS_fromQDRect(const QDRect& rect) {
  return Rect(rect.left, rect.top, rect.right, rect.bottom);
}

CGRect MacOS_qdRectToCGRect(const QDRect& rect) { return MacOS_toCGRect(MacOS_fromQDRect(rect)); }

Size toWholeSize(double width, double height) {
  return {std::max(0, saturate(width)), std::max(0, saturate(height))};
}

}  // namespace Wexel
