// Between the toolkit's texts and rectangles and the platform's.
#pragma once

#include "platform/carbon/HelpTags.h"
#include "platform/carbon/Types.h"
#include "platform/corefoundation/CFString.h"
#include "ui/core/Types.h"

namespace Wexel {

// Both convert line ends. Null gives the empty text.
String MacOS_stringFromCFString(CFStringRef text);
CFRef<CFStringRef> MacOS_createCFString(const String& text);

// A text on its way to the platform, or the output of one of its "Copy" calls.
class CFStringHolder {
 public:
  CFStringHolder() = default;
  explicit CFStringHolder(const String& text) : text_(MacOS_createCFString(text)) {}

  CFStringRef* ref() { return text_.out(); }
  CFStringRef get() const { return text_.get(); }
  String toString() const { return MacOS_stringFromCFString(get()); }

 private:
  CFRef<CFStringRef> text_;
};

// The text of help content that was just read, which it releases; empty for other content.
String MacOS_takeHelpText(const HMHelpContentRec& content);

// Truncates toward zero, and stops at the ends of the range.
int16_t MacOS_toCoordinate(double value);

CGRect MacOS_toCGRect(const Rect& rect);
inline HIRect MacOS_toHIRect(const Rect& rect) { return MacOS_toCGRect(rect); }
Rect MacOS_fromCGRect(const CGRect& rect);
QDRect MacOS_toQDRect(const Rect& rect);
Rect MacOS_fromQDRect(const QDRect& rect);
CGRect MacOS_qdRectToCGRect(const QDRect& rect);

inline Rect movedBy(const Rect& rect, double dx, double dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Without fractions, and not below zero.
Size toWholeSize(double width, double height);

}  // namespace Wexel
