#include "RawPeer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <openssl/sha.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <utility>

#include "../harness/Eventually.h"

namespace fs = std::filesystem;

namespace {

fs::path portFolder() { return fs::path(getenv("XDG_RUNTIME_DIR")) / "ports"; }
fs::path keyFile() { return fs::path(getenv("HOME")) / ".orvex/md5"; }

sockaddr_un addressOf(const std::string& name) {
  uint64_t hash = 0xcbf29ce484222325;
  for (uint8_t byte : R"(\\.\port\Ulo_and_Brek_)" + name) hash = (hash ^ byte) * 0x100000001b3;
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = ""};
  snprintf(address.sun_path, sizeof address.sun_path, "%s/%016lx", portFolder().c_str(), hash);
  return address;
}

int connectTo(const std::string& name) {
  const sockaddr_un address = addressOf(name);
  const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
    return connection;
  close(connection);
  return -1;
}

bool readAll(int connection, void* bytes, size_t size) {
  return size == 0 || recv(connection, bytes, size, MSG_WAITALL) == static_cast<ssize_t>(size);
}

RawPeer::Message parse(const std::string& text) {
  const size_t endOfHead = text.find("\n\n");
  RawPeer::Message message = {{"", text.substr(endOfHead + 2)}};
  std::istringstream head(text.substr(0, endOfHead));
  for (std::string name; std::getline(head, name, ':');) std::getline(head, message[name]);
  return message;
}

}  // namespace

RawPeer::RawPeer(const char* port) : listener_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  fs::create_directory(keyFile().parent_path());
  if (!fs::exists(keyFile())) std::ofstream(keyFile()) << "0123456789ABCDEF";
  fs::create_directory(portFolder());
  fs::permissions(portFolder(), fs::perms::owner_all);

  const sockaddr_un address = addressOf(port);
  EXPECT_EQ(bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  listen(listener_, SOMAXCONN);
}

RawPeer::~RawPeer() {
  hangUp();
  close(incoming_);
  close(listener_);
}

std::string RawPeer::compose(const std::string& lines, const std::string& body) {
  return "@PN>Version:2.05\nSender:" + std::string(kName) + "\nTarget:" + kServer + "\n" + lines +
         "Content-Length:" + std::to_string(body.size()) + "\n\n" + body;
}

std::string RawPeer::request(int serial, const std::string& replies, const std::string& body) {
  return compose("Serial-Number:" + std::to_string(serial) + "\nResponse-Request:" + replies + "\n",
                 body);
}

std::string RawPeer::sign(const std::string& text) {
  std::string key;
  std::ifstream(keyFile()) >> key;
  const std::string input = key + "+" + text + "+" + key;
  uint8_t value[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const uint8_t*>(input.data()), input.size(), value);

  std::ostringstream line;
  line << "@PN>MD5:" << std::hex << std::uppercase;
  for (int byte : value) line << byte;
  return line.str() + "\n" + text;
}

bool RawPeer::isOpen(const std::string& port) { return close(connectTo(port)) == 0; }

void RawPeer::send(const std::string& text, const std::string& port) {
  const uint32_t size = htonl(text.size());
  sendBytes(std::string(reinterpret_cast<const char*>(&size), sizeof size) + text, port);
}

void RawPeer::sendBytes(const std::string& bytes, const std::string& port) {
  if (!outgoing_.contains(port)) outgoing_[port] = connectTo(port);
  EXPECT_EQ(::send(outgoing_[port], bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

void RawPeer::hangUp() {
  for (const auto& [port, connection] : outgoing_) close(connection);
  outgoing_.clear();
}

RawPeer::Message RawPeer::receive() {
  uint32_t size = 0;
  while (!readAll(incoming_, &size, sizeof size)) {
    close(incoming_);
    incoming_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  }
  std::string text(ntohl(size), '\0');
  EXPECT_TRUE(readAll(incoming_, text.data(), text.size()));
  EXPECT_TRUE(text == sign(text.substr(text.find('\n') + 1))) << text;
  return parse(text);
}

std::string RawPeer::evaluate(const std::string& script) {
  constexpr int kSerial = 999;
  send(sign(request(kSerial, "Result Error", script)));
  Message reply = receive();
  EXPECT_EQ(reply["Serial-Number"], std::to_string(kSerial)) << reply["Type"] << ": " << reply[""];
  return reply[""];
}

std::string RawPeer::ping(const std::string& question, const std::string& body) {
  send(sign(compose("Type:ping\nECHO_REQUEST:" + question + "\n", body)),
       kServer + std::string("#thread"));
  Message reply = receive();
  EXPECT_EQ(reply["Type"], "ping");
  return reply["ECHO_REQUEST"] == "SEE BODY" ? reply[""] : reply["ECHO_REQUEST"];
}

Host::Host(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), MORVANE_RUN);
  std::vector<char*> words;
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);
  EXPECT_EQ(posix_spawn(&pid_, MORVANE_RUN, nullptr, nullptr, words.data(), environ), 0);
  EXPECT_TRUE(eventually([] { return RawPeer::isOpen(RawPeer::kServer); }));
}

Host::~Host() {
  if (pid_ == 0) return;
  int status = -1;
  ::kill(pid_, SIGTERM);
  waitpid(pid_, &status, 0);
  EXPECT_EQ(status, 0);
}

void Host::kill() {
  ::kill(pid_, SIGKILL);
  waitpid(std::exchange(pid_, 0), nullptr, 0);
}
