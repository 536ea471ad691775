// procedures.def for C++: what the library calls a procedure by, and a core implements it by.
#pragma once

#include <morvane/procedures.h>

#include <cstddef>

namespace orvex {

// Numbers the procedures of all interfaces through, in the order of the list.
enum class ProcedureIndex : size_t {
#define QS_PROC(Interface, Name, Result, parameters) Interface##_##Name,
#define QS_UNUSED(Interface, Name) Interface##_##Name,
#include <morvane/procedures.def>
  kCount
};

inline constexpr size_t kProcedureCount = static_cast<size_t>(ProcedureIndex::kCount);

// One row of the list, with the type of its procedure.
template <class Pointer>
struct Procedure {
  size_t index;
};

// proc::Project::CheckIn and so on.
#define QS_PROC(Interface, Name, Result, parameters)            \
  namespace proc::Interface {                                   \
  inline constexpr Procedure<QS##Interface##Name##Proc> Name{   \
      static_cast<size_t>(ProcedureIndex::Interface##_##Name)}; \
  }
#include <morvane/procedures.def>

}  // namespace orvex
