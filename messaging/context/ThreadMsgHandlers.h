#pragma once

// The answering side of the ping protocol. An empty reply is not sent.

#include "messaging/MsgHandler.h"
#include "messaging/context/Ping.h"

namespace KtObjects {

class ThreadMsgHandler : public Parleyn::MsgHandler {
 public:
  explicit ThreadMsgHandler(ParleynContext& context) : context_(context) {}

 protected:
  using Message = Parleyn::Message;

  ParleynContext& context_;
};

// Gets every ping, and answers from the thread's table.
class ThreadMainMsgHandler final : public ThreadMsgHandler {
 public:
  static constexpr char kRow[] = "MAIN";

  using ThreadMsgHandler::ThreadMsgHandler;
  int32_t handle(MessageKind kind, Message& message, KoString& reply) override;

 private:
  Parleyn::Handler handlerOf(std::string_view row) const;
  KoString setForwarding(std::string_view name, std::string_view debugger);
};

// A launched application reports that it is up.
class ThreadLaunchedMsgHandler final : public ThreadMsgHandler {
 public:
  using ThreadMsgHandler::ThreadMsgHandler;
  int32_t handle(MessageKind kind, Message& message, KoString& reply) override;
  KoString getType() const override { return Ping::kLaunched; }
};

// Puts the rendered diagnostics into the message's body.
class ThreadDiagnosticsMsgHandler : public ThreadMsgHandler {
 public:
  using ThreadMsgHandler::ThreadMsgHandler;
  int32_t handle(MessageKind kind, Message& message, KoString& reply) override;
  KoString getType() const override { return Ping::kDiagnostics; }

 private:
  virtual KoString describe(std::string_view sections) const;
};

// Likewise the sections of the diagnostics tree that the body lists.
class ThreadInfoMsgHandler final : public ThreadDiagnosticsMsgHandler {
 public:
  using ThreadDiagnosticsMsgHandler::ThreadDiagnosticsMsgHandler;
  KoString getType() const override { return Ping::kInfo; }

 private:
  KoString describe(std::string_view sections) const override;
};

// Sits on the main endpoint and passes reports on to a debugger.
class ThreadForwardMsgHandler final : public Parleyn::MsgHandler {
 public:
  ThreadForwardMsgHandler(std::string_view forwardName, std::string_view debugger)
      : forwardName_(forwardName), debugger_(debugger) {}

  int32_t handle(MessageKind kind, Parleyn::Message& message, KoString& reply) override;
  KoString getType() const override { return forwardName_; }

 private:
  const KoString forwardName_;
  const KoString debugger_;
};

}  // namespace KtObjects
