#include "coreclient/q/QDateTime.h"

#include <utility>

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QDateTime::QDateTime() : QValue(create(proc::DateTime::New)) {}

QDateTime::QDateTime(double seconds)
    : QValue(create(proc::DateTime::NewDate1, &std::as_const(seconds))) {}

QDateTime& QDateTime::operator=(const QDateTime& other) {
  call(proc::DateTime::Assign, *this, other);
  return *this;
}

QString QDateTime::GetISO8601() const { return QString(call(proc::DateTime::GetISO8601, *this)); }

QString QDateTime::GetDateString() const {
  return QString(call(proc::DateTime::GetDateString, *this));
}

}  // namespace orvex::q
