#pragma once

#include <algorithm>
#include <string_view>

namespace ParleynUtils {

// Takes the text up to `separator`, or all of it, off the front of `text`, and drops the separator.
inline std::string_view takeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

}  // namespace ParleynUtils
