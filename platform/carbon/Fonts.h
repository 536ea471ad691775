#pragma once

// Font families, text styles and the drawing of styled text.

#include <cstddef>
#include <span>

#include "platform/carbon/Types.h"
#include "platform/corefoundation/CFString.h"

// --- Families ------------------------------------------------------------------------------------

using ATSFontFamilyRef = int32_t;
using FMFontFamily = int16_t;  // 0 is the system's sans-serif family
using FMFont = uint32_t;       // a family in one style

constexpr ATSFontFamilyRef kATSFontFamilyRefUnknown = -1;
constexpr OSStatus kFMInvalidFontFamilyErr = -981;

constexpr int16_t kFontStyleBold = 1;
constexpr int16_t kFontStyleItalic = 2;

// Finds an installed family, ignoring case. The customary names (Lucida Grande, Geneva, Helvetica,
// Arial; Times, Times New Roman; Courier, Courier New, Monaco) always resolve, to a sans-serif, a
// serif and a monospaced family, and without connecting to the display.
ATSFontFamilyRef ATSFontFamilyFindFromName(CFStringRef name);
FMFontFamily FMGetFontFamilyFromATSFontFamilyRef(ATSFontFamilyRef family);
OSStatus FMGetFontFromFontFamilyInstance(FMFontFamily family, int16_t style, FMFont* font);

// --- Styles --------------------------------------------------------------------------------------

using Fixed = int32_t;  // 16.16
constexpr float kFixedOne = 65536;

struct ATSURGBAlphaColor {
  float red, green, blue, alpha;
};

// Each with the type of its value.
enum ATSUAttributeTag {
  kATSUQDBoldfaceTag = 256,     // bool
  kATSUQDItalicTag = 257,       // bool
  kATSUFontTag = 261,           // FMFont
  kATSUSizeTag = 262,           // Fixed
  kATSUAscentTag = 284,         // Fixed, read only
  kATSUDescentTag = 285,        // Fixed, read only
  kATSULeadingTag = 286,        // Fixed, read only
  kATSURGBAlphaColorTag = 288,  // ATSURGBAlphaColor
};

struct ATSUAttribute {
  template <typename Value>
  ATSUAttribute(ATSUAttributeTag name, const Value& data)
      : tag(name), size(sizeof data), value(&data) {}

  ATSUAttributeTag tag;
  size_t size;
  const void* value;
};

constexpr OSStatus kATSUInvalidAttributeSizeErr = -8798;
constexpr OSStatus kATSUInvalidAttributeTagErr = -8799;

struct OpaqueATSUStyle;
using ATSUStyle = OpaqueATSUStyle*;

// A new style is the system font in black.
OSStatus ATSUCreateStyle(ATSUStyle* style);
OSStatus ATSUCreateAndCopyStyle(ATSUStyle original, ATSUStyle* copy);
OSStatus ATSUDisposeStyle(ATSUStyle style);
OSStatus ATSUSetAttributes(ATSUStyle style, std::span<const ATSUAttribute> attributes);

// Reads the ascent, descent or leading, which are whole numbers.
OSStatus ATSUGetAttribute(ATSUStyle style, ATSUAttributeTag tag, Fixed* value);

// --- Drawing -------------------------------------------------------------------------------------

constexpr OSStatus kTXNAlreadyInitializedErr = -22012;

// Answers kTXNAlreadyInitializedErr from the second call on.
OSStatus TXNInitTextension();

// Draws the text from the top left corner of `box`, breaking it at CR, LF and CRLF only. The box
// counts downwards from the top of the current port, while the context must count upwards from its
// bottom.
OSStatus TXNDrawUnicodeTextBox(const UniChar* text, size_t length, const QDRect* box,
                               ATSUStyle style, CGContextRef context);
