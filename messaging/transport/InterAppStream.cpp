/*
 * Carries message texts between processes over named message ports, and keeps one stream that the
 * whole process shares. Sending turns a message into text and hands it to the target's port.
 * Receiving polls the own port, moves blocks one by one into the text buffer and splits that into
 * messages. The shared stream is opened, replaced and dropped under one mutex.
 */
#include "messaging/transport/InterAppStream.h"

#include "messaging/Specifier.h"
#include "platform/lifetime/Forever.h"

namespace KtObjects {
namespace {

using Specifier = Parleyn::Specifier;

constexpr char kPortPrefix[] = R"(\\.\port\Ulo_and_Brek_)";
// In seconds, as a CFTimeInterval is.
constexpr CFTimeInterval kSendTimeout = 10;
constexpr uint32_t kLastInstance = 8;
constexpr char kFallbackSharedName[] = "interappstream-1.0";

locking::Mutex sharedStreamMutex;

// Never destroyed: the message thread may still use it while the process exits.
std::shared_ptr<InterAppStream>& sharedStream() REQUIRES(sharedStreamMutex) {
  static lifetime::Forever<std::shared_ptr<InterAppStream>> stream;
  return *stream;
}

CFRef<CFStringRef> portName(const KoString& name) {
  return makeCFString(concat(kPortPrefix, name).view());
}

CFRef<CFMessagePortRef> remotePort(const KoString& name) {
  return CFRef(CFMessagePortCreateRemote(kCFAllocatorDefault, portName(name).get()));
}

std::unique_ptr<InterAppStream> tryOpen(const KoString& name) {
  auto stream = std::make_unique<InterAppStream>(name);
  return stream->isOpen() ? std::move(stream) : nullptr;
}

}  // namespace

// The port stays null if it cannot be created, which isOpen's callers and the methods below take
// as a stream that never opened.
MacInterAppStream::MacInterAppStream(const KoString& name)
    : BaseInterAppStream(name),
      port_(CFMessagePortCreateLocal(kCFAllocatorDefault, portName(name).get())) {}

// Remembers the last name only, which saves building it again for a run of messages to one target.
// The reference is returned by value, so it stays good when another thread changes the target.
CFRef<CFStringRef> MacInterAppStream::portNameOf(const KoString& target) {
  locking::MutexLock lock(lastTargetMutex_);
  if (!lastPortName_ || lastTarget_.view() != target.view()) {
    lastPortName_ = portName(target);
    lastTarget_ = target;
  }
  return lastPortName_;
}

bool MacInterAppStream::send(const KoString& target, std::string_view text) {
  if (!port_) return false;
  const CFRef remote(CFMessagePortCreateRemote(kCFAllocatorDefault, portNameOf(target).get()));
  if (!remote) return false;
  // Wraps the caller's bytes without copying, and kCFAllocatorNull keeps them from being freed
  // with the wrapper. The wrapper must therefore not outlive `text`.
  const CFRef data(CFDataCreateWithBytesNoCopy(kCFAllocatorDefault,
                                               reinterpret_cast<const uint8_t*>(text.data()),
                                               text.size(), kCFAllocatorNull));
  return CFMessagePortSendRequest(remote.get(), data.get(), kSendTimeout) == kCFMessagePortSuccess;
}

bool MacInterAppStream::poll() {
  if (!port_) return false;
  ObjectLock lock(*this);
  for (auto& block : CFMessagePortPoll(port_.get())) blocks_.push_back(std::move(block));
  // Also true when nothing new came but earlier blocks are still unread.
  return !blocks_.empty();
}

bool MacInterAppStream::read() {
  ObjectLock lock(*this);
  if (blocks_.empty()) return false;
  appendReceived(blocks_.front().get()->bytes());
  blocks_.pop_front();
  return true;
}

bool MacInterAppStream::canOpen(const KoString& name) const {
  const CFRef remote = remotePort(name);
  return !remote || !CFMessagePortIsValid(remote.get());
}

// If "editor-1.0" cannot be opened, the same specifier is tried with the instances 1 to 8, so
// there are at most nine attempts. A name that has an instance already is tried just once.
std::unique_ptr<InterAppStream> openStream(const KoString& name) {
  if (name.empty()) return nullptr;
  auto stream = tryOpen(name);
  if (stream) return stream;

  Specifier numbered(name);
  if (numbered.empty() || !numbered.getInstance().empty()) return nullptr;
  for (uint32_t instance = 1; !stream && instance <= kLastInstance; ++instance) {
    numbered.setInstance(concat(instance));
    stream = tryOpen(numbered);
  }
  return stream;
}

bool sendMessage(BaseInterAppStream& stream, const Parleyn::Message& message) {
  std::string text;
  // A message that cannot be turned into text is not sent, and the result is false.
  return message.toWireText(text) && stream.send(message.target, text);
}

bool receiveMessages(BaseInterAppStream& stream,
                     const std::function<void(Parleyn::Message&)>& take) {
  if (!stream.poll()) return false;
  while (stream.read()) {
    // Must stay in a variable, since `rest` is a view into it.
    const KoString text = stream.takeText();
    // One text can hold several messages: each read returns what follows the message it took,
    // until nothing is left.
    for (std::string_view rest = text; !rest.empty();) {
      Parleyn::Message message;
      rest = message.read(rest);
      take(message);
    }
  }
  return true;
}

void openSharedStream(const KoString& mainSpecifier) {
  Specifier name(mainSpecifier);
  name.setSubTarget(SubTarget::kPing);
  locking::MutexLock lock(sharedStreamMutex);
  // Somebody who still holds the old stream keeps its name in use, and openStream then moves on to
  // a numbered instance.
  sharedStream().reset();  // frees the name first
  sharedStream() = openStream(name);
}

// After deleteSharedStream, or when opening failed, the next call tries the fallback name. The
// result is null if that fails too.
std::shared_ptr<InterAppStream> getSharedStream() {
  locking::MutexLock lock(sharedStreamMutex);
  if (!sharedStream()) sharedStream() = openStream(kFallbackSharedName);
  return sharedStream();
}

void deleteSharedStream() {
  locking::MutexLock lock(sharedStreamMutex);
  sharedStream().reset();
}

}  // namespace KtObjects
