/*
 * Cuts a specifier's text into parts and writes changed parts back. The text is the only state:
 * split() takes views of it, a setter replaces a view, and join() writes a new text from all five.
 * Changing the locale or version first needs a match from findLocale or findVersion.
 */
#include "messaging/Specifier.h"

#include <charconv>

#include "messaging/Targets.h"

namespace KtObjects {
namespace {

using Specifier = Parleyn::Specifier;

// Cuts `text` at the first `separator` and answers what followed it.
std::string_view cutAfter(std::string_view& text, char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return {};
  const std::string_view tail = text.substr(at + 1);
  text = text.substr(0, at);
  return tail;
}

void appendPart(KoString& text, char separator, std::string_view part) {
  if (!part.empty()) text.append(separator).append(part);
}

}  // namespace

Specifier::Specifier(const KoString& text, bool resolving)
    : KoString(text.length() <= kLongestText ? text.toLower() : KoString()) {
  if (resolving) resolve(true);
}

Specifier::Parts Specifier::split() const {
  Parts parts;
  parts.name = view();
  // The '-' is cut before the '_', because a locale holds a '_' itself: "editor-en_us" cut at '_'
  // first would give the name "editor-en".
  parts.subTarget = cutAfter(parts.name, '#');
  parts.locale = cutAfter(parts.name, '-');
  parts.instance = cutAfter(parts.name, '_');
  // A leading digit tells a version from a locale: "3.0-en_us" becomes version "3.0" and locale
  // "en_us", while a plain "en_us" stays a locale.
  if (!parts.locale.empty() && parts.locale.front() >= '0' && parts.locale.front() <= '9') {
    parts.version = parts.locale;
    parts.locale = cutAfter(parts.version, '-');
  }
  return parts;
}

void Specifier::join(const Parts& parts) {
  // The parts still point into the present text, so the new one is built apart and assigned last.
  KoString text(parts.name);
  appendPart(text, '_', parts.instance);
  appendPart(text, '-', parts.version);
  appendPart(text, '-', parts.locale);
  appendPart(text, '#', parts.subTarget);
  KoString::operator=(std::move(text));
}

KoString Specifier::getName() const { return split().name; }
KoString Specifier::getInstance() const { return split().instance; }
KoString Specifier::getVersion() const { return split().version; }
KoString Specifier::getLocale() const { return split().locale; }
KoString Specifier::getSubTarget() const { return split().subTarget; }

void Specifier::setInstance(std::string_view instance) {
  Parts parts = split();
  parts.instance = instance;
  join(parts);
}

void Specifier::setSubTarget(std::string_view subTarget) {
  Parts parts = split();
  parts.subTarget = subTarget;
  join(parts);
}

bool Specifier::setLocale(const KoString& locale) {
  Parts parts = split();
  KoString found = locale;
  if (!findLocale(parts.name, parts.version, found)) return false;
  parts.locale = found;
  join(parts);
  return true;
}

bool Specifier::setVersion(const KoString& version) {
  Parts parts = split();
  KoString foundLocale = parts.locale;
  KoString foundVersion = version;
  // Both arguments go in as wishes and come back as the match: with 2.5 and 3.1 registered,
  // "-2.99" stores 2.5.
  if (!findVersion(parts.name, foundLocale, foundVersion)) return false;
  parts.version = foundVersion;
  parts.locale = foundLocale;
  join(parts);
  return getLocale() == foundLocale || setLocale(foundLocale);
}

double Specifier::versionNumber(std::string_view version) {
  double number = 0;
  // Text without a leading number leaves the 0 in place. Versions compare as decimals, so "2.10"
  // equals 2.1 and lies below 2.9.
  std::from_chars(version.data(), version.data() + version.size(), number);
  return number;
}

}  // namespace KtObjects
