#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "platform/carbon/input/InputTranslator.h"

class QHelpEvent;

namespace carbon {

// The one QWidget of a window. It shows the window's pixels, and reports what the user does by
// queueing events; it never runs a handler itself.
class Canvas : public QWidget {
 public:
  // What the window manager has done since the last look.
  struct Changes {
    std::optional<QRect> content;
    std::optional<bool> maximized;
    std::optional<bool> minimized;
    std::optional<bool> active;
  };

  explicit Canvas(Window& window);

  // Asks the window manager for the window's content rectangle.
  void mirrorGeometry();
  void mirrorFocus();
  Changes takeChanges();

 private:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void post(uint32_t windowEventKind);
  void showHelp(const QHelpEvent& request);
  std::optional<QRect> takeGeometryChange();

  Window& window_;
  InputTranslator input_;
  bool changesPosted_ = false;

  // The places and sizes that we asked for and the window manager has not yet confirmed or
  // overruled, oldest first. It confirms each in its own time, and a late confirmation is no
  // change. Once it confirms the newest, the older ones are done with: a later place or size
  // equal to one of them comes from the user.
  std::vector<QPoint> requestedPlaces_;
  std::vector<QSize> requestedSizes_;
  bool wasMaximized_ = false;
  bool wasMinimized_ = false;
  bool wasActive_ = false;
};

}  // namespace carbon
