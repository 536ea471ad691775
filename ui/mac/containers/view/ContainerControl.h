#pragma once

#include "platform/carbon/Objects.h"

namespace Wexel {

// The class of plain views that hold subviews, and whose events reach their widgets without a
// handler for each. One exists while the toolkit is up.
class ContainerControl {
 public:
  ContainerControl();
  ~ContainerControl();
  ContainerControl(const ContainerControl&) = delete;
  ContainerControl& operator=(const ContainerControl&) = delete;

  // Throws kNotInitialized while there is none.
  static ContainerControl& instance();

  HIObjectClassRef getClassRef() const { return classRef_; }

  // A new view, hidden and outside any window.
  HIViewRef createView(uint32_t features = 0);

 private:
  HIObjectClassRef classRef_ = nullptr;
};

}  // namespace Wexel
