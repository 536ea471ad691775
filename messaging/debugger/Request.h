#pragma once

#include <optional>
#include <string_view>

#include "messaging/debugger/IDEBackend.h"
#include "messaging/debugger/RequestText.h"

namespace KtObjects {

// Where the two forms of a request carry one parameter: the header form in a header, or in the
// body when `header` is empty; the XML form in an attribute of the root, or in the text of the
// root's child of that name when `inChild`.
struct RequestField {
  std::string_view header;
  std::u16string_view xml;
  bool inChild = false;
};

namespace RequestFields {
inline constexpr RequestField kEngine{"Engine", u"engine"};
inline constexpr RequestField kScriptID{"ScriptID", u"id"};
inline constexpr RequestField kFile{"File", u"file"};
inline constexpr RequestField kSource{{}, u"source", true};
}  // namespace RequestFields

// One request of the IDE, from its parsing to its answer.
struct IDEBackend::Request {
  explicit Request(Parleyn::Message& request) : message(request) {}

  // The parameter in the request's own form; empty when it is absent.
  KtCore::String read(const RequestField& field) const {
    if (!isXML) {
      return field.header.empty() ? RequestText::text(message.body)
                                  : RequestText::text(message.getHeader(field.header));
    }
    if (!field.inChild) return document.getAttribute(field.xml);
    const KtCore::XML* child = document.findChild(field.xml);
    return child ? child->getText() : KtCore::String();
  }

  Parleyn::Message& message;
  KtCore::XML document{u"xml"};  // the XML form's root; a stand-in in the header form
  bool isXML = false;
  const Command* command = nullptr;
  KtCore::String engineName;
  IDEEngineData* data = nullptr;
  KtCore::String reply;
  std::optional<KtCore::XML> result;
  KtCore::Code answer = KtCore::kOk;  // the command's own
  KtCore::Error errors;
};

}  // namespace KtObjects
