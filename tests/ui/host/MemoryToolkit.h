#pragma once

#include "ui/core/Factory.h"
#include "ui/core/WexelBase.h"

namespace Wexel {

// The toolkit on a platform that only exists in memory, with one screen of 1440 by 900.
//
// It knows the fonts "Lucida Grande", "Courier New", "Helvetica" and "Times". Every character is 7
// wide (the ellipsis 15), and a line is 3 higher than the font's size, which for widgets is 13. A
// PNG has the size that its header says; other images are 16 by 16. There is one resource,
// "TestIcon".
class MemoryToolkit final : public WexelBase {
 public:
  static Ref<MemoryToolkit> start();

  bool isInitialized() const override { return factory_ != nullptr; }
  Code terminate(Error* errors) override;

 private:
  MemoryToolkit();

  std::unique_ptr<Factory> factory_;
};

}  // namespace Wexel
