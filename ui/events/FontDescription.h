#pragma once

#include "ui/core/Types.h"

namespace Wexel {

namespace FontStyle {
inline constexpr uint32_t kRegular = 0;
inline constexpr uint32_t kBold = 1;
inline constexpr uint32_t kItalic = 2;
inline constexpr uint32_t kBoldItalic = kBold | kItalic;
}  // namespace FontStyle

// Which font a script asks for.
struct FontDescription {
  // Reads the arguments of newFont, and throws RuntimeError for bad ones:
  //
  //   ("Family||Substitute-Style:Size")       all but the family are optional
  //   (name, size)                            the same with another size
  //   ("Family||Substitute", style, size)     here "-" and ":" belong to the family
  //   ({family, substitute, style, size})     may be followed by the same arguments
  static FontDescription fromArguments(const Array& args);

  // The application font of that alias ("dialog"), or else the plain family of that name.
  static FontDescription resolveApplicationFont(const String& name);

  String family;
  String substitute = {};
  uint32_t style = FontStyle::kRegular;
  double size = 10;
};

// A new object with the constants REGULAR, BOLD, ITALIC and BOLDITALIC.
Ref<LiveObject> makeFontStyleObject();

}  // namespace Wexel
