// How a procedure's raw arguments become the parameters of the function that implements it. A
// null reference or one of the wrong kind fails the procedure before the function runs.
#pragma once

#include <string>
#include <type_traits>

#include "platform/localcore/base/Failure.h"
#include "platform/localcore/values/Container.h"
#include "platform/localcore/values/Text.h"

namespace localcore {

// Where a procedure stores an object for its caller.
template <class T>
class Out {
 public:
  explicit Out(typename T::Kind** place) : place_(place) {}

  void operator=(Ref<T> object) const {
    *place_ = static_cast<typename T::Kind*>(static_cast<void*>(std::move(object).give()));
  }

 private:
  typename T::Kind** place_;
};

template <class T>
T& required(T* pointer) {
  if (!pointer)
    fail(StatusCode::kBadParameterPassed, "An argument is missing or of the wrong kind");
  return *pointer;
}

template <class T>
T* objectOf(typename T::Kind* ref) {
  return dynamic_cast<T*>(static_cast<Object*>(static_cast<void*>(ref)));
}

// The bytes that an address and a length stand for.
inline std::string_view bytesOf(const void* data, int32_t length) {
  if (length < 0 || (length > 0 && !data)) fail(StatusCode::kBadParameterPassed, "Bad data length");
  return {static_cast<const char*>(data), static_cast<size_t>(length)};
}

// Numbers and plain pointers pass as they are.
template <class Parameter>
struct Argument {
  template <std::same_as<Parameter> Raw>
  static Parameter from(Raw raw) {
    return raw;
  }
};

template <>
struct Argument<bool> {
  static bool from(std::same_as<QBoolean> auto raw) { return raw != 0; }
};

template <class Enumeration>
requires std::is_enum_v<Enumeration>
struct Argument<Enumeration> {
  static Enumeration from(std::same_as<int32_t> auto raw) { return static_cast<Enumeration>(raw); }
};

// A reference to a plain type is a pointer that must not be null.
template <class Plain>
struct Argument<Plain&> {
  static Plain& from(Plain* raw) { return required(raw); }
};

template <class T>
requires std::derived_from<T, Object>
struct Argument<T&> {
  static T& from(typename T::Kind* raw) { return required(objectOf<T>(raw)); }
};

// For the few procedures that have an answer of their own for a null or foreign reference.
template <class T>
requires std::derived_from<T, Object>
struct Argument<T*> {
  static T* from(typename T::Kind* raw) { return objectOf<T>(raw); }
};

template <>
struct Argument<const std::string&> {
  static std::string from(QStringRef raw) { return required(objectOf<Text>(raw)).utf8(); }
  static std::string from(const char* raw) { return &required(raw); }
};

template <class T>
struct Argument<const List<T>&> {
  static List<T> from(QContainerRef raw) {
    List<T> list;
    for (const Ref<Object>& element : required(objectOf<Container>(raw)).elements()) {
      list.emplace_back(&required(dynamic_cast<T*>(element.get())));
    }
    return list;
  }
};

template <class T>
struct Argument<Out<T>> {
  static Out<T> from(typename T::Kind** raw) { return Out<T>(&required(raw)); }
};

}  // namespace localcore
