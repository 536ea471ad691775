/*
 * Keeps the values in a plain vector that find searches from the front by namespace and name.
 * Additions go through set, which overwrites an existing pair, so each pair occurs once; equals
 * relies on that.
 */
#include "platform/localcore/values/AttributeList.h"

#include <algorithm>

namespace localcore {

using orvex::AttributeType;

// The variant's index is added to the first type, so the alternatives of Content must stay in the
// order of the enumeration: a bool has index 1 and gives kInt32 + 1.
AttributeType Attribute::type() const {
  return static_cast<AttributeType>(AttributeType::kInt32 + value.index());
}

std::string Attribute::text() const {
  switch (type()) {
    case AttributeType::kInt32: return std::to_string(std::get<int32_t>(value));
    case AttributeType::kBool: return std::get<bool>(value) ? "true" : "false";
    case AttributeType::kString: return std::get<std::string>(value);
    case AttributeType::kDateTime: return std::get<Instant>(value).iso8601();
    default: return "";
  }
}

void AttributeList::set(const std::string& space, const std::string& name,
                        Attribute::Content value) {
  // An index instead of the iterator, since push_back may move the elements.
  const size_t index = find(space, name) - attributes_.cbegin();
  if (index == attributes_.size()) attributes_.push_back({space, name, {}});
  attributes_[index].value = std::move(value);
}

bool AttributeList::remove(const std::string& space, const std::string& name) {
  const auto found = find(space, name);
  if (found == attributes_.end()) return false;
  attributes_.erase(found);
  return true;
}

void AttributeList::merge(const AttributeList& other) {
  for (const auto& [space, name, value] : other.attributes_) set(space, name, value);
}

// With equal sizes and no pair occurring twice, finding each of their values here is enough;
// nothing can be left over on this side.
bool AttributeList::equals(const AttributeList& other) const {
  return attributes_.size() == other.attributes_.size() &&
         std::ranges::all_of(other.attributes_, [this](const Attribute& theirs) {
           const auto ours = find(theirs.space, theirs.name);
           return ours != attributes_.end() && ours->value == theirs.value;
         });
}

std::vector<Attribute>::const_iterator AttributeList::find(const std::string& space,
                                                           const std::string& name) const {
  return std::ranges::find_if(attributes_, [&](const Attribute& attribute) {
    return attribute.space == space && attribute.name == name;
  });
}

}  // namespace localcore
