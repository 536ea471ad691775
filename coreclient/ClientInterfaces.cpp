#include "coreclient/ClientInterfaces.h"

#include <array>

#include "coreclient/BrokerClient.h"
#include "coreclient/BrokerErrors.h"

namespace {

using Tables = std::array<KDXProc, orvex::kProcedureCount>;

Tables tables;
BrokerStamp filledAt;
bool started = false;

const KDX_T_NMT::LazyTerminate stopWithBroker(StopClientInterfaces);

[[noreturn]] void throwNotAcquired() { throw WZTException("couldn't construct Dorlib"); }

Tables acquireInterfaces() {
  Tables found{};
  for (const auto& [name, first, count] : orvex::kInterfaces) {
    const auto names = std::span(orvex::kProcedureNames).subspan(first, count);
    if (!FillProcTable(names, name, std::span(found).subspan(first, count))) throwNotAcquired();
  }
  return found;
}

}  // namespace

bool StartClientInterfaces() {
  if (started) return true;
  const BrokerStamp now = BrokerStamp::now();
  if (!now.getProc || now != filledAt) {
    tables = acquireInterfaces();
    filledAt = now;
  }
  started = true;
  return true;
}

void StopClientInterfaces() { started = false; }

bool clientInterfacesStarted() { return started; }

KDXProc procedureAddress(size_t index) {
  if (!tables[index]) throwNotAcquired();
  return tables[index];
}
