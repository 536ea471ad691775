#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// An instant.
class QDateTime : public QValue<QCDateTime> {
 public:
  using QValue::QValue;
  QDateTime();
  // From seconds since the start of 2001, UTC.
  explicit QDateTime(double seconds);
  QDateTime(const QDateTime&) = default;
  // Copies the contents into the object that this handle holds.
  QDateTime& operator=(const QDateTime& other);

  QString GetISO8601() const;
  QString GetDateString() const;
};

}  // namespace orvex::q
