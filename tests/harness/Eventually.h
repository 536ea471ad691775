#pragma once

#include <chrono>
#include <thread>

// Whether `condition` comes true. The limit is only there to end a test that has failed.
template <typename Condition>
[[nodiscard]] bool eventually(Condition condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}
