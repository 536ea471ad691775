#pragma once

#include <string>

#include "platform/localcore/base/Failure.h"
#include "platform/localcore/base/Object.h"

namespace localcore {

using orvex::Severity;

// The outcome of an operation; success unless said otherwise.
class Status : public Value<Status, QCStatus> {
 public:
  Status() = default;
  explicit Status(const Failure& failure);

  // The outcome of an operation on several items, from one status for each.
  static Ref<Status> combining(List<Status> items);

  bool isSuccess() const { return severity == Severity::kSuccess; }
  bool isWarning() const { return severity == Severity::kWarning; }
  bool isMultiStatus() const { return severity == Severity::kMultiStatus; }
  bool isError() const { return !isSuccess() && !isWarning(); }

  // A multi-status answers the status of that item, any other itself.
  Ref<Status> statusFor(Object* object);

  Severity severity = Severity::kSuccess;
  StatusCode code = StatusCode::kSuccess;
  std::string generator;
  int32_t generatorCode = 0;  // errno, when the system refused
  std::string text;
  std::string moreInfo;
  Ref<Object> attached;
  List<Status> items;
};

}  // namespace localcore
