/*
 * Implements the list on a vector of references, with insertAt and removeAt checking the index for
 * the methods built on them.
 */
#include "platform/localcore/values/Container.h"

#include <algorithm>

#include "platform/localcore/values/Text.h"

namespace localcore {

Ref<Object> Container::at(int32_t index) const {
  return index >= 0 && index < size() ? elements_[index] : nullptr;
}

// The -1 for a missing element may go straight to removeAt, which refuses it; remove relies on
// this.
int32_t Container::indexOf(Object* element) const {
  const auto found = std::ranges::find(elements_, element, &Ref<Object>::get);
  return found == elements_.end() ? -1 : static_cast<int32_t>(found - elements_.begin());
}

// An index equal to the size appends. The cast of a null element gives null, so null gets past the
// container check.
bool Container::insertAt(int32_t index, Object* element) {
  if (index < 0 || index > size() || dynamic_cast<Container*>(element)) return false;
  elements_.emplace(elements_.begin() + index, element);
  return true;
}

void Container::append(const Container& other) {
  const List<Object> added = other.elements_;  // `other` may be this container
  elements_.insert(elements_.end(), added.begin(), added.end());
}

bool Container::removeAt(int32_t index) {
  if (index < 0 || index >= size()) return false;
  elements_.erase(elements_.begin() + index);
  return true;
}

void Container::assign(const std::vector<std::string>& texts) {
  elements_.clear();
  for (const std::string& text : texts) elements_.push_back(make<Text>(text));
}

}  // namespace localcore
