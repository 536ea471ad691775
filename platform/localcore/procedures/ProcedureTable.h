#pragma once

#include <morvane/procedure_list.h>

#include <array>
#include <functional>

#include "platform/localcore/base/Call.h"
#include "platform/localcore/procedures/Arguments.h"
#include "platform/localcore/procedures/Results.h"

namespace localcore {

namespace proc = orvex::proc;

template <class... Types>
struct TypeList {};

// The parameters of a lambda or function, or of a member with its object in front.
template <class R, class... P>
TypeList<P...> parametersOf(R (*)(P...));
template <class R, class C, class... P>
TypeList<C&, P...> parametersOf(R (C::*)(P...));
template <class R, class C, class... P>
TypeList<C&, P...> parametersOf(R (C::*)(P...) const);
template <class Field, class C>
requires std::is_object_v<Field> TypeList<C&> parametersOf(Field C::*);
// Tested before the return type, which for anything but a lambda would recurse.
template <class Lambda, class = std::enable_if_t<std::is_class_v<Lambda>>>
auto parametersOf(Lambda lambda) -> decltype(parametersOf(+lambda));

// The core's side of the procedure list. A row is implemented by a function in the core's own
// terms (see Arguments.h and Results.h), and one that does not fit its row does not compile:
//
//   table.bind<proc::Image::GetMimeType>([](Image& image) { return image.mimeType; });
//
// No exception leaves a procedure. Rows that are not bound exist, and answer null.
class ProcedureTable {
 public:
  template <auto kProcedure, class Function>
  void bind(Function function) {
    install<kProcedure.index>(kProcedure, function, decltype(parametersOf(function))());
  }

  KDXProc at(size_t index) const {
    constexpr auto kUnused = +[]() -> void* { return nullptr; };
    return procedures_[index] ? procedures_[index] : reinterpret_cast<KDXProc>(kUnused);
  }

 private:
  template <size_t kIndex, class Result, class... Raw, class Function, class... Parameter>
  void install(orvex::Procedure<Result (*)(Raw...)>, Function given, TypeList<Parameter...>) {
    static const Function function = given;
    const auto procedure = +[](Raw... raw) noexcept -> Result {
      const Call call;
      try {
        if constexpr (std::is_void_v<std::invoke_result_t<Function, Parameter...>>) {
          std::invoke(function, Argument<Parameter>::from(raw)...);
          return success<Result>();
        } else {
          return toRaw<Result>(std::invoke(function, Argument<Parameter>::from(raw)...));
        }
      } catch (...) {
        return failure<Result>(Failure::current());
      }
    };
    procedures_[kIndex] = reinterpret_cast<KDXProc>(procedure);
  }

  std::array<KDXProc, orvex::kProcedureCount> procedures_{};
};

}  // namespace localcore
