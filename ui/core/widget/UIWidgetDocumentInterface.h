#pragma once

#include "ui/core/widget/ForwardingInterface.h"

namespace Wexel {

// What the widget of a workspace document can do.
class UIWidgetDocumentInterface : public ForwardingInterface<UIWidgetDocumentInterface> {
 public:
  static constexpr auto kID = WidgetInterfaceId::kDocument;

  virtual String getExtendedTitle() { return requireInterfacePeer().getExtendedTitle(); }
  virtual void setExtendedTitle(const String& title) {
    requireInterfacePeer().setExtendedTitle(title);
  }
  virtual bool isModified() { return requireInterfacePeer().isModified(); }
  virtual void setModified(bool modified) { requireInterfacePeer().setModified(modified); }

  // The file that the document stands for, or null.
  virtual const KtCore::FileSpec* getProxyFile() { return requireInterfacePeer().getProxyFile(); }
  virtual void setProxyFile(const KtCore::FileSpec* file) {
    requireInterfacePeer().setProxyFile(file);
  }

  // The group that is shown as the status bar.
  virtual ElementBase* getStatusBar() { return requireInterfacePeer().getStatusBar(); }
};

}  // namespace Wexel
