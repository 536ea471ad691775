#pragma once

#include <initializer_list>

#include "coreclient/q/QBase.h"

namespace orvex::q {

// The options of an operation: a set of orvex::Flag values.
class QFlags : public QValue<QCFlags> {
 public:
  using QValue::QValue;
  QFlags();
  QFlags(std::initializer_list<int32_t> flags);

  bool AddFlag(int32_t flag);
};

}  // namespace orvex::q
