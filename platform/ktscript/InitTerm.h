#pragma once

namespace KtScript {

// Starts and ends the library, after and before KtCore. The calls are counted, and it may be
// started again after its end.
class InitTerm {
 public:
  static void init();

  // The last one ends the engines that are still running.
  static void exit();

  static bool isInitialized();
};

}  // namespace KtScript
