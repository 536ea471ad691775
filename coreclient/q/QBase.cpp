#include "coreclient/q/QBase.h"

#include <utility>

#include "coreclient/ProcedureCall.h"

namespace orvex::q {

static_assert(sizeof(QBase) == sizeof(QRef), "hosts pass a handle as the address of a reference");

QBase::QBase(QRef ref) : ref_(ref) {
  if (ref_) call(proc::Concrete::AddRef, ref_);
}

QBase::~QBase() { Adopt(nullptr); }

QBase& QBase::operator=(QRef ref) {
  if (ref == ref_) return *this;
  if (ref) call(proc::Concrete::AddRef, ref);
  Adopt(ref);
  return *this;
}

void QBase::Adopt(QRef ref) {
  if (QRef old = std::exchange(ref_, ref)) call(proc::Concrete::Release, old);
}

bool QBase::SupportsCoreType(const char* typeName) const {
  return call(proc::Concrete::SupportsCoreType, ref_, typeName);
}

QRef QBase::GetCoreObject(const char* typeName) const {
  return call(proc::Concrete::GetCoreObject, ref_, typeName);
}

QRef QBase::Duplicate() const { return call(proc::Concrete::Copy, ref_); }

}  // namespace orvex::q
