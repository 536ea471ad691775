#pragma once

#include "ui/core/properties/UIElementProperties.h"

namespace Wexel {

// menu and minimized, of a tab in a host's workspace.
class WorkspaceTabProperties final : public UIElementProperties {
 public:
  WorkspaceTabProperties();

  bool pushValue(ElementBase& element, int32_t id, const Variant& value) override;
};

// extendedTitle, modified, proxy and statusbar of a document there, which scripts cannot hide.
class WorkspaceDocumentProperties final : public UIElementProperties {
 public:
  WorkspaceDocumentProperties();

  bool pushValue(ElementBase& element, int32_t id, const Variant& value) override;
};

}  // namespace Wexel
