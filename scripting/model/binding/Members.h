// Makes the rows of a PropertyTable from C++ functions, whose types say the rest:
//
//   property(2, "name", &QProject::GetName)
//   method(35, "lock", &QProject::Lock, {"assetList", "wantDuration", "flags"}, {"hasDuration"})
//
// The function is a method of the class's handle, or a plain function whose first parameter is the
// handle or the script object. Its non-const references are outputs, which start empty; every other
// parameter is an argument, tested and converted as Conversion.h says for its type. The two lists
// name the arguments and the outputs, and a list of the wrong length does not compile.
//
// Without outputs the script gets what the function returns. With outputs it gets a plain object
// of them, led by "status" if the function returns a QStatus or "isSuccess" if it returns a bool.
#pragma once

#include "scripting/model/binding/Invocation.h"
#include "scripting/model/binding/PropertyTable.h"

namespace MVScripting {

template <size_t count>
struct Names {
  template <std::same_as<const char*>... Name>
  requires(sizeof...(Name) == count) Names(Name... names) : list{names...} {}

  std::vector<const char*> list;
};

template <class Result>
inline constexpr const char* kReturnedName = nullptr;
template <>
inline constexpr const char* kReturnedName<orvex::q::QStatus> = "status";
template <>
inline constexpr const char* kReturnedName<bool> = "isSuccess";

template <class Function, class Call = Invocation<Function>>
Binding method(int32_t id, const char* name, Function function,
               Names<Call::kArgumentCount> arguments = {}, Names<Call::kOutputCount> outputs = {}) {
  using Result = typename Call::Result;
  return {.id = id,
          .name = name,
          .kind = KtCore::MemberKind::kMethod,
          .resultType = Call::kOutputCount > 0 ? "Object" : Conversion<Result>::kTypeName,
          .function = Call{function},
          .parameters = Call::describe(arguments.list),
          .returnedName = kReturnedName<Result>,
          .outputNames = std::move(outputs.list)};
}

// A further form of `new`. The function assigns to the handle that it is given first.
template <class Function>
Binding constructor(Function function, Names<Invocation<Function>::kArgumentCount> arguments) {
  return method(KtCore::kConstructorID, "", function, std::move(arguments));
}

// Read afresh each time. The getter's arguments, if it takes any, are `fixed`.
template <class Function, class... Fixed>
Binding property(int32_t id, const char* name, Function getter, Fixed... fixed) {
  using Call = Invocation<Function>;
  using Result = Conversion<typename Call::Result>;
  return {
      .id = id,
      .name = name,
      .kind = KtCore::MemberKind::kReadOnly,
      .resultType = Result::kTypeName,
      .function = [=](ProductObject& object, const Array&) {
        return Binding::Values{Result::wrap(std::invoke(getter, Call::receiver(object), fixed...))};
      }};
}

// For Binding::writtenBy. Any value is converted, and the function's answer is dropped.
template <class Function>
Binding::Setter setter(Function function) {
  return Invocation<Function>{function};
}

// "isValid": whether the handle holds anything.
Binding isValidProperty();

// "==": true for the same object of the core, and between an empty object and null or undefined.
Binding equalityOperator();

}  // namespace MVScripting
