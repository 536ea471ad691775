#pragma once

#include <string>
#include <variant>

#include "platform/localcore/values/DateTime.h"

namespace localcore {

struct Buffer {
  std::string bytes;

  bool operator==(const Buffer&) const = default;
};

struct Attribute {
  // In the order of orvex::AttributeType. The objects are nodes.
  using Content =
      std::variant<int32_t, bool, std::string, Instant, Buffer, Ref<Object>, List<Object>>;

  std::string space;
  std::string name;
  Content value;

  orvex::AttributeType type() const;

  // For display and searching; empty for bytes and nodes.
  std::string text() const;
};

// Values under a namespace and a name, in the order in which they were first set.
class AttributeList : public Value<AttributeList, QCAttributeList> {
 public:
  const std::vector<Attribute>& attributes() const { return attributes_; }

  // Null unless there is a value of that type.
  template <class T>
  const T* get(const std::string& space, const std::string& name) const {
    const auto found = find(space, name);
    return found == attributes_.end() ? nullptr : std::get_if<T>(&found->value);
  }

  void set(const std::string& space, const std::string& name, Attribute::Content value);
  bool remove(const std::string& space, const std::string& name);
  void clear() { attributes_.clear(); }

  // The other's values win.
  void merge(const AttributeList& other);

  // The order does not count.
  bool equals(const AttributeList& other) const;

 private:
  std::vector<Attribute>::const_iterator find(const std::string& space,
                                              const std::string& name) const;

  std::vector<Attribute> attributes_;
};

}  // namespace localcore
