// How a handle's method calls its procedure. An argument of the wrong kind does not compile.
#pragma once

#include <morvane/procedure_list.h>

#include <concepts>
#include <type_traits>

#include "coreclient/ClientInterfaces.h"
#include "coreclient/CoreLoader.h"
#include "coreclient/q/QBase.h"

namespace orvex::q {

template <class Handle>
struct OutHandle {
  Handle& handle;
};

// A truth value that the procedure stores as a byte or as a word. Null is passed on as null.
struct OutFlag {
  bool* flag;
};

// Marks an argument that receives an object, and gives up the one it holds.
template <std::derived_from<QBase> Handle>
OutHandle<Handle> out(Handle& handle) {
  handle.Adopt(nullptr);
  return {handle};
}

inline OutFlag out(bool& flag) { return {&flag}; }

// For procedures with several outputs, which are given up in a fixed order.
template <class... Rest>
void clearLastFirst(QBase& first, Rest&... rest) {
  if constexpr (sizeof...(rest) > 0) clearLastFirst(rest...);
  first.Adopt(nullptr);
}

// Turns a `Given` into the procedure's `Raw` parameter, and lives until the procedure has returned.
template <class Raw, class Given>
struct Argument {
  const Given& given;

  Raw raw() const {
    if constexpr (std::derived_from<Given, QBase>) {
      return given.GetRef();
    } else {
      static_assert(
          std::same_as<Raw, std::conditional_t<std::same_as<Given, bool>, QBoolean, Given>>);
      return given;
    }
  }
};

template <class Kind, class Handle>
struct Argument<Kind**, OutHandle<Handle>> {
  static_assert(std::same_as<Kind, typename Handle::Concrete>);

  OutHandle<Handle> given;
  Kind* stored = nullptr;

  Kind** raw() { return &stored; }
  ~Argument() { given.handle.Adopt(stored); }
};

template <std::integral Cell>
struct Argument<Cell*, OutFlag> {
  OutFlag given;
  Cell stored = 0;

  Cell* raw() { return given.flag ? &stored : nullptr; }
  ~Argument() {
    if (given.flag) *given.flag = stored != 0;
  }
};

// The core's side of a row is found by the row's name alone: the local core binds
// proc::Project::CheckIn as `table.bind<row::CheckIn>` in platform/localcore/procedures/.
template <class Result, class... Raw, class... Given>
Result call(Procedure<Result (*)(Raw...)> procedure, const Given&... given) {
  auto function = reinterpret_cast<Result (*)(Raw...)>(procedureAddress(procedure.index));
  return function(Argument<Raw, Given>{given}.raw()...);
}

// Calls a procedure that makes a value, which may be the first use of the core.
template <class Pointer, class... Given>
auto create(Procedure<Pointer> procedure, const Given&... given) {
  if (!clientInterfacesStarted()) StartCoreFramework();
  return call(procedure, given...);
}

}  // namespace orvex::q
