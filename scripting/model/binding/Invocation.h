// Calls a C++ function with a script's arguments. Members.h tells the rules.
#pragma once

#include <tuple>
#include <type_traits>

#include "scripting/model/binding/Conversion.h"

namespace MVScripting {

template <class P>
concept OutputParameter =
    std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

// Holds the value of one parameter during the call.
template <class P>
struct Slot {
  using Value = std::remove_cvref_t<P>;

  explicit Slot(const Argument& argument) : value(Conversion<Value>::read(argument)) {}
  void collect(Binding::Values&) const {}

  static void describe(const std::vector<const char*>& names, std::vector<Parameter>& parameters) {
    parameters.push_back(
        {names[parameters.size()], Conversion<Value>::kTypeName, &Conversion<Value>::test});
  }

  Value value;
};

template <OutputParameter P>
struct Slot<P> {
  using Value = std::remove_reference_t<P>;

  explicit Slot(const Argument&) {}
  void collect(Binding::Values& values) const {
    values.outputs.push_back(Conversion<Value>::wrap(value));
  }

  static void describe(const std::vector<const char*>&, std::vector<Parameter>&) {}

  Value value{};
};

template <class Function, class Returned, class Receiver, class... Parameters>
struct BasicInvocation {
  // A handle's method that returns the handle itself has no result.
  using Result = std::conditional_t<std::is_reference_v<Returned>, void, Returned>;

  static constexpr size_t kOutputCount = (size_t{OutputParameter<Parameters>} + ... + 0);
  static constexpr size_t kArgumentCount = sizeof...(Parameters) - kOutputCount;

  static std::vector<Parameter> describe([[maybe_unused]] const std::vector<const char*>& names) {
    std::vector<Parameter> parameters;
    (Slot<Parameters>::describe(names, parameters), ...);
    return parameters;
  }

  static Receiver& receiver(ProductObject& object) {
    if constexpr (std::derived_from<Receiver, ProductObject>) {
      return static_cast<Receiver&>(object);
    } else {
      return static_cast<Receiver&>(object.handle());
    }
  }

  Binding::Values operator()(ProductObject& object, [[maybe_unused]] const Array& args) const {
    [[maybe_unused]] int32_t next = 0;
    std::tuple<Slot<Parameters>...> slots{
        Argument{object, args, OutputParameter<Parameters> ? next : next++}...};
    return std::apply([&](auto&... slot) { return callWith(receiver(object), slot...); }, slots);
  }

  Binding::Values callWith(Receiver& self, Slot<Parameters>&... slots) const {
    Binding::Values values;
    if constexpr (std::is_void_v<Result>) {
      std::invoke(function, self, slots.value...);
    } else {
      values.returned = Conversion<Result>::wrap(std::invoke(function, self, slots.value...));
    }
    (slots.collect(values), ...);
    return values;
  }

  Function function;
};

// Declared only: they take a function's type apart.
template <class R, class C, class... P>
auto invocationOf(R (*function)(C&, P...)) -> BasicInvocation<decltype(function), R, C, P...>;
template <class R, class C, class... P>
auto invocationOf(R (C::*function)(P...)) -> BasicInvocation<decltype(function), R, C, P...>;
template <class R, class C, class... P>
auto invocationOf(R (C::*function)(P...) const) -> BasicInvocation<decltype(function), R, C, P...>;

template <class Function>
using Invocation = decltype(invocationOf(std::declval<Function>()));

}  // namespace MVScripting
