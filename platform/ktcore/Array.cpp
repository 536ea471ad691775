#include "platform/ktcore/Array.h"

#include <algorithm>

#include "platform/ktcore/ResourceParser.h"

namespace KtCore {
namespace {

// An element further than this behind the dense ones is stored by itself.
constexpr size_t kLargestGap = 1024;

// Most arrays that grow one by one are short records, such as points, sizes, rectangles and
// arguments, so they get this much room at once.
constexpr size_t kUsualLength = 4;

}  // namespace

Array::Array(std::initializer_list<Variant> values)
    : dense_(values), length_(static_cast<int32_t>(values.size())) {}

Code Array::parse(const String& text, Error* errors) {
  return ResourceParser(text).parseArray(*this, errors);
}

const Variant& Array::operator[](int32_t index) const {
  static const Variant undefined;
  if (static_cast<size_t>(index) < dense_.size()) return dense_[index];
  const auto found = sparse_.find(index);
  return found == sparse_.end() ? undefined : found->second;
}

void Array::set(int32_t index, Variant value) {
  if (index < 0 || index == INT32_MAX) return;
  length_ = std::max(length_, index + 1);
  if (static_cast<size_t>(index) > dense_.size() + kLargestGap) {
    sparse_[index] = std::move(value);
    return;
  }
  if (static_cast<size_t>(index) >= dense_.size()) {
    if (dense_.capacity() == 0) dense_.reserve(std::max<size_t>(index + 1, kUsualLength));
    dense_.resize(index + 1);
  }
  while (!sparse_.empty() && sparse_.begin()->first <= index) {
    auto overtaken = sparse_.extract(sparse_.begin());
    dense_[overtaken.key()] = std::move(overtaken.mapped());
  }
  dense_[index] = std::move(value);
}

Array& Array::push(Variant value) {
  set(length_, std::move(value));
  return *this;
}

void Array::removeAt(int32_t index) {
  if (index < 0 || index >= length_) return;
  // Releasing the element may run anything, so it goes last.
  const Variant removed = (*this)[index];
  if (static_cast<size_t>(index) < dense_.size()) dense_.erase(dense_.begin() + index);
  for (auto& [position, value] : std::exchange(sparse_, {})) {
    if (position != index) sparse_[position - (position > index)] = std::move(value);
  }
  --length_;
}

void Array::setLength(int32_t length) {
  length_ = std::max(length, 0);
  if (static_cast<size_t>(length_) < dense_.size()) dense_.resize(length_);
  sparse_.erase(sparse_.lower_bound(length_), sparse_.end());
}

String Array::toString() const {
  String text;
  for (int32_t index = 0; index < length_; ++index) {
    const Variant element = (*this)[index];
    if (index > 0) text += u',';
    if (element.isDefined() && !element.isNull()) text += element.getString();
  }
  return text;
}

bool Array::operator==(const Array& other) const {
  const auto isMatchedBy = [](const Array& one, const Array& two) {
    for (size_t index = 0; index < one.dense_.size(); ++index) {
      if (one.dense_[index] != two[static_cast<int32_t>(index)]) return false;
    }
    return std::ranges::all_of(one.sparse_,
                               [&](const auto& entry) { return entry.second == two[entry.first]; });
  };
  if (length_ != other.length_ || !isMatchedBy(*this, other)) return false;
  // Comparing nested arrays twice would double the work at every level.
  const bool coveredAll = other.sparse_.empty() && other.dense_.size() <= dense_.size();
  return coveredAll || isMatchedBy(other, *this);
}

}  // namespace KtCore
