#pragma once

#include <functional>

namespace KtScript {
class Engine;
}

namespace KtCore {

// What running scripts share with the rest of the process.
class Context {
 public:
  // Engines call it every so often while a script runs. False aborts the script, past any catch.
  using Callback = std::function<bool()>;

  static Context& get();

  const Callback& getCallback() const { return callback_; }
  void setCallback(Callback callback) { callback_ = std::move(callback); }

  // The engine that this thread is running, or null. Engines set it themselves.
  static KtScript::Engine* getCurrentEngine();
  static void setCurrentEngine(KtScript::Engine* engine);

 private:
  Callback callback_;
};

}  // namespace KtCore
