#include "ui/events/FontDescription.h"

#include <charconv>
#include <cmath>

#include "ui/core/RuntimeError.h"
#include "ui/core/Values.h"
#include "ui/core/WexelBase.h"
#include "ui/events/Constants.h"
#include "ui/events/UIFont.h"

namespace Wexel {
namespace {

// A description whose style has not been checked yet, because an argument may still replace it.
struct Request {
  explicit Request(const String& family)
      : font(FontDescription::resolveApplicationFont(family)), style(font.style) {}

  FontDescription font;
  Variant style;
};

// Cuts off and answers the text before the first of `stops`, or all of it.
String takeUntil(String& text, const char* stops) {
  const int32_t stop = text.findAny(stops);
  const int32_t end = stop == String::kNotFound ? text.length() : stop;
  return std::exchange(text, text.substr(end)).substr(0, end);
}

bool skip(String& text, const String& prefix) {
  if (!text.startsWith(prefix)) return false;
  text = text.substr(prefix.length());
  return true;
}

// Whatever follows the number is ignored, as in "12pt".
double parseSize(const String& text) {
  String number = text.strip();
  skip(number, "+");
  const std::string digits = number.utf8();
  double size = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), size);
  if (!std::isfinite(size) || size <= 0) throw RuntimeError(kBadArgument);
  return size;
}

Request parseName(String rest) {
  Request request(takeUntil(rest, "|-:").strip());
  if (skip(rest, "||")) request.font.substitute = takeUntil(rest, "-:").strip();
  if (skip(rest, "-")) request.style = takeUntil(rest, ":");
  if (skip(rest, ":")) request.font.size = parseSize(rest);
  return request;
}

Request parseFamilies(String rest) {
  Request request(takeUntil(rest, "|").strip());
  if (skip(rest, "||")) request.font.substitute = rest.strip();
  return request;
}

Request readFontObject(const Variant& value) {
  const Ref<LiveObject> object = toLiveObject(value);
  const auto property = [&](const char* name) {
    Variant result;
    if (object)
      ignoreCode(object->getByName(name, result), "a property that cannot be read is undefined");
    return result;
  };

  const Variant family = property("family");
  if (!family.isDefined()) throw RuntimeError(kBadArgument, value);
  Request request(family.getString());
  if (const Variant substitute = property("substitute"); substitute.isDefined()) {
    request.font.substitute = substitute.getString();
  }
  if (const Variant style = property("style"); style.isDefined()) request.style = style;
  if (const Variant size = property("size"); size.isDefined())
    request.font.size = checkFinite(size);
  return request;
}

Request readFirstArgument(const Variant& value, bool familiesOnly) {
  if (value.isLiveObject() || value.isScriptObject()) return readFontObject(value);
  if (!value.isString()) throw RuntimeError(kBadArgument, value);
  const String name = value.getString().strip();
  return familiesOnly ? parseFamilies(name) : parseName(name);
}

uint32_t toFontStyle(const Variant& value) {
  if (value.isNumber()) {
    const uint32_t style = toUnsigned(value);
    if (style > FontStyle::kBoldItalic) throw RuntimeError(kInvalidFontStyle, value);
    return style;
  }
  if (!value.isDefined()) return FontStyle::kRegular;
  if (!value.isString()) throw RuntimeError(kBadArgument, value);

  const String name = value.getString().toUpper();
  Variant style = FontStyle::kRegular;
  if (!name.empty() && makeFontStyleObject()->getByName(name, style) != kOk) {
    throw RuntimeError(kInvalidFontStyle, name);
  }
  return style.getUnsignedInteger();
}

}  // namespace

FontDescription FontDescription::fromArguments(const Array& args) {
  if (args.empty()) throw RuntimeError(kMissingArgument);

  const bool hasStyleArgument = args.length() >= 3;
  auto [font, style] = readFirstArgument(args[0], hasStyleArgument);
  if (hasStyleArgument) style = args[1];
  if (args.length() > 1) font.size = toNumber(args[hasStyleArgument ? 2 : 1]);

  font.style = toFontStyle(style);
  if (font.size < 0) throw RuntimeError(kBadArgument, font.size);
  return font;
}

FontDescription FontDescription::resolveApplicationFont(const String& name) {
  Variant fonts;
  Variant alias;
  if (WexelBase* toolkit = WexelBase::get())
    ignoreCode(toolkit->getByName("applicationFonts", fonts),
               "without application fonts there is no alias");
  if (LiveObject* aliases = fonts.getLiveObject())
    ignoreCode(aliases->getByName(name.toLower(), alias), "a name without an alias is a font name");

  const auto* font = alias.as<UIFont>();
  if (!font) return {.family = name};
  return {.family = font->getFamily(), .style = font->getStyle(), .size = font->getSize()};
}

Ref<LiveObject> makeFontStyleObject() {
  static const auto constants = Constants::make(0, {"REGULAR", "BOLD", "ITALIC", "BOLDITALIC"});
  return constants->makeObject();
}

}  // namespace Wexel
