#pragma once

#include <utility>
#include <vector>

#include "platform/ktcore/Error.h"

namespace KtCore {

// An XML element or a run of text, owning what is below it.
class XML {
 public:
  enum class Kind { kElement = 1, kText = 3 };

  using Attribute = std::pair<String, String>;

  XML() = default;
  explicit XML(String name, const String& text = {});

  // Reads a document's root element; a failure is kSyntaxError. Safe for outside input: a document
  // type is refused, nothing external is read, and the depth is limited. Comments and the white
  // space between elements are dropped; white space that is an element's whole text stays.
  static Code parse(const String& text, XML& root, Error* errors = nullptr);

  Kind getKind() const { return kind_; }
  const String& getName() const { return name_; }
  void setName(const String& name) { name_ = name; }

  // Of an element, its own runs of text joined.
  String getText() const;

  const String* findAttribute(const String& name) const;
  String getAttribute(const String& name) const;  // empty when absent
  XML& setAttribute(const String& name, const String& value);

  // The first element of that name, or null. Descendants are searched depth first.
  const std::vector<XML>& getChildren() const { return children_; }
  const XML* findChild(const String& name) const;
  const XML* findDescendant(const String& name) const;

  // Answers the child, which stays in place until the next one is added.
  XML& appendChild(XML child);
  void appendText(const String& text);

  // Escaped, without a declaration or added white space.
  String toString() const;

 private:
  Kind kind_ = Kind::kElement;
  String name_;
  String text_;
  std::vector<Attribute> attributes_;
  std::vector<XML> children_;
};

}  // namespace KtCore
