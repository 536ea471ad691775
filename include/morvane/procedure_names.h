// procedures.def as tables of the names that the broker knows the procedures by.
#pragma once

#include <morvane/procedure_list.h>

#include <array>

namespace orvex {

struct ProcedureName {
  const char* name;
  const char* typeName;
};

inline constexpr ProcedureName kProcedureNames[kProcedureCount] = {
#define QS_UNUSED(Interface, Name) {#Name, "QS" #Interface #Name "Proc"},
#define QS_UNUSED_AS(Interface, Name, typeName) {#Name, typeName},
#define QS_PROC(Interface, Name, Result, parameters) QS_UNUSED(Interface, Name)
#include <morvane/procedures.def>
};

// An interface is a run of procedure indexes.
struct Interface {
  const char* name;
  size_t first;
  size_t count;
};

inline constexpr size_t kInterfaceCount = 45;

inline constexpr std::array<Interface, kInterfaceCount> kInterfaces = [] {
  std::array<Interface, kInterfaceCount> interfaces{};
  size_t opened = 0;
  size_t index = 0;
#define QS_INTERFACE(Interface, name) interfaces[opened++] = {name, index, 0};
#define QS_UNUSED(Interface, Name) ++index, ++interfaces[opened - 1].count;
#define QS_PROC(Interface, Name, Result, parameters) QS_UNUSED(Interface, Name)
#include <morvane/procedures.def>
  return interfaces;
}();

}  // namespace orvex
