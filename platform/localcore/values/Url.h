#pragma once

#include <optional>
#include <string>

#include "platform/localcore/base/Object.h"

namespace localcore {

// The parts of a URL, with their escapes as written.
struct UrlParts {
  std::string scheme;
  std::optional<std::string> host;  // with the user, if one is named; none without "//"
  std::string port;
  std::string path;
  std::string query;
  std::string fragment;

  // Takes any text, a relative reference too.
  static UrlParts split(std::string_view text);
  // Takes each part as it is to be written, escapes included, so that the parts a URL answers make
  // it again: a `%` starts an escape. Each part stays in its own field: a delimiter that would end
  // a part early is escaped. Fails where that cannot be done, as for a scheme that is none, a port
  // that holds what would end it, or a host that names a user or a port besides the host.
  static UrlParts join(const std::string& scheme, const std::string& host, const std::string& port,
                       const std::string& path, const std::string& query,
                       const std::string& fragment);
  std::string text() const;

  bool operator==(const UrlParts&) const = default;
};

// A URL with a scheme. The product's own are morvane://HOST/PROJECT/path, where a folder's ends in
// a slash. It never changes.
class Url : public Object {
 public:
  using Kind = QCURL;

  // Fails without a scheme, with a part that holds an escaped NUL, or with a port that is no
  // number.
  explicit Url(std::string_view text);
  explicit Url(const UrlParts& parts) : Url(parts.text()) {}

  // Both take a plain path and escape it.
  static Ref<Url> ofFile(const std::string& absolutePath, bool isFolder);
  static Ref<Url> onLocalServer(const std::string& path, const std::string& query = "");

  const std::string& text() const { return text_; }
  const UrlParts& parts() const { return parts_; }
  std::string hostName() const;

  bool isProductUrl() const;
  bool isOnThisMachine() const;
  bool isFolder() const { return parts_.path.empty() || parts_.path.ends_with('/'); }

  // These have their escapes replaced. Empty segments are left out.
  std::vector<std::string> segments() const;
  std::string projectName() const;
  std::string fileName() const;
  std::string fileBase() const;
  std::string fileExtension() const;
  std::optional<std::string> queryValue(std::string_view key) const;
  // None unless this is a file URL of this machine.
  std::optional<std::string> filePath() const;

  // The folder that holds this; null at the top.
  Ref<Url> parent() const;
  // From the top down to this URL.
  List<Url> crumbs();

  Ref<Url> resolve(std::string_view reference) const;
  // What resolves to `target` from here: its whole text when it is on another server.
  std::string referenceTo(const Url& target) const;

 private:
  std::string text_;
  UrlParts parts_;
};

// Slashes stay.
std::string escapePath(std::string_view path);
std::string unescape(std::string_view text);

}  // namespace localcore
