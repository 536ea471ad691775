#pragma once

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "../../harness/Eventually.h"
#include "messaging/Clock.h"
#include "messaging/MsgHandler.h"
#include "messaging/context/ParleynContext.h"
#include "messaging/context/ParleynThread.h"

namespace KtObjects {

inline void PrintTo(const KoString& text, std::ostream* out) {
  *out << testing::PrintToString(text.view());
}

using Message = Parleyn::Message;
using Specifier = Parleyn::Specifier;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline std::string text(std::string_view view) { return std::string(view); }

inline Message makeMessage(const char* target, const char* body, const char* replies = "") {
  Message message;
  message.target = target;
  message.body = body;
  message.responseRequest = replies;
  return message;
}

// A handler made of a function.
class Callback final : public Parleyn::MsgHandler {
 public:
  using Function = std::function<int32_t(MessageKind, Message&, KoString&)>;

  explicit Callback(Function function, const char* type = "Faldra", int32_t serial = -1)
      : function_(std::move(function)), type_(type), serial_(serial) {}

  int32_t handle(MessageKind kind, Message& message, KoString& reply) override {
    return function_(kind, message, reply);
  }
  KoString getType() const override { return type_; }
  int32_t getSerialNumber() const override { return serial_; }

 private:
  Function function_;
  const char* type_;
  int32_t serial_;
};

// Writes a file of the user's installed-product database.
inline std::filesystem::path install(const std::string& content,
                                     const std::string& name = "test.product") {
  const std::filesystem::path path = getenv("XDG_DATA_HOME") + ("/orvex/products/" + name);
  umask(S_IWGRP | S_IWOTH);
  create_directories(path.parent_path());
  std::ofstream(path) << content;
  return path;
}

// Registrations that have nothing but a path.
inline std::string registrations(std::initializer_list<std::string> specifiers) {
  std::string content;
  for (const std::string& specifier : specifiers)
    content += "[/orvex/parleyn/" + specifier + "]\nPath=/opt/" + specifier + "\n";
  return content;
}

// A running messaging system, whose main endpoint notes what it is handed and echoes requests.
class Messaging : public testing::Test {
 protected:
  void start(const char* specifier = "app-1.0") {
    ASSERT_TRUE(Parleyn::initialize(specifier, true));
    main_ = std::make_unique<Parleyn>(specifier, recorder(), true);
  }

  void stop() {
    main_.reset();
    Parleyn::terminate();
  }

  void TearDown() override { stop(); }

  Parleyn::Handler recorder(const char* type = "Faldra", int32_t serial = -1) {
    const auto record = [this](MessageKind kind, Message& message, KoString& reply) {
      constexpr const char* kKinds[] = {"other", "request", "received", "result",
                                        "error", "timeout", "log",      "idle"};
      handled_.push_back(kKinds[static_cast<int>(kind)] + (" " + text(message.body)));
      reply = message.body;
      return 0;
    };
    return std::make_shared<Callback>(record, type, serial);
  }

  // What arrives at a port that stands for another process.
  static std::vector<Message> await(BaseInterAppStream& port, size_t count) {
    std::vector<Message> messages;
    EXPECT_TRUE(eventually([&] {
      receiveMessages(port, [&](Message& message) { messages.push_back(std::move(message)); });
      return messages.size() >= count;
    }));
    return messages;
  }

  static ParleynThread& thread() { return Parleyn::getProcessContext()->getThread(); }

  std::unique_ptr<Parleyn> main_;
  std::vector<std::string> handled_;
};

}  // namespace KtObjects
