#pragma once

// The text in which the messaging system describes itself. Each line is one row:
//
//   path;1 for a node or 0 for a leaf;label;value;
//
// A child's path extends its parent's.

#include <optional>
#include <string_view>

#include "support/KoString.h"

namespace ParleynUtils {

// Appends rows whose paths begin with `base`. Whatever would break a row, a semicolon or a line
// feed, is written as a blank. Readers ignore an `ending` beyond its first semicolon.
class DiagnosticsWriter {
 public:
  DiagnosticsWriter(KtObjects::KoString& out, std::string_view base) : out_(out), base_(base) {}

  void node(std::string_view step, std::string_view label, std::string_view value,
            std::string_view ending = ";");
  void leaf(std::string_view step, std::string_view label, std::string_view value,
            std::string_view ending = ";");
  void node(std::string_view step, std::string_view label, size_t number);
  void leaf(std::string_view step, std::string_view label, size_t number);

 private:
  void write(std::string_view step, bool hasChildren, std::string_view label,
             std::string_view value, std::string_view ending);

  KtObjects::KoString& out_;
  const std::string base_;
};

inline const char* onOrOff(bool on) { return on ? "ON" : "OFF"; }

// Its texts lie within the tree.
struct DiagnosticsLine {
  std::string_view text;  // all of it, without the line feed
  std::string_view path;
  bool hasChildren;
  std::string_view label;
  std::string_view value;
};

// Takes the first line off `tree`. Nothing at the end, and at a malformed line.
std::optional<DiagnosticsLine> readDiagnosticsLine(std::string_view& tree);

// The tree as indented text for people.
KtObjects::KoString renderDiagnostics(std::string_view tree);

}  // namespace ParleynUtils
