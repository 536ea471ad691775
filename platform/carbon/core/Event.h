#pragma once

#include <QString>
#include <cstddef>
#include <memory_resource>
#include <optional>
#include <string>
#include <vector>

#include "platform/carbon/Events.h"

namespace carbon {

// What an EventRef points to. Counted; made by CreateEvent.
class Event final {
 public:
  Event(OSType eventClass, uint32_t kind) : class_(eventClass), kind_(kind) {
    parameters_.reserve(kUsualParameters);
  }
  Event(const Event& other)
      : class_(other.class_), kind_(other.kind_), parameters_(other.parameters_, &memory_) {}
  Event& operator=(const Event&) = delete;

  // Events are made and dropped by the thousand, as every draw, click and change of a view is one,
  // so the memory of the last few that went serves the next ones.
  static void* operator new(size_t size);
  static void operator delete(void* memory, size_t size);

  void retain() { ++references_; }
  void release();

  OSType eventClass() const { return class_; }
  uint32_t kind() const { return kind_; }
  bool is(OSType eventClass, uint32_t kind) const { return class_ == eventClass && kind_ == kind; }

  void setBytes(EventParamName name, EventParamType type, const void* data, size_t size);

  // Copies at most `bufferSize` bytes of the parameter into `buffer`, unless that is null, and
  // answers its whole size, or nothing when it is missing. Converts between the two forms of points
  // and of rectangles.
  std::optional<size_t> copyBytes(EventParamName name, EventParamType type, void* buffer,
                                  size_t bufferSize) const;

  template <class T>
  Event& set(EventParamName name, EventParamType type, const T& value) {
    SetEventParameter(this, name, type, value);
    return *this;
  }

  // T{} when the parameter is missing.
  template <class T>
  T get(EventParamName name, EventParamType type) {
    T value{};
    GetEventParameter(this, name, type, value);
    return value;
  }

  // Parameters of typeUnicodeText.
  Event& setText(EventParamName name, const QString& text);
  QString text(EventParamName name) const;

  uint32_t modifiers() { return get<uint32_t>(kEventParamKeyModifiers, typeUInt32); }

 private:
  // The bytes of one parameter. Points, rectangles and references fit inside; only texts and
  // larger records take memory of their own.
  class Bytes {
   public:
    Bytes(const void* data, size_t size);

    const char* data() const { return size_ <= sizeof local_ ? local_ : spilled_.data(); }
    size_t size() const { return size_; }

   private:
    size_t size_;
    char local_[32];
    std::vector<char> spilled_;
  };

  struct Parameter {
    EventParamName name;
    EventParamType type;
    Bytes bytes;
  };

  const Bytes* find(EventParamName name, EventParamType type) const;

  // Most events carry a direct object and a few parameters more, which are kept inside the event.
  static constexpr size_t kUsualParameters = 4;

  OSType class_;
  uint32_t kind_;
  int references_ = 1;
  alignas(Parameter) std::byte room_[kUsualParameters * sizeof(Parameter)];
  std::pmr::monotonic_buffer_resource memory_{room_, sizeof room_};
  std::pmr::vector<Parameter> parameters_{&memory_};
};

}  // namespace carbon
