#pragma once

#include <functional>

namespace KtCore {

// Starts and ends the library. The calls are counted, and it may be started again after its end.
class InitTerm {
 public:
  static void init();

  // The last one runs the exit handlers, newest first, and removes every class object.
  static void exit();

  // Runs `handler` once, at the next end of the library.
  static void atExit(std::function<void()> handler);
};

}  // namespace KtCore
