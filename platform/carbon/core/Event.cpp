#include "platform/carbon/core/Event.h"

#include <algorithm>
#include <cstring>

#include "platform/carbon/core/Conversions.h"

namespace carbon {
namespace {

// Most events carry a direct object and a few parameters more.
constexpr size_t kUsualParameters = 4;

template <class From, class To>
std::optional<std::string> convert(const std::string* bytes, To (*conversion)(From)) {
  if (!bytes || bytes->size() != sizeof(From)) return std::nullopt;
  From from;
  std::memcpy(&from, bytes->data(), sizeof from);
  const To to = conversion(from);
  return std::string(reinterpret_cast<const char*>(&to), sizeof to);
}

}  // namespace

void Event::release() {
  if (--references_ == 0) delete this;
}

const std::string* Event::find(EventParamName name, EventParamType type) const {
  for (const Parameter& parameter : parameters_) {
    if (parameter.name == name && parameter.type == type) return &parameter.bytes;
  }
  return nullptr;
}

void Event::setBytes(EventParamName name, EventParamType type, std::string bytes) {
  std::erase_if(parameters_, [&](const Parameter& p) { return p.name == name && p.type == type; });
  if (parameters_.empty()) parameters_.reserve(kUsualParameters);
  parameters_.push_back({name, type, std::move(bytes)});
}

std::optional<std::string> Event::bytes(EventParamName name, EventParamType type) const {
  if (const std::string* exact = find(name, type)) return *exact;
  switch (type) {
    case typeQDPoint:
      return convert(
          find(name, typeHIPoint), +[](HIPoint p) { return toQDPoint(toQt(p)); });
    case typeHIPoint:
      return convert(
          find(name, typeQDPoint), +[](QDPoint p) { return toCGPoint(toQt(p)); });
    case typeQDRectangle:
      return convert(
          find(name, typeHIRect), +[](HIRect r) { return toQDRect(toQt(r)); });
    case typeHIRect:
      return convert(
          find(name, typeQDRectangle), +[](QDRect r) { return toCGRect(toQt(r)); });
    default: return std::nullopt;
  }
}

Event& Event::setText(EventParamName name, const QString& text) {
  SetEventParameter(this, name, typeUnicodeText, text.size() * sizeof(QChar), text.constData());
  return *this;
}

QString Event::text(EventParamName name) const {
  const std::string* bytes = find(name, typeUnicodeText);
  if (!bytes) return {};
  QString text(bytes->size() / sizeof(QChar), Qt::Uninitialized);
  std::copy_n(bytes->data(), text.size() * sizeof(QChar), reinterpret_cast<char*>(text.data()));
  return text;
}

}  // namespace carbon

OwnedEvent CreateEvent(OSType eventClass, uint32_t kind) {
  return OwnedEvent(new carbon::Event(eventClass, kind));
}

OwnedEvent CopyEvent(EventRef event) {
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
  event->setBytes(name, type, size ? std::string(static_cast<const char*>(data), size) : "");
  return noErr;
}

OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType type,
                           size_t bufferSize, size_t* actualSize, void* buffer) {
  if (!event) return paramErr;
  const std::optional<std::string> bytes = event->bytes(name, type);
  if (!bytes) return eventParameterNotFoundErr;
  if (actualSize) *actualSize = bytes->size();
  if (buffer) bytes->copy(static_cast<char*>(buffer), bufferSize);
  return noErr;
}
