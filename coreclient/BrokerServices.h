#pragma once

#include <morvane/broker.h>

namespace KDX_T_NMT {

// The broker's own procedures, named as in broker.def. Null until the first binding.
namespace service {
#define KDX_PROC(Interface, Name, Type, Result, parameters) \
  namespace Interface {                                     \
  inline Type Name = nullptr;                               \
  }
#include <morvane/broker.def>
}  // namespace service

// Looks up every procedure of one of these interfaces; false when one is missing.
bool FillServiceTable(const char* interfaceName);

// Objects that are destroyed after the broker has stopped must not call into it.
void InstallHarmlessProcedures();

}  // namespace KDX_T_NMT
