#include "platform/corefoundation/CFURL.h"

#include <algorithm>
#include <charconv>

namespace {

using View = std::u16string_view;

constexpr int32_t kHighestPort = 65535;

bool isLetter(char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }
bool isControl(char16_t c) { return c < ' ' || c == 0x7F; }

bool isLetterDigitOr(View others, char16_t c) {
  return isLetter(c) || isDigit(c) || others.find(c) != View::npos;
}

// Cuts `text` at the first `separator` and answers what followed it.
CFURL::Part cutAfter(View& text, char16_t separator) {
  const size_t at = text.find(separator);
  if (at == View::npos) return {};
  return std::exchange(text, text.substr(0, at)).substr(at + 1);
}

CFURL::Part takeScheme(View& text) {
  View scheme = text;
  const auto rest = cutAfter(scheme, ':');
  if (!rest || scheme.empty() || !isLetter(scheme.front())) return {};
  if (!std::ranges::all_of(scheme, [](char16_t c) { return isLetterDigitOr(u"+-.", c); }))
    return {};
  text = *rest;
  return scheme;
}

int32_t parsePort(View digits) {
  int32_t port = 0;
  for (char16_t c : digits) {
    port = port * 10 + (c - '0');
    if (!isDigit(c) || port > kHighestPort) return -1;
  }
  return digits.empty() ? -1 : port;
}

void parseLocation(View location, CFURL::Parts& parts) {
  if (location.empty()) return;
  parts.location = location;
  if (const size_t at = location.rfind('@'); at != View::npos) {
    parts.user = location.substr(0, std::min(at, location.find(':')));
    location.remove_prefix(at + 1);
  }

  // The colons of an IPv6 address are inside brackets.
  const size_t bracket = location.starts_with('[') ? location.find(']') : View::npos;
  const size_t colon = location.find(':', bracket == View::npos ? 0 : bracket);
  if (colon != View::npos) parts.port = parsePort(location.substr(colon + 1));
  const View host =
      bracket == View::npos ? location.substr(0, colon) : location.substr(1, bracket - 1);
  if (!host.empty()) parts.host = host;
}

CFURL::Parts parse(View text) {
  CFURL::Parts parts;
  parts.scheme = takeScheme(text);
  parts.decomposable = !parts.scheme || text.starts_with('/');
  if (!parts.decomposable) return parts;

  parts.fragment = cutAfter(text, '#');
  parts.query = cutAfter(text, '?');
  if (text.starts_with(u"//")) {
    const size_t end = std::min(text.find('/', 2), text.size());
    parseLocation(text.substr(2, end - 2), parts);
    text.remove_prefix(end);
  }
  parts.parameter = cutAfter(text, ';');
  parts.path = text;
  return parts;
}

CFStringRef copy(const CFURL::Part& part) { return part ? makeCFString(*part).release() : nullptr; }

std::string escapePath(std::string_view path) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string escaped;
  for (uint8_t byte : path) {
    if (isLetterDigitOr(u"/-._~", byte)) {
      escaped += static_cast<char>(byte);
    } else {
      escaped += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    }
  }
  return escaped;
}

// Nothing for a malformed escape, or for a NUL, which would cut the path short.
std::optional<std::string> unescapePath(std::string_view escaped) {
  std::string path;
  for (size_t i = 0; i < escaped.size(); ++i) {
    uint8_t byte = escaped[i];
    if (byte == '%') {
      if (escaped.size() - i < 3) return {};
      const char* digits = &escaped[i + 1];
      if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2 || byte == 0) return {};
      i += 2;
    }
    path += static_cast<char>(byte);
  }
  return path;
}

}  // namespace

CFURL::CFURL(CFRef<CFStringRef> text)
    : text_(std::move(text)), parts_(parse(text_.get()->units())) {}

CFURLRef CFURLCreateWithString(CFAllocatorRef, CFStringRef text, std::nullptr_t) {
  if (!text || text->units().empty() || std::ranges::any_of(text->units(), isControl))
    return nullptr;
  return new CFURL(CFRef<CFStringRef>::retain(text));
}

CFURLRef CFURLCreateWithBytes(CFAllocatorRef allocator, const uint8_t* bytes, CFIndex count,
                              CFStringEncoding encoding, std::nullptr_t) {
  const CFRef text(CFStringCreateWithBytes(allocator, bytes, count, encoding));
  return CFURLCreateWithString(allocator, text.get(), nullptr);
}

CFStringRef CFURLGetString(CFURLRef url) { return url->text(); }
bool CFURLCanBeDecomposed(CFURLRef url) { return url->parts().decomposable; }
CFStringRef CFURLCopyScheme(CFURLRef url) { return copy(url->parts().scheme); }
CFStringRef CFURLCopyNetLocation(CFURLRef url) { return copy(url->parts().location); }
CFStringRef CFURLCopyUserName(CFURLRef url) { return copy(url->parts().user); }
CFStringRef CFURLCopyHostName(CFURLRef url) { return copy(url->parts().host); }
CFStringRef CFURLCopyPath(CFURLRef url) { return copy(url->parts().path); }
int32_t CFURLGetPortNumber(CFURLRef url) { return url->parts().port; }

CFStringRef CFURLCopyParameterString(CFURLRef url, std::nullptr_t) {
  return copy(url->parts().parameter);
}

CFStringRef CFURLCopyQueryString(CFURLRef url, std::nullptr_t) { return copy(url->parts().query); }
CFStringRef CFURLCopyFragment(CFURLRef url, std::nullptr_t) { return copy(url->parts().fragment); }

namespace {

CFURLRef createFileURL(std::string_view path, bool isDirectory) {
  if (path.empty()) return nullptr;
  std::string text = escapePath(path);
  if (isDirectory && !text.ends_with('/')) text += '/';
  return new CFURL(makeCFString(text.starts_with('/') ? "file://" + text : text));
}

// The escapes of a path are ASCII, so its text gives its bytes exactly.
std::optional<std::string> fileSystemBytes(CFURLRef url) {
  const CFURL::Parts& parts = url->parts();
  if (parts.scheme.value_or(u"file") != u"file" || !parts.path) return std::nullopt;
  auto path = unescapePath(makeCFString(*parts.path).get()->utf8());
  if (path && path->size() > 1 && path->ends_with('/')) path->pop_back();
  return path;
}

}  // namespace

CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef, CFStringRef path, CFURLPathStyle,
                                       bool isDirectory) {
  return path ? createFileURL(path->utf8(), isDirectory) : nullptr;
}

CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle) {
  const std::optional<std::string> path = fileSystemBytes(url);
  return path ? makeCFString(*path).release() : nullptr;
}

CFURLRef CFURLCreateFromFileSystemRepresentation(CFAllocatorRef, const uint8_t* buffer,
                                                 CFIndex length, bool isDirectory) {
  if (!buffer || length <= 0) return nullptr;
  return createFileURL({reinterpret_cast<const char*>(buffer), static_cast<size_t>(length)},
                       isDirectory);
}

bool CFURLGetFileSystemRepresentation(CFURLRef url, bool, uint8_t* buffer, CFIndex maxLength) {
  const std::optional<std::string> path = url ? fileSystemBytes(url) : std::nullopt;
  if (!path || !buffer || std::ssize(*path) >= maxLength) return false;
  std::ranges::copy(*path, buffer);
  buffer[path->size()] = 0;
  return true;
}
