#include "coreclient/q/QStatus.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QContainer.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QStatus::QStatus() : QValue(create(proc::Status::New)) {}

QStatus& QStatus::operator=(const QStatus& other) {
  call(proc::Status::Assign, *this, other);
  return *this;
}

int32_t QStatus::GetSeverity() const { return call(proc::Status::GetSeverity, *this); }

int32_t QStatus::GetStatusCode() const { return call(proc::Status::GetStatusCode, *this); }

int32_t QStatus::GetGeneratorCode() const { return call(proc::Status::GetGeneratorCode, *this); }

QString QStatus::GetStatusGenerator() const {
  return QString(call(proc::Status::GetStatusGenerator, *this));
}

QString QStatus::GetStatusText() const { return QString(call(proc::Status::GetStatusText, *this)); }

QString QStatus::GetMoreStatusInfo() const {
  return QString(call(proc::Status::GetMoreStatusInfo, *this));
}

bool QStatus::IsSuccess() const { return call(proc::Status::IsSuccess, *this); }

bool QStatus::IsError() const { return call(proc::Status::IsError, *this); }

bool QStatus::IsWarning() const { return call(proc::Status::IsWarning, *this); }

bool QStatus::IsMultiStatus() const { return call(proc::Status::IsMultiStatus, *this); }

int32_t QStatus::GetMultiStatus(QStatusList& statuses) const {
  return call(proc::Status::GetMultiStatus, *this, statuses);
}

QBase QStatus::GetAttachedObject() const {
  return QBase(call(proc::Status::GetAttachedObject, *this));
}

QStatus QStatus::GetStatusForObject(const QBase& object) const {
  return QStatus(call(proc::Status::GetStatusForObject, *this, object));
}

}  // namespace orvex::q
