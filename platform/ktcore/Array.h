#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include "platform/ktcore/Variant.h"

namespace KtCore {

class Error;

// A list of values: arguments, results, elements. It is sparse, so any index from 0 up is cheap,
// and an element that was never set reads as undefined, also past the end.
class Array {
 public:
  class Iterator {
   public:
    Iterator(const Array& array, int32_t index) : array_(&array), index_(index) {}
    const Variant& operator*() const { return (*array_)[index_]; }
    void operator++() { ++index_; }
    bool operator==(const Iterator&) const = default;

   private:
    const Array* array_;
    int32_t index_;
  };

  Array() = default;
  Array(std::initializer_list<Variant> values);

  // Replaces the elements by those of resource text such as "[1, 'two', {x: 3}]".
  Code parse(const String& text, Error* errors = nullptr);

  int32_t length() const { return length_; }
  bool empty() const { return length_ == 0; }
  const Variant& operator[](int32_t index) const;
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, length_}; }

  // Grows the array as needed. An index below 0 is ignored.
  void set(int32_t index, Variant value);
  Array& push(Variant value);
  void removeAt(int32_t index);
  void setLength(int32_t length);
  void clear() { setLength(0); }

  // The elements' texts between commas, as a script prints an array.
  String toString() const;

  bool operator==(const Array& other) const;

 private:
  std::vector<Variant> dense_;         // the elements from 0 on
  std::map<int32_t, Variant> sparse_;  // those far beyond them
  int32_t length_ = 0;
};

}  // namespace KtCore
