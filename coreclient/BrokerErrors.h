#pragma once

#include <morvane/broker.h>

#include <exception>
#include <string>

// The product's interfaces could not be acquired.
class WZTException : public std::exception {
 public:
  // The text must outlive the exception.
  explicit WZTException(const char* text) : text_(text) {}

  const char* what() const noexcept override { return text_; }

 private:
  const char* text_;
};

namespace KDX_T_NMT {

// A counted reference to an error object of the broker, or none.
class CKDXError : public std::exception {
 public:
  CKDXError() = default;
  // Takes over the caller's reference.
  explicit CKDXError(KDXErrorRef error);
  CKDXError(const char* message, const char* component);
  CKDXError(const CKDXError& other);
  CKDXError& operator=(CKDXError other);
  ~CKDXError() override;

  explicit operator bool() const { return error_ != nullptr; }

  const char* what() const noexcept override { return message_.c_str(); }
  std::string component() const;
  int32_t id() const;

 private:
  KDXErrorRef error_ = nullptr;
  // Read at once, since the broker may have stopped by the time it is wanted.
  std::string message_ = "Invalid CKDXError";
};

[[noreturn]] void ThrowMissingInterface();

// Takes over `error` and throws it: as std::bad_alloc when it says so, else as a CKDXError.
[[noreturn]] void ThrowBrokerError(KDXErrorRef error);

}  // namespace KDX_T_NMT
