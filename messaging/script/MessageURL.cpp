/*
 * Fills a message from a URL's path and query by cutting parts off the front of each.
 */
#include "messaging/script/MessageURL.h"

#include <utility>

#include "messaging/Text.h"

namespace KtObjects {
namespace {

using ParleynUtils::takeUntil;

// After two separators in a row, all the rest is one part.
std::string_view takePart(std::string_view& text, char separator) {
  const std::string_view part = takeUntil(text, separator);
  return part.empty() ? std::exchange(text, {}) : part;
}

}  // namespace

void readMessageURL(std::string_view path, std::string_view query, Parleyn::Message& message) {
  // Drops the empty part before the leading slash. Of "/a/b/c" the target becomes "a#b", and "c"
  // is not used; "//a/b" gives the target "a/b".
  takeUntil(path, '/');
  message.target = takePart(path, '/');
  if (!path.empty()) message.target.append('#').append(takePart(path, '/'));

  while (!query.empty()) {
    // "a=1&&b=2&c=3" gives the parts "a=1" and "b=2&c=3", so the value of "b" is "2&c=3".
    std::string_view value = takePart(query, '&');
    const std::string_view name = takeUntil(value, '=');
    if (name == "body") {
      // A later "body" replaces an earlier one.
      message.body = value;
    } else {
      message.setHeader(name, value);
    }
  }
}

}  // namespace KtObjects
