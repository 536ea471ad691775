#include "ui/elements/panels/WorkspaceProperties.h"

#include "platform/ktcore/FileSpec.h"
#include "ui/core/widget/UIWidgetDocumentInterface.h"
#include "ui/core/widget/UIWidgetTabInterface.h"
#include "ui/elements/panels/PageMembers.h"

namespace Wexel {
namespace {

using KtCore::FileSpec;

UIWidgetTabInterface& tab(UIWidget& widget) {
  return requireInterface<UIWidgetTabInterface>(widget);
}

UIWidgetDocumentInterface& document(UIWidget& widget) {
  return requireInterface<UIWidgetDocumentInterface>(widget);
}

Variant asMenu(const Variant& value) {
  ElementBase* element = toElement(value);
  if (value.isNull() || (element && element->hasTag(ElementTag::kMenu))) return value;
  throw RuntimeError(kWrongArgumentType, value);
}

FileSpec toFileSpec(const Variant& value) {
  if (const FileSpec* file = value.getFileSpec()) return *file;
  if (!value.isString()) throw RuntimeError(kBadArgument, value);
  FileSpec file(value.getString());
  throwIfFailed(file.resolveInPlace(), value);
  return file;
}

// An existing file, or nothing.
Variant asProxyFile(const Variant& value) {
  if (!value.isDefined() || value.isNull()) return {};
  const FileSpec file = toFileSpec(value);
  if (!file.exists()) throw RuntimeError(KtCore::kFileNotFound, value);
  if (!file.isFile()) throw RuntimeError(kBadArgument, value);
  return file;
}

const MemberTable& tabMembers() {
  static const MemberTable table = {
      {.info = readWrite("menu", PropertyID::kMenu, "Object"),
       .convert = asMenu,
       .push = [](UIWidget& widget, const Variant& menu) { tab(widget).setMenu(toElement(menu)); }},
      {.info = readWrite("minimized", PropertyID::kMinimized, "boolean;;;false"),
       .initial = false,
       .convert = asBoolean,
       .pull = [](UIWidget& widget) -> Variant { return tab(widget).isMinimized(); },
       .push = pushWith<&UIWidgetTabInterface::setMinimized>},
  };
  return table;
}

const MemberTable& documentMembers() {
  static const MemberTable table = {
      {.info = readWrite("extendedTitle", PropertyID::kExtendedTitle, "string"),
       .convert = asText,
       .pull = [](UIWidget& widget) -> Variant { return document(widget).getExtendedTitle(); },
       .push = pushWith<&UIWidgetDocumentInterface::setExtendedTitle>},
      // Covers the method of this name.
      {.info = readOnly("hide", MethodID::kHide, "")},
      {.info = readWrite("modified", PropertyID::kModified, "boolean;;;false"),
       .initial = false,
       .convert = asBoolean,
       .pull = [](UIWidget& widget) -> Variant { return document(widget).isModified(); },
       .push = pushWith<&UIWidgetDocumentInterface::setModified>},
      {.info = readWrite("proxy", PropertyID::kProxy, "File"), .convert = asProxyFile},
      {.info = readOnly("statusbar", PropertyID::kStatusBar, "Object")},
      {.info = readWrite("visible", PropertyID::kVisible, "boolean;;;true"),
       .convert = [](const Variant&) -> Variant { return true; },
       .pull = pullWith<&UIWidget::isVisible>,
       .push = pushWith<&UIWidget::setVisible>},
  };
  return table;
}

}  // namespace

WorkspaceTabProperties::WorkspaceTabProperties() : UIElementProperties(tabMembers()) {}

bool WorkspaceTabProperties::pushValue(ElementBase& element, int32_t id, const Variant& value) {
  return element.getWidgetInterface<UIWidgetTabInterface>() &&
         UIElementProperties::pushValue(element, id, value);
}

WorkspaceDocumentProperties::WorkspaceDocumentProperties()
    : UIElementProperties(documentMembers()) {}

bool WorkspaceDocumentProperties::pushValue(ElementBase& element, int32_t id,
                                            const Variant& value) {
  auto* document = element.getWidgetInterface<UIWidgetDocumentInterface>();
  if (!document) return false;
  if (id != PropertyID::kProxy) return UIElementProperties::pushValue(element, id, value);

  // Here an undefined value is pushed too: it takes the file away.
  document->setProxyFile(value.getFileSpec());
  return true;
}

}  // namespace Wexel
