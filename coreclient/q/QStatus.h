#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// The outcome of an operation. One over several objects may hold a status for each.
class QStatus : public QValue<QCStatus> {
 public:
  using QValue::QValue;
  QStatus();
  QStatus(const QStatus&) = default;
  // Copies the contents into the object that this handle holds.
  QStatus& operator=(const QStatus& other);

  int32_t GetSeverity() const;
  int32_t GetStatusCode() const;
  int32_t GetGeneratorCode() const;
  QString GetStatusGenerator() const;
  QString GetStatusText() const;
  QString GetMoreStatusInfo() const;
  bool IsSuccess() const;
  bool IsError() const;
  bool IsWarning() const;
  bool IsMultiStatus() const;
  int32_t GetMultiStatus(QStatusList& statuses) const;
  QBase GetAttachedObject() const;
  QStatus GetStatusForObject(const QBase& object) const;
};

}  // namespace orvex::q
