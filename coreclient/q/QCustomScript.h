#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// The text of a script that a host asks the library to run.
class QCustomScript : public QHandle<QCCustomScript> {
 public:
  using QHandle::QHandle;
  QCustomScript(const QString& mimeType, const char* text, int32_t length);

  QString GetMimeType() const;

  // UTF-8 that stays the script's.
  const char* GetData() const;
  int32_t GetLength() const;
};

}  // namespace orvex::q
