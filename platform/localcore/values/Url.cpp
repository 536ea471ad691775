#include "platform/localcore/values/Url.h"

#include <algorithm>
#include <charconv>

#include "platform/localcore/base/Failure.h"
#include "platform/localcore/values/Text.h"

namespace localcore {

namespace {

constexpr auto npos = std::string_view::npos;
constexpr char kProductScheme[] = "morvane";
constexpr char kLocalHost[] = "localhost";

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isAlphanumericOr(char c, std::string_view others) {
  return isLetter(c) || (c >= '0' && c <= '9') || others.find(c) != npos;
}

bool isScheme(std::string_view text) {
  return !text.empty() && isLetter(text.front()) &&
         std::ranges::all_of(text, [](char c) { return isAlphanumericOr(c, "+-."); });
}

// Cuts off the first `mark` and answers what followed it.
std::string takeAfter(std::string_view& text, char mark) {
  const size_t at = text.find(mark);
  if (at == npos) return "";
  return std::string(std::exchange(text, text.substr(0, at)).substr(at + 1));
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t at; (at = text.find(separator)) != npos; text.remove_prefix(at + 1)) {
    pieces.push_back(text.substr(0, at));
  }
  pieces.push_back(text);
  return pieces;
}

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

std::string withoutDotSegments(const std::string& path) {
  if (!path.starts_with('/')) return path;
  std::string result;
  bool endsInDots = false;
  for (std::string_view segment : splitAt(std::string_view(path).substr(1), '/')) {
    endsInDots = segment == "." || segment == "..";
    if (segment == ".." && !result.empty()) result.erase(result.rfind('/'));
    if (!endsInDots) result.append("/").append(segment);
  }
  return endsInDots ? result + "/" : result;
}

// The dot that starts a name's extension. A leading one does not.
size_t extensionDot(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == 0 ? npos : dot;
}

}  // namespace

std::string escapePath(std::string_view path) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escaped;
  for (const unsigned char c : path) {
    if (isAlphanumericOr(c, "/-._~!$'()*,@")) {
      escaped += c;
    } else {
      escaped += {'%', kDigits[c / 16], kDigits[c % 16]};
    }
  }
  return escaped;
}

std::string unescape(std::string_view text) {
  std::string plain;
  for (size_t at = 0; at < text.size(); ++at) {
    const std::string_view digits = text.substr(at + 1, 2);
    unsigned char byte = 0;
    if (text[at] == '%' &&
        std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() == 2) {
      plain += byte;
      at += 2;
    } else {
      plain += text[at];
    }
  }
  return plain;
}

UrlParts UrlParts::split(std::string_view text) {
  UrlParts parts;
  parts.fragment = takeAfter(text, '#');
  parts.query = takeAfter(text, '?');
  if (const size_t colon = text.find(':'); colon != npos && isScheme(text.substr(0, colon))) {
    parts.scheme = text.substr(0, colon);
    text.remove_prefix(colon + 1);
  }
  if (text.starts_with("//")) {
    const std::string_view authority = text.substr(2, text.find('/', 2) - 2);
    text.remove_prefix(2 + authority.size());
    const size_t last = authority.find_last_of(":]@");
    const bool hasPort = last != npos && authority[last] == ':';
    parts.host = authority.substr(0, hasPort ? last : npos);
    if (hasPort) parts.port = authority.substr(last + 1);
  }
  parts.path = text;
  return parts;
}

namespace {

// The delimiters are ASCII.
std::string escaping(std::string_view text, std::string_view delimiters) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    if (delimiters.find(c) == npos) {
      escaped += c;
    } else {
      escaped += {'%', kDigits[c / 16], kDigits[c % 16]};
    }
  }
  return escaped;
}

// A host part names the host alone. An `@` would make what stands before it a user, and a colon
// outside a bracketed address would start a port; escaped, either would name another host.
bool namesHostAlone(std::string_view host) {
  if (host.find('@') != npos) return false;
  const bool isBracketed = host.starts_with('[') && host.find(']') == host.size() - 1;
  return isBracketed || host.find(':') == npos;
}

}  // namespace

UrlParts UrlParts::join(const std::string& scheme, const std::string& host, const std::string& port,
                        const std::string& path, const std::string& query,
                        const std::string& fragment) {
  if (!isScheme(scheme)) fail(StatusCode::kIllegalUrl, inQuotes(scheme) + " is no scheme");
  if (!namesHostAlone(host)) {
    fail(StatusCode::kIllegalUrl, inQuotes(host) + " names more than a host");
  }
  UrlParts parts{scheme,  escaping(host, "/?#"), port, escaping(path, "?#"), escaping(query, "#"),
                 fragment};
  if (host.empty() && !path.starts_with('/')) {
    parts.host.reset();
  } else if (!parts.path.empty() && !parts.path.starts_with('/')) {
    parts.path.insert(0, "/");
  }

  // What may still spill over is a port that holds a delimiter, which cannot be escaped.
  if (split(parts.text()) != parts) {
    fail(StatusCode::kIllegalUrl,
         "The host " + inQuotes(host) + " and the port " + inQuotes(port) + " make no URL");
  }
  return parts;
}

std::string UrlParts::text() const {
  const auto marked = [](char mark, const std::string& part) {
    return part.empty() ? "" : mark + part;
  };
  std::string text = scheme.empty() ? "" : scheme + ":";
  if (host) text += "//" + *host + marked(':', port);
  if (host && !path.empty() && !path.starts_with('/')) text += '/';
  return text + path + marked('?', query) + marked('#', fragment);
}

Url::Url(std::string_view text) : text_(text), parts_(UrlParts::split(text)) {
  if (parts_.scheme.empty()) fail(StatusCode::kIllegalUrl, inQuotes(text) + " is no URL");
  // Names, paths and values end at a NUL, so a part holding one would name something else.
  const std::string escaped[] = {parts_.host.value_or(""), parts_.port, parts_.path, parts_.query,
                                 parts_.fragment};
  if (std::ranges::any_of(
          escaped, [](const std::string& part) { return unescape(part).find('\0') != npos; })) {
    fail(StatusCode::kIllegalUrl, inQuotes(text) + " holds an escaped NUL");
  }
  if (!std::ranges::all_of(parts_.port, [](char c) { return c >= '0' && c <= '9'; })) {
    fail(StatusCode::kIllegalUrl, "The port " + inQuotes(parts_.port) + " is no number");
  }
}

Ref<Url> Url::ofFile(const std::string& absolutePath, bool isFolder) {
  const bool addSlash = isFolder && !absolutePath.ends_with('/');
  return make<Url>("file://" + escapePath(absolutePath) + (addSlash ? "/" : ""));
}

Ref<Url> Url::onLocalServer(const std::string& path, const std::string& query) {
  return make<Url>(UrlParts{kProductScheme, kLocalHost, "", '/' + escapePath(path), query, ""});
}

std::string Url::hostName() const {
  const std::string host = parts_.host.value_or("");
  return host.substr(host.rfind('@') + 1);
}

bool Url::isProductUrl() const { return lowerCase(parts_.scheme) == kProductScheme; }

bool Url::isOnThisMachine() const {
  const std::string name = lowerCase(hostName());
  return name.empty() || name == kLocalHost || name == "127.0.0.1" || name == "[::1]";
}

std::vector<std::string> Url::segments() const {
  std::vector<std::string> segments;
  for (std::string_view segment : splitAt(parts_.path, '/')) {
    if (!segment.empty()) segments.push_back(unescape(segment));
  }
  return segments;
}

std::string Url::projectName() const {
  const auto names = segments();
  return isProductUrl() && !names.empty() ? names.front() : "";
}

std::string Url::fileName() const {
  const auto names = segments();
  return names.empty() ? "" : names.back();
}

std::string Url::fileBase() const {
  const std::string name = fileName();
  return name.substr(0, extensionDot(name));
}

std::string Url::fileExtension() const {
  const std::string name = fileName();
  const size_t dot = extensionDot(name);
  return dot == npos ? "" : name.substr(dot + 1);
}

std::optional<std::string> Url::queryValue(std::string_view key) const {
  for (std::string_view pair : splitAt(parts_.query, '&')) {
    const std::string value = takeAfter(pair, '=');
    if (pair == key) return unescape(value);
  }
  return std::nullopt;
}

std::optional<std::string> Url::filePath() const {
  if (lowerCase(parts_.scheme) != "file" || !isOnThisMachine()) return std::nullopt;
  std::string path = unescape(parts_.path);
  if (!path.starts_with('/') || path.find('\0') != npos) return std::nullopt;
  if (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path;
}

Ref<Url> Url::parent() const {
  const size_t nameEnd = parts_.path.find_last_not_of('/');
  if (nameEnd == npos || !parts_.path.starts_with('/')) return nullptr;
  return make<Url>(UrlParts{parts_.scheme, parts_.host, parts_.port,
                            folderOf(parts_.path.substr(0, nameEnd)), "", ""});
}

List<Url> Url::crumbs() {
  List<Url> crumbs;
  for (Ref<Url> url(this); url; url = url->parent()) crumbs.push_back(url);
  std::ranges::reverse(crumbs);
  return crumbs;
}

Ref<Url> Url::resolve(std::string_view reference) const {
  UrlParts target = UrlParts::split(reference);
  if (target.scheme.empty() && !target.host) {
    target.host = parts_.host;
    target.port = parts_.port;
    if (target.path.empty()) {
      target.path = parts_.path;
      if (target.query.empty()) target.query = parts_.query;
    } else if (!target.path.starts_with('/')) {
      target.path.insert(0, parts_.path.empty() ? "/" : folderOf(parts_.path));
    }
  }
  if (target.scheme.empty()) target.scheme = parts_.scheme;
  target.path = withoutDotSegments(target.path);
  return make<Url>(target);
}

std::string Url::referenceTo(const Url& target) const {
  const UrlParts& there = target.parts_;
  // A path that is not rooted keeps its dot segments when resolved against, so ".." cannot climb.
  const bool rooted = parts_.path.empty() || parts_.path.starts_with('/');
  if (there.scheme != parts_.scheme || there.host != parts_.host || there.port != parts_.port ||
      !there.path.starts_with('/') || !rooted) {
    return target.text_;
  }

  // Resolving removes the dot segments of this folder too, so they count for no level.
  const std::string here = withoutDotSegments(parts_.path.empty() ? "/" : folderOf(parts_.path));
  const std::string common = folderOf({here.begin(), std::ranges::mismatch(here, there.path).in1});
  std::string path;
  for (const char c : here.substr(common.size())) path += c == '/' ? "../" : "";
  path += there.path.substr(common.size());

  // Nothing at all would mean this URL, and a colon might be taken for the end of a scheme.
  if (path.empty() || path.find(':') < path.find('/') || path.starts_with('/'))
    path.insert(0, "./");
  return UrlParts{"", std::nullopt, "", path, there.query, there.fragment}.text();
}

}  // namespace localcore
