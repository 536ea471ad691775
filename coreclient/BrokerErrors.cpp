#include "coreclient/BrokerErrors.h"

#include <memory>
#include <new>
#include <utility>

#include "coreclient/BrokerServices.h"

namespace KDX_T_NMT {
namespace {

constexpr int32_t kOutOfMemory = 1;

std::string takeText(KDXStringAtomRef atom) {
  if (!atom) throw std::bad_alloc();
  const std::unique_ptr<KDXStringAtom, KDXDeleteStringAtomProc> owner(
      atom, service::String::DeleteStringAtom);
  return service::String::GetCString(atom);
}

}  // namespace

CKDXError::CKDXError(KDXErrorRef error) : CKDXError() {
  error_ = error;
  if (error_) message_ = takeText(service::Error::GetErrorMessage(error_));
}

CKDXError::CKDXError(const char* message, const char* component)
    : CKDXError(service::Error::NewError(message, component, 0, 0, 0)) {}

CKDXError::CKDXError(const CKDXError& other) : error_(other.error_), message_(other.message_) {
  if (error_) service::Error::AddRef(error_);
}

CKDXError& CKDXError::operator=(CKDXError other) {
  std::swap(error_, other.error_);
  std::swap(message_, other.message_);
  return *this;
}

CKDXError::~CKDXError() {
  if (error_) service::Error::Release(error_);
}

std::string CKDXError::component() const {
  return error_ ? takeText(service::Error::GetComponent(error_)) : "";
}

int32_t CKDXError::id() const { return error_ ? service::Error::GetID(error_) : 0; }

void ThrowMissingInterface() {
  ThrowBrokerError(service::Error::NewError("Missing Interface", "KDX", 0, 0, 0));
}

void ThrowBrokerError(KDXErrorRef error) {
  const CKDXError wrapped(error);
  if (wrapped.component() == "WZT" && wrapped.id() == kOutOfMemory) throw std::bad_alloc();
  throw wrapped;
}

}  // namespace KDX_T_NMT
