#include "coreclient/BrokerServices.h"

#include <string_view>

#include "coreclient/BrokerClient.h"

namespace KDX_T_NMT {
namespace {

struct Row {
  const char* interfaceName;
  orvex::ProcedureName name;
  void (*store)(KDXProc);
};

constexpr Row kRows[] = {
#define KDX_PROC(Interface, Name, Type, Result, parameters)          \
  {"KDX" #Interface "Interface", {#Name, #Type}, [](KDXProc found) { \
     service::Interface::Name = reinterpret_cast<Type>(found);       \
   }},
#define KDX_UNUSED(Interface, Name, Type) {"KDX" #Interface "Interface", {#Name, #Type}, nullptr},
#include <morvane/broker.def>
};

template <class Parameter>
void makeHarmless(void (*&procedure)(Parameter)) {
  procedure = [](Parameter) {};
}

}  // namespace

bool FillServiceTable(const char* interfaceName) {
  for (const Row& row : kRows) {
    if (std::string_view(row.interfaceName) != interfaceName) continue;
    const KDXProc found = LookupBrokerProc(interfaceName, row.name.name, row.name.typeName);
    if (!found) return false;
    if (row.store) row.store(found);
  }
  return true;
}

void InstallHarmlessProcedures() {
  makeHarmless(service::Error::AddRef);
  makeHarmless(service::Error::Release);
  makeHarmless(service::String::DeleteStringAtom);
  makeHarmless(service::Memory::Free);
}

}  // namespace KDX_T_NMT
