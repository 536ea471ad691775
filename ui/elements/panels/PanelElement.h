#pragma once

#include "ui/elements/ElementClasses.h"
#include "ui/elements/StandardElement.h"

namespace Wexel {

// The containers of the class "Panel": a framed "panel", a "tabbedpanel" of which one page is
// selected, a "tab", and the tabs and documents of a host's workspace. It is created with
// (text, properties).
class PanelElement final : public StandardElement {
 public:
  using StandardElement::StandardElement;

  bool isTabbedPanel() const { return getTypeWord() == "tabbedpanel"; }
  bool isInWorkspace() const;

  // Lays a tab out and sizes it, and a document's status bar too, the first time only. Throws
  // RuntimeError.
  void layoutForShow();

  // Whether its children's coordinates count from the outer edge of its frame, as they did in early
  // scripts. That is only ever so under the switch "wl1PanelCoordinates".
  bool usesOldPanelCoordinates();

  // A closed workspace tab or document refuses with kInternalError to be shown or made active
  // again. Made hidden or inactive it already is, but any "visible" shows a document.
  Code put(int32_t id, const Variant& value, Error* errors) override;
  Code call(int32_t id, const Array& args, Variant& result, Error* errors) override;

  bool canAddChildType(const String& typeWord) const override;
  void insertChild(Ref<ElementBase> child, int32_t index) override;
  void removeChild(ElementBase& child) override;
  void applyCreationProperties() override;
  Code createWidgets(Error* errors) override;
  Size getFrameSize(Size contentSize) override;
  void invalidate() override;

 protected:
  void takeArguments(const Array& args) override;
  void typeChanged(const String& typeWord) override;

 private:
  enum class Coordinates { kUndecided, kOld, kCurrent };

  using StandardElement::addGivenFlags;
  void addGivenFlags(PanelFlags flags) { addClassFlags(flags); }

  bool isClosed() const;
  void selectIfNone(ElementBase& page);
  void attachStatusbar();
  void releaseStatusbar();
  void readPanelCoordinatesFlag();
  bool detectOldPanelCoordinates();

  bool isDocument_ = false;
  bool shownOnce_ = false;
  bool frameSizeRequested_ = false;  // so a layout manager, not the script, places its children
  bool coordinatesCompatibility_ = false;
  Coordinates panelCoordinates_ = Coordinates::kUndecided;
  Ref<ElementBase> statusbar_;
};

}  // namespace Wexel
