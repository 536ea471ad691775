#include "coreclient/q/QFlags.h"

#include "coreclient/ProcedureCall.h"

namespace orvex::q {

QFlags::QFlags() : QValue(create(proc::Flags::New)) {}

QFlags::QFlags(std::initializer_list<int32_t> flags) : QFlags() {
  for (int32_t flag : flags) AddFlag(flag);
}

bool QFlags::AddFlag(int32_t flag) { return call(proc::Flags::AddFlag, *this, flag); }

}  // namespace orvex::q
