/*
 * Stores events as a class, a kind and a list of parameters in raw bytes, and gives C functions to
 * make, share, fill and read them. A parameter is known by its name and type together; reading
 * falls back to a conversion when only the other form of a point or rectangle is there. The last
 * release hands the event's memory to a small store from which the next event is made.
 */
#include "platform/carbon/core/Event.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstring>

#include "platform/carbon/core/Conversions.h"

namespace carbon {
namespace {

// The memory of events that went, for the next ones. Events are made on the main thread only.
class SpareEvents {
 public:
  void* take() {
    if (!count_) return nullptr;
    // The block kept last goes out first. The first `count_` entries are the kept ones, and just
    // these are poisoned.
    void* block = blocks_[--count_];
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Event));
    return block;
  }

  // Kept memory counts as freed for the address sanitizer, so that a stale EventRef is still
  // caught until the memory serves again.
  bool keep(void* block) {
    // When full, the block is refused and `operator delete` frees it in the usual way.
    if (count_ == kKept) return false;
    ASAN_POISON_MEMORY_REGION(block, sizeof(Event));
    blocks_[count_++] = block;
    return true;
  }

 private:
  static constexpr size_t kKept = 16;
  void* blocks_[kKept];
  size_t count_ = 0;
};

SpareEvents spareEvents;

// Reads `bytes` as a From, and writes it as a To. Answers the size of a To, or nothing when the
// bytes are not a From.
template <class From, class To, class Stored>
std::optional<size_t> convert(const Stored* bytes, To (*conversion)(From), void* buffer,
                              size_t bufferSize) {
  // A parameter of another size is treated as missing, as reading a From out of it would run past
  // its end or leave part of it unread.
  if (!bytes || bytes->size() != sizeof(From)) return std::nullopt;
  From from;
  std::memcpy(&from, bytes->data(), sizeof from);
  const To to = conversion(from);
  // A short buffer gets only the first bytes, but the answer is still the full size, so a caller
  // can pass null to learn how much room is needed.
  if (buffer) std::memcpy(buffer, &to, std::min(bufferSize, sizeof to));
  return sizeof to;
}

}  // namespace

Event::Bytes::Bytes(const void* data, size_t size) : size_(size) {
  const char* from = static_cast<const char*>(data);
  // `data` picks the storage by the same comparison, so the two must stay alike: 32 bytes stay
  // inside, 33 spill.
  if (size <= sizeof local_) {
    // Data may be null when the size is zero, and memcpy must not be given null even then.
    if (size) std::memcpy(local_, from, size);
  } else {
    spilled_.assign(from, from + size);
  }
}

void* Event::operator new(size_t size) {
  void* spare = size == sizeof(Event) ? spareEvents.take() : nullptr;
  return spare ? spare : ::operator new(size);
}

void Event::operator delete(void* memory, size_t size) {
  if (size != sizeof(Event) || !spareEvents.keep(memory)) ::operator delete(memory, size);
}

void Event::release() {
  // Nothing may touch the event after this, as its memory may already be poisoned or freed.
  if (--references_ == 0) delete this;
}

const Event::Bytes* Event::find(EventParamName name, EventParamType type) const {
  for (const Parameter& parameter : parameters_) {
    if (parameter.name == name && parameter.type == type) return &parameter.bytes;
  }
  return nullptr;
}

void Event::setBytes(EventParamName name, EventParamType type, const void* data, size_t size) {
  // Keeps each pair of name and type unique. The same name under another type stays, so a point
  // may be present in both forms.
  std::erase_if(parameters_, [&](const Parameter& p) { return p.name == name && p.type == type; });
  parameters_.push_back({name, type, Bytes(data, size)});
}

std::optional<size_t> Event::copyBytes(EventParamName name, EventParamType type, void* buffer,
                                       size_t bufferSize) const {
  // The form that was stored wins; a conversion is tried only without it.
  if (const Bytes* exact = find(name, type)) {
    if (buffer) std::memcpy(buffer, exact->data(), std::min(bufferSize, exact->size()));
    return exact->size();
  }
  switch (type) {
    case typeQDPoint:
      // The plus turns the lambda into a function pointer, from which `convert` deduces both
      // types.
      return convert(
          find(name, typeHIPoint), +[](HIPoint p) { return toQDPoint(toQt(p)); }, buffer,
          bufferSize);
    case typeHIPoint:
      return convert(
          find(name, typeQDPoint), +[](QDPoint p) { return toCGPoint(toQt(p)); }, buffer,
          bufferSize);
    case typeQDRectangle:
      return convert(
          find(name, typeHIRect), +[](HIRect r) { return toQDRect(toQt(r)); }, buffer, bufferSize);
    case typeHIRect:
      return convert(
          find(name, typeQDRectangle), +[](QDRect r) { return toCGRect(toQt(r)); }, buffer,
          bufferSize);
    default: return std::nullopt;
  }
}

Event& Event::setText(EventParamName name, const QString& text) {
  // Stored without a terminator: three units take 6 bytes. An empty text is stored too, but `text`
  // reads it like a missing one.
  SetEventParameter(this, name, typeUnicodeText, text.size() * sizeof(QChar), text.constData());
  return *this;
}

QString Event::text(EventParamName name) const {
  const Bytes* bytes = find(name, typeUnicodeText);
  if (!bytes) return {};
  // An odd last byte is dropped: 7 bytes give 3 units, and 6 bytes are copied.
  QString text(bytes->size() / sizeof(QChar), Qt::Uninitialized);
  std::copy_n(bytes->data(), text.size() * sizeof(QChar), reinterpret_cast<char*>(text.data()));
  return text;
}

}  // namespace carbon

OwnedEvent CreateEvent(OSType eventClass, uint32_t kind) {
  return OwnedEvent(new carbon::Event(eventClass, kind));
}

OwnedEvent CopyEvent(EventRef event) {
  // The copy has its own parameters and starts with one reference, whatever the count of the
  // original.
  return OwnedEvent(event ? new carbon::Event(*event) : nullptr);
}

OwnedEvent RetainEvent(EventRef event) {
  if (event) event->retain();
  return OwnedEvent(event);
}

void ReleaseEvent(EventRef event) {
  if (event) event->release();
}

OSType GetEventClass(EventRef event) { return event ? event->eventClass() : 0; }

uint32_t GetEventKind(EventRef event) { return event ? event->kind() : 0; }

OSStatus SetEventParameter(EventRef event, EventParamName name, EventParamType type, size_t size,
                           const void* data) {
  if (!event || (size && !data)) return paramErr;
  event->setBytes(name, type, data, size);
  return noErr;
}

OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType type,
                           size_t bufferSize, size_t* actualSize, void* buffer) {
  if (!event) return paramErr;
  const std::optional<size_t> size = event->copyBytes(name, type, buffer, bufferSize);
  if (!size) return eventParameterNotFoundErr;
  if (actualSize) *actualSize = *size;
  return noErr;
}
