#include "ui/elements/player/PlayerCall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/ktcore/XML.h"
#include "ui/core/Values.h"

namespace Wexel {
namespace {

using KtCore::XML;

// Every value's tag has room for attributes, which this writer leaves empty.
const String kNoAttributes;

// The movie reads these texts with an XML parser, so a name in an attribute also needs its quotes
// escaped; in element text, "&" and "<" are enough.
String escapeText(const String& text) {
  return text.replaceAll(u"&", u"&amp;").replaceAll(u"<", u"&lt;");
}

String escapeAttribute(const String& text) { return escapeText(text).replaceAll(u"\"", u"&quot;"); }

String stringToXML(const String& text) {
  return String::print("<string%ls>%ls</string>", kNoAttributes, escapeText(text));
}

// Integers within 32 bits are written as such, others with six decimals, as movies expect. The
// words are those that a script reads back as these numbers.
String numberToXML(double number) {
  const auto named = [](const char* word) {
    return String::print("<number%ls>%s</number>", kNoAttributes, word);
  };
  if (std::isnan(number)) return named("NaN");
  if (std::isinf(number)) return named(number > 0 ? "Infinity" : "-Infinity");

  const bool fits32Bits = number >= std::numeric_limits<int32_t>::min() &&
                          number <= std::numeric_limits<int32_t>::max();
  if (number == std::trunc(number) && fits32Bits) {
    return String::print("<number%ls>%d</number>", kNoAttributes, static_cast<int32_t>(number));
  }
  return String::print("<number%ls>%f</number>", kNoAttributes, number);
}

// Writes one value and what is inside it. `path` holds the objects and arrays that the value is
// inside of, so that a value that contains itself is refused rather than written forever.
class ValueWriter {
 public:
  String write(const Variant& value) {
    switch (value.getType()) {
      case Variant::Type::kUndefined: return String::print("<undefined%ls/>", kNoAttributes);
      case Variant::Type::kNull: return String::print("<null%ls/>", kNoAttributes);
      case Variant::Type::kBoolean:
        return String::print("<%s%ls/>", value.getBool() ? "true" : "false", kNoAttributes);
      case Variant::Type::kNumber: return numberToXML(value.getDouble());
      case Variant::Type::kString: return stringToXML(value.getString());
      case Variant::Type::kScriptObject: return writeScriptObject(value);
      case Variant::Type::kLiveObject: return writeLiveObject(value);
      case Variant::Type::kArray: return arrayToXML(value, value.getArray());
      default: throw RuntimeError(kBadArgument, value);
    }
  }

 private:
  String writeScriptObject(const Variant& value) {
    if (value.getClassName() == "Array") return arrayToXML(value, arrayFromVariant(value));
    if (!value.isPlainObject()) throw RuntimeError(kBadArgument, value);
    return objectToXML(value, value.getObjectProperties());
  }

  String writeLiveObject(const Variant& value) {
    LiveObject* object = value.getLiveObject();
    if (!object) throw RuntimeError(kInternalError);
    if (object->getClassName() == "XML") return stringToXML(value.getString());
    return objectToXML(value, value.getObjectProperties());
  }

  String arrayToXML(const Variant& value, const std::optional<Array>& elements) {
    if (!elements) throw RuntimeError(kInternalError);
    const Nesting nesting(*this, value);
    String xml = String::print("<array%ls>", kNoAttributes);
    for (int32_t index = 0; index < elements->length(); ++index) {
      xml += String::print("<property id=\"%d\">%ls</property>", index, write((*elements)[index]));
    }
    return xml + "</array>";
  }

  String objectToXML(const Variant& value, const std::optional<KtCore::PropertyList>& properties) {
    if (!properties) throw RuntimeError(kBadArgument, value);
    const Nesting nesting(*this, value);
    String xml = String::print("<object%ls>", kNoAttributes);
    for (const auto& [name, property] : *properties) {
      xml += String::print("<property id=\"%ls\">%ls</property>", escapeAttribute(name),
                           write(property));
    }
    return xml + "</object>";
  }

  // Whatever stands for the object's identity. An array value is a copy and has none.
  static const void* identityOf(const Variant& value) {
    if (value.isScriptObject()) return value.getScriptObject();
    if (value.isLiveObject()) return value.getLiveObject();
    return nullptr;
  }

  struct Nesting {
    Nesting(ValueWriter& writer, const Variant& value) : path(writer.path_) {
      const void* identity = identityOf(value);
      const bool isCycle = identity && std::ranges::find(path, identity) != path.end();
      if (isCycle || std::ssize(path) >= PlayerCall::kDeepestNesting) {
        throw RuntimeError(kBadArgument, value);
      }
      path.push_back(identity);
    }
    ~Nesting() { path.pop_back(); }

    std::vector<const void*>& path;
  };

  std::vector<const void*> path_;
};

[[noreturn]] void refuse(const char* expected) { throw RuntimeError(KtCore::kExpected, expected); }

// Reads the values of one text. Their arrays are together no longer than the text has characters:
// a writer writes each element out, so no text that one wrote comes near that, and a short text
// cannot stand for long arrays that leave it only as a script or as XML, written out in full.
class ValueReader {
 public:
  explicit ValueReader(int32_t textLength) : elementsLeft_(textLength) {}

  Variant read(const XML& node, int32_t depth) {
    if (node.getKind() != XML::Kind::kElement) refuse("element node");

    // Counted as the writer counts, so that whatever it writes can be read back.
    const String& name = node.getName();
    if ((name == "array" || name == "object") && depth > PlayerCall::kDeepestNesting) {
      refuse("data type");
    }
    if (name == "undefined") return {};
    if (name == "null") return nullptr;
    if (name == "true") return true;
    if (name == "false") return false;
    if (name == "date" || name == "class") throw RuntimeError(kNotSupported);
    if (name == "string") return node.getText();
    if (name == "number") return node.getText().toNumber();
    if (name == "array") return readArray(node, depth);
    if (name == "object") return readObject(node, depth);
    refuse("data type");
  }

 private:
  Array readArray(const XML& node, int32_t depth) {
    Array array;
    for (const XML& child : node.getChildren()) {
      auto [id, value] = readProperty(child, depth);
      const double index = id.toNumber();
      const bool isIndex =
          index == std::trunc(index) && index >= 0 && index <= PlayerCall::kLargestArrayIndex;
      if (!isIndex) refuse("property node");
      const int32_t growth = std::max(static_cast<int32_t>(index) + 1 - array.length(), 0);
      if (growth > elementsLeft_) refuse("property node");
      elementsLeft_ -= growth;
      array.set(static_cast<int32_t>(index), std::move(value));
    }
    return array;
  }

  Variant readObject(const XML& node, int32_t depth) {
    const auto object = makeRef<LiveObject>();
    for (const XML& child : node.getChildren()) {
      const auto [id, value] = readProperty(child, depth);
      throwIfFailed(object->putByName(id, value));
    }
    return object;
  }

  // The value of a property element, and its id.
  std::pair<String, Variant> readProperty(const XML& node, int32_t depth) {
    const String id = node.getAttribute("id");
    if (node.getName() != "property" || id.empty() || node.getChildren().empty()) {
      refuse("property node");
    }
    return {id, read(node.getChildren().front(), depth + 1)};
  }

  int32_t elementsLeft_;
};

}  // namespace

PlayerCall::PlayerCall(const String& functionName, const Array& arguments)
    : invoke_(true), functionName_(functionName), arguments_(arguments) {}

PlayerCall::PlayerCall(const Variant& returnValue) : invoke_(false), returnValue_(returnValue) {}

PlayerCall::PlayerCall(const String& xml, bool isRequest)
    : invoke_(isRequest && !xml.empty()), fromXML_(true), needsParse_(!xml.empty()), xml_(xml) {}

String PlayerCall::toXML() const {
  if (fromXML_) return xml_;
  if (!invoke_) return valueToXML(returnValue_);

  String xml =
      String::print("<invoke name=\"%ls\" returntype=\"xml\">", escapeAttribute(functionName_));
  if (!arguments_.empty()) {
    xml += "<arguments>";
    for (const Variant& argument : arguments_) xml += valueToXML(argument);
    xml += "</arguments>";
  }
  return xml + "</invoke>";
}

const String& PlayerCall::getFunctionName() {
  parseIfNeeded(true);
  return functionName_;
}

const Array& PlayerCall::getArguments() {
  parseIfNeeded(true);
  return arguments_;
}

const Variant& PlayerCall::getReturnValue() {
  parseIfNeeded(false);
  return returnValue_;
}

String PlayerCall::valueToXML(const Variant& value) { return ValueWriter().write(value); }

void PlayerCall::parseIfNeeded(bool asRequest) {
  if (!needsParse_) return;
  invoke_ = asRequest;
  parse();
  needsParse_ = false;
}

void PlayerCall::parse() {
  XML root;
  Error errors;
  throwIfFailed(XML::parse(xml_, root, &errors), errors);

  ValueReader reader(xml_.length());
  if (!invoke_) {
    returnValue_ = reader.read(root, 1);
    return;
  }
  if (root.getName() != "invoke") refuse("invoke");
  const String name = root.getAttribute("name");
  if (name.empty()) refuse("function name");
  const String returnType = root.getAttribute("returntype");
  if (root.getChildren().empty() || root.getChildren().front().getName() != "arguments") {
    refuse("arguments");
  }

  Array arguments;
  for (const XML& child : root.getChildren().front().getChildren())
    arguments.push(reader.read(child, 1));
  functionName_ = name;
  returnType_ = returnType.empty() ? String("xml") : returnType;
  arguments_ = std::move(arguments);
}

}  // namespace Wexel
