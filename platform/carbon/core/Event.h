#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/carbon/Events.h"

namespace carbon {

// What an EventRef points to. Counted; made by CreateEvent.
class Event {
 public:
  Event(OSType eventClass, uint32_t kind) : class_(eventClass), kind_(kind) {}
  Event(const Event& other)
      : class_(other.class_), kind_(other.kind_), parameters_(other.parameters_) {}

  void retain() { ++references_; }
  void release();

  OSType eventClass() const { return class_; }
  uint32_t kind() const { return kind_; }
  bool is(OSType eventClass, uint32_t kind) const { return class_ == eventClass && kind_ == kind; }

  void setBytes(EventParamName name, EventParamType type, std::string bytes);

  // Converts between the two forms of points and of rectangles.
  std::optional<std::string> bytes(EventParamName name, EventParamType type) const;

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
  struct Parameter {
    EventParamName name;
    EventParamType type;
    std::string bytes;
  };

  const std::string* find(EventParamName name, EventParamType type) const;

  OSType class_;
  uint32_t kind_;
  int references_ = 1;
  std::vector<Parameter> parameters_;
};

}  // namespace carbon
