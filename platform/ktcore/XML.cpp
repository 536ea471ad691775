#include "platform/ktcore/XML.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <pugixml.hpp>
#include <string_view>

namespace KtCore {
namespace {

constexpr int kDeepestNesting = 1024;

// References are resolved here rather than by the parser, which would turn "&#0;" into a NUL
// byte that silently ends the text.
constexpr unsigned kParseOptions = (pugi::parse_default & ~pugi::parse_escapes) |
                                   pugi::parse_ws_pcdata_single | pugi::parse_doctype |
                                   pugi::parse_fragment;

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr int kSurrogateBits = 10;
constexpr char32_t kLowSurrogateMask = 0x3FF;
constexpr char16_t kLowSurrogate = 0xDC00;

// The character that a reference's name stands for ("amp", "#38", "#x26"), or none when the name is
// no reference, which then stays as it is written.
std::optional<char32_t> referredCharacter(std::string_view name) {
  constexpr std::pair<std::string_view, char32_t> kNamed[] = {
      {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"apos", U'\''}, {"quot", U'"'}};
  for (const auto& [entity, character] : kNamed) {
    if (name == entity) return character;
  }
  if (!name.starts_with('#')) return std::nullopt;
  name.remove_prefix(1);
  const int base = name.starts_with('x') ? 16 : 10;
  if (base == 16) name.remove_prefix(1);

  uint64_t number = 0;
  const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), number, base);
  if (name.empty() || end != name.data() + name.size()) return std::nullopt;
  const bool isCharacter = failure == std::errc() && number != 0 && number <= kLastCodePoint &&
                           !(number >= kFirstSurrogate && number <= kLastSurrogate);
  if (!isCharacter) throw Error(kSyntaxError, "XML cannot carry the character referred to");
  return static_cast<char32_t>(number);
}

void appendCharacter(String& text, char32_t character) {
  if (character < kFirstSupplementary) {
    text += static_cast<char16_t>(character);
    return;
  }
  const char32_t offset = character - kFirstSupplementary;
  text += static_cast<char16_t>(kFirstSurrogate + (offset >> kSurrogateBits));
  text += static_cast<char16_t>(kLowSurrogate + (offset & kLowSurrogateMask));
}

String resolveReferences(std::string_view raw) {
  String text;
  for (size_t at = 0;;) {
    const size_t ampersand = raw.find('&', at);
    text += String(raw.substr(at, ampersand - at));
    if (ampersand == std::string_view::npos) return text;

    const size_t semicolon = raw.find(';', ampersand);
    const std::optional<char32_t> character =
        semicolon == std::string_view::npos
            ? std::nullopt
            : referredCharacter(raw.substr(ampersand + 1, semicolon - ampersand - 1));
    if (character) {
      appendCharacter(text, *character);
      at = semicolon + 1;
    } else {
      text += u'&';
      at = ampersand + 1;
    }
  }
}

void copyContent(const pugi::xml_node& source, XML& element, int depth) {
  if (depth > kDeepestNesting) throw Error(kSyntaxError, "XML is nested too deeply");
  for (const pugi::xml_attribute& attribute : source.attributes()) {
    element.setAttribute(attribute.name(), resolveReferences(attribute.value()));
  }
  for (const pugi::xml_node& child : source.children()) {
    if (child.type() == pugi::node_element) {
      copyContent(child, element.appendChild(XML(child.name())), depth + 1);
    } else if (child.type() == pugi::node_cdata) {
      element.appendText(child.value());
    } else {
      element.appendText(resolveReferences(child.value()));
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
