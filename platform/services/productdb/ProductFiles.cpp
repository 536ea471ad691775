#include "platform/services/productdb/ProductFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace productdb {
namespace {

namespace fs = std::filesystem;

constexpr char kSystemFolder[] = "/etc/orvex/products";
constexpr char kUserSubfolder[] = "orvex/products";
constexpr char kExtension[] = ".product";

std::vector<fs::path> databaseFolders() {
  const auto pathIn = [](const char* variable) {
    const char* value = std::getenv(variable);
    return fs::path(value ? value : "");
  };
  fs::path data = pathIn("XDG_DATA_HOME");
  if (!data.is_absolute()) data = pathIn("HOME") / ".local/share";
  if (!data.is_absolute()) return {kSystemFolder};
  return {data / kUserSubfolder, kSystemFolder};
}

// The database names programs to run, so whoever can write to it can run code as this user.
bool isTrusted(const fs::path& path, mode_t type) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || (status.st_mode & S_IFMT) != type) return false;
  return (status.st_uid == 0 || status.st_uid == geteuid()) &&
         !(status.st_mode & (S_IWGRP | S_IWOTH));
}

std::set<fs::path> itemsOf(const fs::path& folder) {
  std::set<fs::path> items;
  std::error_code error;
  for (fs::directory_iterator item(folder, error); !error && item != end(item);
       item.increment(error)) {
    items.insert(item->path());
  }
  return items;
}

std::string trimmed(std::string_view text) {
  constexpr char kBlanks[] = " \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return std::string(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

void readFile(const fs::path& path, std::list<Section>& sections) {
  std::ifstream file(path);
  Section* section = nullptr;
  for (std::string line; std::getline(file, line);) {
    line = trimmed(line);
    if (line.empty() || line.starts_with('#')) continue;

    if (line.starts_with('[') && line.ends_with(']')) {
      const std::string name = line.substr(1, line.size() - 2);
      const bool isNew = std::ranges::count(sections, name, &Section::name) == 0;
      section = isNew ? &sections.emplace_back(Section{name, {}}) : nullptr;
    } else if (section) {
      const size_t equals = line.find('=');
      Section::Entry& entry = section->entries.emplace_back();
      entry.key = trimmed(line.substr(0, equals));
      if (equals != std::string::npos) entry.value = trimmed(line.substr(equals + 1));
    }
  }
}

void appendState(std::string& text, const fs::path& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return;
  text += path.native() + ' ' + std::to_string(status.st_mode) + ' ' +
          std::to_string(status.st_uid) + '\n';

  // The content itself, since file times are too coarse to tell quick edits apart.
  if (path.extension() != kExtension || !isTrusted(path, S_IFREG)) return;
  std::ifstream file(path);
  text.append(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

std::list<Section> readSections(const std::string& subfolder) {
  std::list<Section> sections;
  for (const fs::path& database : databaseFolders()) {
    if (!isTrusted(database, S_IFDIR) || !isTrusted(database / subfolder, S_IFDIR)) continue;
    for (const fs::path& file : itemsOf(database / subfolder)) {
      if (file.extension() == kExtension && isTrusted(file, S_IFREG)) readFile(file, sections);
    }
  }
  return sections;
}

std::string fingerprint() {
  std::string text;
  for (const fs::path& database : databaseFolders()) {
    appendState(text, database);
    for (const fs::path& item : itemsOf(database)) {
      appendState(text, item);
      for (const fs::path& inner : itemsOf(item)) appendState(text, inner);
    }
  }
  return text;
}

}  // namespace productdb
