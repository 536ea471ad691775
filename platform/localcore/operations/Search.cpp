/*
 * Finds tracked files whose properties meet a set of conditions, then ranks and pages the results.
 * Search::run expands the scope and tests each file's head, or its versions one by one, by turning
 * a property name into a list of values for the condition to judge. The numbers of matching
 * versions are left as a note on the file. SearchNode takes the found files, sorts them once, cuts
 * them to the limit and from then on serves ranges of that fixed list.
 */
#include "platform/localcore/operations/Search.h"

#include <algorithm>

#include "platform/localcore/entities/FileNotes.h"
#include "platform/localcore/entities/User.h"
#include "platform/localcore/operations/Metadata.h"
#include "platform/localcore/operations/Transfers.h"

namespace localcore {

namespace {

using Values = std::vector<SearchValue>;

Values attributeValues(File& file, const VersionRow& version, const std::string& name) {
  Values values;
  // Attributes of the file come first, then those of the version, from any namespace, so one name
  // can yield several values. Integers stay numbers; other types are given as text.
  for (const Id owner : {file.id(), version.id}) {
    const Ref<AttributeList> metadata = loadMetadata(file.catalog(), owner);
    for (const Attribute& attribute : metadata->attributes()) {
      if (attribute.name != name) continue;
      const int32_t* number = std::get_if<int32_t>(&attribute.value);
      values.push_back(number ? SearchValue(*number) : attribute.text());
    }
  }
  return values;
}

// The fixed names win over attributes of the same name. Name and MIME type come from the file and
// are the same for all its versions; comment, user, size and date belong to the version. An empty
// comment counts as no value.
Values valuesOf(File& file, const VersionRow& version, const std::string& property) {
  if (property == "name") return {file.name()};
  if (property == "comment") return version.comment.empty() ? Values() : Values{version.comment};
  if (property == "user") return {file.catalog().byId<User>(version.user)->name()};
  if (property == "size") return {version.content.size};
  if (property == "modified") return {Instant{version.created}.iso8601()};
  if (property == "mimeType") return {file.mimeType()};
  return attributeValues(file, version, property);
}

bool matches(const Search& search, File& file, const VersionRow& version) {
  const auto holds = [&](const Ref<SearchProperty>& condition) {
    return condition->holdsFor(valuesOf(file, version, condition->property()),
                               search.flags.has(Flag::kIgnoreCase));
  };
  // Without conditions, all_of is true and matches every file, while any_of is false and matches
  // none.
  return search.conjunction ? std::ranges::all_of(search.conditions, holds)
                            : std::ranges::any_of(search.conditions, holds);
}

// Dates are ranked more finely than they are written.
Values rankOf(File& file, const std::string& field) {
  const VersionRow head = file.head();
  return field == "modified" ? Values{head.created} : valuesOf(file, head, field);
}

void checkRange(int32_t index, int32_t size) {
  // page turns the index into an iterator offset, so a negative one would point before the
  // results.
  if (index < 0 || size < 0)
    fail(StatusCode::kBadParameterPassed, "A page's index and size cannot be negative");
}

}  // namespace

List<File> Search::run(Project& project) const {
  List<File> found;
  for (const Ref<File>& file : expand(project, scope, {Flag::kServer})) {
    if (!file->isTracked()) continue;
    std::vector<std::string>& matched = matchedVersions(*file);
    // The note outlives a search, so numbers from an earlier one must go before new ones are
    // added.
    matched.clear();
    for (const Ref<Version>& version : includeVersions ? file->versions() : List<Version>()) {
      const VersionRow row = version->row();
      if (matches(*this, *file, row)) matched.push_back(std::to_string(row.number));
    }
    if (includeVersions ? !matched.empty() : matches(*this, *file, file->head()))
      found.push_back(file);
  }
  return found;
}

std::vector<std::string>& matchedVersions(File& file) {
  return FileNotes<std::vector<std::string>>::of(file, "matched versions");
}

SearchNode::SearchNode(List<File> results, const std::string& rankField, bool ascending,
                       int32_t limit) {
  // Ranks are computed once per file, so the sort does not load heads and attributes at each
  // comparison.
  std::vector<std::pair<Values, Ref<File>>> ranked;
  for (const Ref<File>& file : results) ranked.emplace_back(rankOf(*file, rankField), file);
  std::ranges::stable_sort(ranked, [ascending](const auto& a, const auto& b) {
    // Swapping the operands, rather than reversing the result, keeps files of equal rank in their
    // found order both ways. A file without a value has an empty list, which sorts first ascending
    // and last descending.
    return ascending ? a.first < b.first : b.first < a.first;
  });

  for (const auto& [rank, file] : ranked) {
    // total() grows with each push, so a limit of 2 keeps the first two after sorting.
    if (limit <= 0 || total() < limit) results_.push_back(file);
  }
  viewAll();
}

List<File> SearchNode::page(int32_t index, int32_t size) const {
  checkRange(index, size);
  // With 10 results, index 8 and size 5 give first 8 and 2 files; index 12 gives first 10 and
  // none. Subtracting from the total avoids overflow in index + size.
  const int32_t first = std::min(index, total());
  return List<File>(results_.begin() + first,
                    results_.begin() + first + std::min(size, total() - first));
}

void SearchNode::view(int32_t index, int32_t size) {
  checkRange(index, size);
  // The range is kept as given, even past the end; only page cuts it to the results.
  index_ = index;
  size_ = size;
}

void SearchNode::viewedRange(int32_t& index, int32_t& size) const {
  index = index_;
  size = size_;
}

List<SortCriteria> sortCriteria() {
  List<SortCriteria> criteria;
  for (const SortCriteriaFields& fields : {SortCriteriaFields{"name", "string", "Name"},
                                           {"size", "number", "Size"},
                                           {"modified", "date", "Date Modified"}}) {
    criteria.push_back(make<SortCriteria>(fields));
    // The keys are names that rankOf understands, so each can serve as a rank field.
    criteria.back()->dataID = fields.key;
  }
  return criteria;
}

}  // namespace localcore
