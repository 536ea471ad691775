#pragma once

#include "platform/localcore/entities/File.h"
#include "platform/localcore/values/Records.h"
#include "platform/localcore/values/SearchProperty.h"

namespace localcore {

// A search among the tracked files in `scope`. A property is "name", "comment", "user", "size",
// "modified", "mimeType", or the name of an attribute in any namespace.
struct Search {
  const List<Asset>& scope;
  const List<SearchProperty>& conditions;
  bool conjunction;      // whether all conditions have to hold, or one
  bool includeVersions;  // whether older versions count; see matchedVersions
  const Flags& flags;

  List<File> run(Project& project) const;
};

// The numbers of the versions that matched in the last search that looked at `file` and counted
// older versions.
std::vector<std::string>& matchedVersions(File& file);

// A ranked snapshot of a search's results, and the range of them that is in view. An index is an
// offset into the results.
class SearchNode : public Object {
 public:
  using Kind = QCSearchNode;

  // A limit of 0 or less is none.
  SearchNode(List<File> results, const std::string& rankField, bool ascending, int32_t limit);

  int32_t total() const { return static_cast<int32_t>(results_.size()); }
  // Shorter or empty at the end; fails for a negative number.
  List<File> page(int32_t index, int32_t size) const;

  void view(int32_t index, int32_t size);
  void viewAll() { view(0, total()); }
  void viewedRange(int32_t& index, int32_t& size) const;
  bool canViewNext() const { return int64_t{index_} + size_ < total(); }
  bool canViewPrevious() const { return index_ > 0; }
  bool canViewAll() const { return canViewNext() || canViewPrevious(); }

 private:
  List<File> results_;
  int32_t index_ = 0;
  int32_t size_ = 0;
};

List<SortCriteria> sortCriteria();

}  // namespace localcore
