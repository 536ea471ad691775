#pragma once

#include "messaging/Specifier.h"

namespace KtObjects {

// The parts of "group/version/member". All are empty for a text with fewer than two slashes.
struct GroupEntry {
  explicit GroupEntry(std::string_view text) {
    const size_t first = text.find('/');
    const size_t last = text.rfind('/');
    isValid = first != last;
    if (!isValid) return;
    group = text.substr(0, first);
    version = text.substr(first + 1, last - first - 1);
    member = Parleyn::Specifier(text.substr(last + 1));
  }

  bool isValid;
  KoString group;
  KoString version;
  Parleyn::Specifier member;
};

}  // namespace KtObjects
