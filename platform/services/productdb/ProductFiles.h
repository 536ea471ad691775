#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace productdb {

struct Section {
  struct Entry {
    std::string key;
    std::optional<std::string> value;  // nothing for a line without '='
  };

  std::string name;
  std::vector<Entry> entries;  // in file order
};

// The sections of the files in one subfolder (or, for "", the top) of the user's database and then
// of the system's. Of several sections with one name, the first counts.
std::list<Section> readSections(const std::string& subfolder);

// Equal for as long as no file of either database changes, comes or goes.
std::string fingerprint();

}  // namespace productdb
