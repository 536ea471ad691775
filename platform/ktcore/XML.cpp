#include "platform/ktcore/XML.h"

#include <algorithm>
#include <pugixml.hpp>

namespace KtCore {
namespace {

constexpr int kDeepestNesting = 1024;

constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_doctype | pugi::parse_fragment;

void copyContent(const pugi::xml_node& source, XML& element, int depth) {
  if (depth > kDeepestNesting) throw Error(kSyntaxError, "XML is nested too deeply");
  for (const pugi::xml_attribute& attribute : source.attributes()) {
    element.setAttribute(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : source.children()) {
    if (child.type() == pugi::node_element) {
      copyContent(child, element.appendChild(XML(child.name())), depth + 1);
    } else {
      element.appendText(child.value());
    }
  }
}

// The document's one element; nothing but white space may stand beside it.
pugi::xml_node findRoot(const pugi::xml_document& document) {
  pugi::xml_node root;
  for (const pugi::xml_node& node : document.children()) {
    if (node.type() == pugi::node_pcdata && String(node.value()).strip().empty()) continue;
    if (root || node.type() != pugi::node_element) {
      throw Error(kSyntaxError, "XML must be one element, without a document type");
    }
    root = node;
  }
  if (!root) throw Error(kSyntaxError, "XML has no element");
  return root;
}

String escape(const String& text, bool isAttribute) {
  String escaped;
  for (const char16_t unit : text) {
    const bool survivesReading = unit >= u' ' || (!isAttribute && (unit == u'\n' || unit == u'\t'));
    if (unit == u'&') {
      escaped += u"&amp;";
    } else if (unit == u'<') {
      escaped += u"&lt;";
    } else if (unit == u'>') {
      escaped += u"&gt;";
    } else if (unit == u'"' && isAttribute) {
      escaped += u"&quot;";
    } else if (survivesReading) {
      escaped += unit;
    } else {
      // XML cannot carry a NUL at all.
      escaped += unit == u'\0' ? u"\uFFFD" : String::print("&#%d;", unit);
    }
  }
  return escaped;
}

}  // namespace

XML::XML(String name, const String& text) : name_(std::move(name)) { appendText(text); }

Code XML::parse(const String& text, XML& root, Error* errors) {
  return catchErrors(errors, [&] {
    const std::string bytes = text.utf8();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed) throw Error(kSyntaxError, parsed.description());

    const pugi::xml_node source = findRoot(document);
    XML element(source.name());
    copyContent(source, element, 1);
    root = std::move(element);
    return kOk;
  });
}

String XML::getText() const {
  String text = text_;
  for (const XML& child : children_) text += child.text_;
  return text;
}

const String* XML::findAttribute(const String& name) const {
  const auto found = std::ranges::find(attributes_, name, &Attribute::first);
  return found == attributes_.end() ? nullptr : &found->second;
}

String XML::getAttribute(const String& name) const {
  const String* value = findAttribute(name);
  return value ? *value : String();
}

XML& XML::setAttribute(const String& name, const String& value) {
  const auto found = std::ranges::find(attributes_, name, &Attribute::first);
  if (found == attributes_.end()) {
    attributes_.emplace_back(name, value);
  } else {
    found->second = value;
  }
  return *this;
}

const XML* XML::findChild(const String& name) const {
  const auto found = std::ranges::find(children_, name, &XML::name_);
  return found == children_.end() ? nullptr : &*found;
}

const XML* XML::findDescendant(const String& name) const {
  for (const XML& child : children_) {
    if (child.name_ == name) return &child;
    if (const XML* found = child.findDescendant(name)) return found;
  }
  return nullptr;
}

XML& XML::appendChild(XML child) { return children_.emplace_back(std::move(child)); }

void XML::appendText(const String& text) {
  if (text.empty()) return;
  XML& run = children_.emplace_back();
  run.kind_ = Kind::kText;
  run.text_ = text;
}

String XML::toString() const {
  if (kind_ == Kind::kText) return escape(text_, false);

  String text = "<" + name_;
  for (const auto& [name, value] : attributes_) {
    text += String::print(" %ls=\"%ls\"", name, escape(value, true));
  }
  if (children_.empty()) return text + "/>";
  text += u'>';
  for (const XML& child : children_) text += child.toString();
  return text + "</" + name_ + ">";
}

}  // namespace KtCore
