#include "messaging/diagnostics/DiagnosticsTree.h"

#include <algorithm>

namespace ParleynUtils {
namespace {

void appendField(std::string& row, std::string_view text) {
  // A stream turns NUL into a line feed.
  for (char c : text) row += c == ';' || c == '\n' || c == '\0' ? ' ' : c;
}

// Takes the text up to `end` off the front of `text`, and answers whether `end` was there.
bool takeField(std::string_view& text, char end, std::string_view& field) {
  field = text.substr(0, text.find(end));
  const bool ended = field.size() < text.size();
  text.remove_prefix(field.size() + ended);
  return ended;
}

}  // namespace

void DiagnosticsWriter::node(std::string_view step, std::string_view label, std::string_view value,
                             std::string_view ending) {
  write(step, true, label, value, ending);
}

void DiagnosticsWriter::leaf(std::string_view step, std::string_view label, std::string_view value,
                             std::string_view ending) {
  write(step, false, label, value, ending);
}

void DiagnosticsWriter::node(std::string_view step, std::string_view label, size_t number) {
  node(step, label, std::to_string(number));
}

void DiagnosticsWriter::leaf(std::string_view step, std::string_view label, size_t number) {
  leaf(step, label, std::to_string(number));
}

void DiagnosticsWriter::write(std::string_view step, bool hasChildren, std::string_view label,
                              std::string_view value, std::string_view ending) {
  std::string row;
  appendField(row, base_);
  appendField(row, step);
  row += hasChildren ? ";1;" : ";0;";
  appendField(row, label.empty() ? " " : label);  // an empty label would end the tree
  row += ';';
  appendField(row, value);
  out_.append(row).append(ending).append('\n');
}

std::optional<DiagnosticsLine> readDiagnosticsLine(std::string_view& tree) {
  DiagnosticsLine line{};
  takeField(tree, '\n', line.text);

  std::string_view rest = line.text;
  std::string_view flag;
  if (!takeField(rest, ';', line.path) || line.path.empty()) return {};
  if (!takeField(rest, ';', flag) || (flag != "0" && flag != "1")) return {};
  if (!takeField(rest, ';', line.label) || line.label.empty()) return {};
  takeField(rest, ';', line.value);
  line.hasChildren = flag == "1";
  return line;
}

KtObjects::KoString renderDiagnostics(std::string_view tree) {
  const std::string rule = "----------------------\n";
  std::string text = "Parleyn Diagnostics\n" + rule;
  while (const auto line = readDiagnosticsLine(tree)) {
    if (line->hasChildren) text += '\n';
    text.append(std::ranges::count(line->path.substr(1), '/'), '\t').append(line->label);
    if (line->hasChildren) {
      text += ": ";
    } else if (!line->value.empty()) {
      text += " = ";
    }
    text.append(line->value).append("\n");
  }
  return text + rule;
}

}  // namespace ParleynUtils
