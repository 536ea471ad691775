#pragma once

#include <string>

#include "platform/localcore/base/Object.h"

namespace localcore {

// A list of objects of any kind, compared by identity. An element may be null, but no container:
// that way none can come to hold itself. A bad index answers null, or changes nothing.
class Container : public Value<Container, QCContainer> {
 public:
  const List<Object>& elements() const { return elements_; }
  int32_t size() const { return static_cast<int32_t>(elements_.size()); }

  int32_t capacity() const { return std::max(size(), reserved_); }
  void reserve(int32_t capacity) { reserved_ = std::max(reserved_, capacity); }

  Ref<Object> at(int32_t index) const;
  // -1 when it is no element.
  int32_t indexOf(Object* element) const;
  bool contains(Object* element) const { return indexOf(element) >= 0; }
  bool equals(const Container& other) const { return elements_ == other.elements_; }

  bool insertAt(int32_t index, Object* element);
  bool add(Object* element) { return insertAt(size(), element); }
  bool addOnce(Object* element) { return !contains(element) && add(element); }
  void append(const Container& other);

  bool removeAt(int32_t index);
  bool remove(Object* element) { return removeAt(indexOf(element)); }
  void clear() { elements_.clear(); }

  template <class T>
  void assign(const List<T>& elements) {
    elements_ = List<Object>(elements.begin(), elements.end());
  }
  void assign(const std::vector<std::string>& texts);

 private:
  List<Object> elements_;
  int32_t reserved_ = 0;
};

}  // namespace localcore
