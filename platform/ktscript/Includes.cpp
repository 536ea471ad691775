/*
 * Walks the head of a script line by line, collecting include names, and stops at the first line
 * that is real code; from there on the text is copied unchanged.
 */
#include "platform/ktscript/Includes.h"

#include <optional>

namespace KtScript {

using KtCore::String;

namespace {

std::optional<String> readInclude(String line) {
  // Each split takes the part before the quote off `line`: `#include "a.js";` leaves `a.js";` here
  // and `;` after the next one. A missing closing quote makes it no include.
  if (line.split(u"\"").strip() != u"#include" || !line.contains(u"\"")) return std::nullopt;
  String name = line.split(u"\"");
  return line.empty() || line == u";" ? std::optional(std::move(name)) : std::nullopt;
}

}  // namespace

Program separateIncludes(const String& text) {
  Program program;
  int32_t start = 0;
  while (start < text.length()) {
    const int32_t lineEnd = text.find(u"\n", start);
    const int32_t end = lineEnd == String::kNotFound ? text.length() : lineEnd + 1;
    const String line = text.substr(start, end - start);
    const String content = line.strip();

    if (std::optional<String> name = readInclude(content)) {
      program.includes.push_back(std::move(*name));
      program.text += u"//";
    } else if (!content.empty() && !content.startsWith(u"//") && !content.startsWith(u"#!")) {
      break;
    }
    program.text += line;
    start = end;
  }
  program.text += text.substr(start);
  return program;
}

}  // namespace KtScript
