#pragma once

#include "platform/ktcore/WeakRef.h"
#include "ui/core/widget/UIWidgetDocumentInterface.h"
#include "ui/mac/containers/workspace/RYX_TabContainerWidget.h"

namespace Wexel {

// The widget of a "document" in a workspace: a document tab of the host's widget library, with an
// extended title, a modified state, a proxy file and a status bar. It counts as hidden until it
// was shown once, whatever the library shows meanwhile.
class RYX_DocumentWidget final : public RYX_TabContainerWidget, public UIWidgetDocumentInterface {
 public:
  // Throws kElementTypeNotSupported with "tab" when the host lends no widget library.
  explicit RYX_DocumentWidget(ElementBase& element);
  ~RYX_DocumentWidget() override;

  using RYX_TabContainerWidget::getInterface;
  WidgetInterface* getInterface(WidgetInterfaceId id) override;

  bool hasFocus() override;
  void setFocus(bool focus) override;
  Rect getBounds() override;
  String getHelpTip() override;
  void setHelpTip(const String& tip) override;
  void setSize(Size size) override;
  String getText() override;

  // Also sets the extended title, unless the element has one of its own.
  void setText(const String& text) override;
  bool isVisible() override;
  void show(bool visible) override;

  // "onClose" asks the library to close the document; other names do nothing.
  void notify(const String& callback, const Array& args = {}) override;

  String getExtendedTitle() override;
  void setExtendedTitle(const String& title) override;
  bool isModified() override;
  void setModified(bool modified) override;
  const KtCore::FileSpec* getProxyFile() override { throw RuntimeError(kNotSupported); }

  // Throws kFileNotFound for a file that is not there.
  void setProxyFile(const KtCore::FileSpec* file) override;

  // A new "group" over the library's status bar, or null when the document has none.
  ElementBase* getStatusBar() override;

 private:
  void attachView(HIViewRef view) override;
  void disposeView(bool final) override;
  OSStatus handleControlEvent(CarbonUIEvent& event) override;
  OSStatus handleOtherEvent(CarbonUIEvent& event) override;

  void setActive(bool active);
  void setContentSize(Size size);
  OSStatus drawBackground(EventRef event);

  // The group of the last status bar made. It belongs to its element, which takes it down before
  // this widget goes, so it is held weakly.
  KtCore::WeakRef<LiveObject> statusbar_;
  bool notShownYet_ = true;
};

}  // namespace Wexel
