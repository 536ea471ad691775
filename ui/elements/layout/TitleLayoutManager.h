#pragma once

#include "ui/elements/layout/TitleArrangement.h"

namespace Wexel {

class UIWidget;

// The part of a titled widget that arranges the title and the control in the widget's bounds, as
// the element's "titleLayout" says, and draws the title. The widget inherits it through the
// platform's subclass, and tells it of every new title, control size and bounds.
//
// Several operations share their names with UIWidget's. They are not virtual, so that a widget's
// overrides leave them alone: call them by their qualified names.
class TitleLayoutManager {
 public:
  enum class Mode {
    kOwnView = 1,       // the title has a view beside the control's, and the control stretches
    kDrawnByOwner = 2,  // the widget draws both parts inside its one view
  };

  // The other bits of the flags are the owner's.
  static constexpr uint32_t kLeavesTitleView = 0x2;
  static constexpr uint32_t kLeavesControlView = 0x4;

  TitleLayoutManager(const TitleLayoutManager&) = delete;
  TitleLayoutManager& operator=(const TitleLayoutManager&) = delete;
  virtual ~TitleLayoutManager() = default;

  // Comes before everything else. Without flags, an owner that draws the title has no view placed.
  void attach(UIWidget& owner, uint32_t flags = 0);
  bool hasOwner() const { return owner_ != nullptr; }
  uint32_t getFlags() const { return flags_; }
  Mode getTitleMode() const { return mode_; }

  // What the control would like to have. The baseline counts from its top.
  void setControlSize(double width, double height);
  void setControlBaseline(double baseline);

  void setTitle(const String& title);
  const String& getTitleText() const { return title_; }
  bool hasTitle() const { return !title_.empty(); }

  // Of title and control together, without the fractions.
  Size getPreferredSize();

  // `getBounds` has the corner that was set, and the preferred size.
  void setBounds(const Rect& bounds);
  Rect getBounds() const;

  // In the coordinates of the bounds; relative to the owner's view when it draws the title.
  Rect getTitleRect() const { return toOwner(titleRect_); }
  Rect getControlRect() const { return toOwner(controlRect_); }

  // Draws the title with its rectangle's corner at (x, y), shortened or justified to its width.
  void drawTitle(double x, double y, bool enabled);

  // Called when the owner is enabled or disabled.
  virtual void updateTitleAppearance() {}

 protected:
  explicit TitleLayoutManager(Mode mode) : mode_(mode) {}

  // Move the two views.
  virtual void setTitleBounds(const Rect& bounds) = 0;
  virtual void setControlBounds(const Rect& bounds) = 0;

 private:
  TitleSettings getTitleLayout() const;
  double titleSpacing(const TitleSettings& settings) const;
  Rect toOwner(Rect rect) const;

  void updateLayout();
  void relayout();
  void distribute(const Rect& earlier, TitlePart& title, TitlePart& control);
  TitleArrangement computeLayout(const TitlePart& title, const TitlePart& control,
                                 const Rect& available);

  Mode mode_;
  uint32_t flags_ = 0;
  UIWidget* owner_ = nullptr;

  String title_;
  TitlePart text_;       // as measured
  TitlePart requested_;  // for the control
  double preferredWidth_ = 0;
  double preferredHeight_ = 0;
  bool dirty_ = false;  // the preferred size is out of date

  Rect bounds_;
  Rect titleRect_;  // these two count from the corner of the bounds
  Rect controlRect_;
};

}  // namespace Wexel
