#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

namespace lifetime {

// An object made when its holder is, and never destroyed. A function-local static of this type is
// a singleton for the life of the process: it outlasts every other static, so that what is still
// alive at exit (values that scripts hold, windows and threads that end late, a library's own
// clean-up) may still use it. Make and hold it only as such a static.
template <class T>
class Forever {
 public:
  template <class... Arguments>
  explicit Forever(Arguments&&... arguments)
      : object_(new T(std::forward<Arguments>(arguments)...)) {}
  Forever(const Forever&) = delete;
  Forever& operator=(const Forever&) = delete;

  T& operator*() const { return *object_; }
  T* operator->() const { return object_; }
  T* get() const { return object_; }

 private:
  T* const object_;
};

// A text written where a template takes it, as in forever<String, "Bounds">().
template <std::size_t kSize>
struct Literal {
  constexpr Literal(const char (&text)[kSize]) { std::copy_n(text, kSize, this->text); }

  char text[kSize];
};

// The one T made of `kText`, such as the class name that every object of a class shares. It is
// made at the first call and lives as a Forever does.
template <class T, Literal kText>
const T& forever() {
  static const Forever<const T> object(kText.text);
  return *object;
}

}  // namespace lifetime
