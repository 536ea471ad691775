#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

// An application written from docs/messaging.md alone: it owns one port, and sends what it is told.
class RawPeer {
 public:
  static constexpr char kName[] = "raw-1.0";
  static constexpr char kServer[] = "morvane-3.0";

  // The lines of a message's head by name, and its body under "".
  using Message = std::map<std::string, std::string>;

  explicit RawPeer(const char* port = kName);
  ~RawPeer();

  // `lines` follow the version and the sender, and so may replace them.
  static std::string compose(const std::string& lines, const std::string& body = "");
  static std::string request(int serial, const std::string& replies, const std::string& body);
  static std::string sign(const std::string& text);

  static bool isOpen(const std::string& port);

  // `send` makes a block of the text; `sendBytes` does not. The connection stays open.
  void send(const std::string& text, const std::string& port = kServer);
  void sendBytes(const std::string& bytes, const std::string& port = kServer);
  void hangUp();

  // Waits for the next message, which must be signed.
  Message receive();

  // The server's result, or error text, for a script.
  std::string evaluate(const std::string& script);

  // The answer of the server's message thread.
  std::string ping(const std::string& question, const std::string& body = "");

 private:
  int listener_;
  int incoming_ = -1;
  std::map<std::string, int> outgoing_;
};

// A morvane-run process that has opened its ports. It must end cleanly, unless it is killed.
class Host {
 public:
  explicit Host(std::vector<std::string> arguments = {"--serve"});
  ~Host();

  void kill();

 private:
  pid_t pid_ = 0;
};
