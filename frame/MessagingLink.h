#pragma once

#include <memory>

#include "platform/ktscript/Engine.h"

namespace KtObjects {
class Parleyn;
}
namespace carbon {
struct LoopTimer;
}

namespace MVScripting {

class MVIDEBackend;

// The library's place among the applications that exchange messages: the script class "Parleyn",
// one endpoint whose messages are evaluated in one engine at a time, and the debugger of the
// library's own engines, through which a script IDE debugs them.
class MessagingLink {
 public:
  static constexpr char kSpecifier[] = "morvane-3.0";

  // Registers the class object. Messaging itself starts with the first `connect`, and ends with
  // this.
  MessagingLink();
  ~MessagingLink();

  // Readies an engine of the library's own for messages and the IDE, and opens the endpoint for it
  // unless that is open.
  void connect(KtScript::Engine& engine);

  // Does nothing while the endpoint is closed.
  void pointAt(KtScript::Engine& engine);

  // The endpoint goes on with `successor` if it served `engine`, or closes when there is none.
  void disconnect(const KtScript::Engine* engine, KtScript::Engine* successor);

  // Delivers the product core's queued notifications too. Answers whether it handled a message.
  static bool pump();

  // PollParleyn2: the pump, while an SDK handle runs. While the endpoint is open it also runs in
  // every loop that dispatches the toolkit's events, where the host has no turn to call it: a
  // dialog's, a standard alert's, a script's `update`.
  static bool poll();

  // See WaitParleyn and WakeParleyn in <morvane/morvane.h>.
  static void wait(int32_t milliseconds);
  static void wake();

 private:
  void closeEndpoint();

  std::unique_ptr<KtObjects::Parleyn> endpoint_;
  carbon::LoopTimer* pumpTimer_ = nullptr;  // while the endpoint is open
  std::unique_ptr<MVIDEBackend> debugger_;  // ends before the endpoint
  const KtScript::Engine* served_ = nullptr;
};

}  // namespace MVScripting
