// The core's URLs, the product's own above all: the first line of the input is a URL, the rest a
// reference to resolve against it. Whatever the reference resolves to must be reached again by the
// reference that the URL answers for it.

#include "FuzzInput.h"
#include "platform/localcore/base/Failure.h"
#include "platform/localcore/values/Url.h"

using localcore::Ref;
using localcore::Url;

namespace {

void takeApart(Url& url) {
  url.hostName();
  url.isProductUrl();
  url.isOnThisMachine();
  url.segments();
  url.projectName();
  url.fileName();
  url.fileBase();
  url.fileExtension();
  url.queryValue("version");
  url.filePath();
  for (Ref<Url> parent = url.parent(); parent; parent = parent->parent()) parent->text();
  url.crumbs();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = Fuzz::textOf(data, size);
  const size_t newline = std::min(text.find('\n'), text.size());
  const std::string_view base = text.substr(0, newline);
  const std::string_view reference = text.substr(std::min(newline + 1, text.size()));

  localcore::UrlParts::split(text).text();
  localcore::escapePath(text);
  localcore::unescape(text);
  try {
    const Ref url = localcore::make<Url>(base);
    takeApart(*url);
    const Ref target = url->resolve(reference);
    takeApart(*target);
    // Dot segments are kept as written but removed by resolving, so some URLs cannot be reached.
    if (url->resolve(target->text())->text() == target->text()) {
      const Ref back = url->resolve(url->referenceTo(*target));
      Fuzz::require(back->text() == target->text(), "a URL's reference resolves elsewhere");
    }
  } catch (const localcore::Failure&) {
  }
  return 0;
}
