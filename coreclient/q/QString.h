#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// A text held by the core.
class QString : public QValue<QCString> {
 public:
  using QValue::QValue;
  QString();
  QString(const char* text, int32_t encoding);
  explicit QString(const char16_t* text);

  // Valid while the core's string lives and is not filled again.
  const char16_t* GetUniString() const;
};

}  // namespace orvex::q
