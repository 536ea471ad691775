// How the answer of an implementing function, or its failure, becomes a procedure's raw result.
#pragma once

#include <string>
#include <type_traits>

#include "platform/localcore/values/AttributeList.h"
#include "platform/localcore/values/Container.h"
#include "platform/localcore/values/DateTime.h"
#include "platform/localcore/values/FileSpec.h"
#include "platform/localcore/values/Status.h"
#include "platform/localcore/values/Text.h"

namespace localcore {

// The cast through void* gets no check from the compiler. The constraint is what keeps it right:
// an object may leave only as its own kind of reference or as the general QRef.
template <class Raw, class T>
requires std::same_as<Raw, typename T::Kind*> || std::same_as<Raw, QRef> Raw toRaw(Ref<T> object) {
  return static_cast<Raw>(static_cast<void*>(std::move(object).lend()));
}

template <std::same_as<QStringRef> Raw>
Raw toRaw(std::string_view text) {
  // The value is wrapped in an object first and then takes the overload for objects, as dates and
  // lists of texts do below.
  return toRaw<Raw>(make<Text>(text));
}

template <std::same_as<QDateTimeRef> Raw>
Raw toRaw(Instant instant) {
  return toRaw<Raw>(make<DateTime>(instant));
}

template <std::same_as<QContainerRef> Raw>
Raw toRaw(const std::vector<std::string>& texts) {
  auto container = make<Container>();
  container->assign(texts);
  return toRaw<Raw>(std::move(container));
}

// Numbers, truth values and plain pointers.
template <class Raw, class Plain>
requires std::is_scalar_v<Plain> && std::convertible_to<Plain, Raw> Raw toRaw(Plain value) {
  return value;
}

// A function that answers nothing has succeeded.
template <class Raw>
Raw success() {
  // A status procedure answers a fresh Status, a void one nothing, and an integral one true, which
  // converts to 1. Binding a function without an answer to a procedure that returns some other
  // pointer stops at the assertion.
  if constexpr (std::same_as<Raw, QStatusRef>) {
    return toRaw<Raw>(make<Status>());
  } else if constexpr (!std::is_void_v<Raw>) {
    static_assert(std::is_integral_v<Raw>);
    return true;
  }
}

// Values and texts are never null.
template <class Raw>
Raw failure(const Failure& reason) {
  // The reason travels only in a status; the other results drop it. A Raw that matches none of
  // these tests ends at Raw(), which is false, 0 or a null pointer, and nothing at all for void.
  if constexpr (std::same_as<Raw, QStatusRef>) return toRaw<Raw>(make<Status>(reason));
  if constexpr (std::same_as<Raw, QStringRef>) return toRaw<Raw>(make<Text>());
  if constexpr (std::same_as<Raw, QDateTimeRef>) return toRaw<Raw>(Instant());
  if constexpr (std::same_as<Raw, QFileSpecRef>) return toRaw<Raw>(make<FileSpec>());
  if constexpr (std::same_as<Raw, QContainerRef>) return toRaw<Raw>(make<Container>());
  if constexpr (std::same_as<Raw, QAttributeListRef>) return toRaw<Raw>(make<AttributeList>());
  if constexpr (std::same_as<Raw, const char16_t*>) return u"";
  if constexpr (std::same_as<Raw, const char*>) return "";
  return Raw();
}

}  // namespace localcore
