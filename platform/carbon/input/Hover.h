#pragma once

#include <QPointF>
#include <memory>
#include <vector>

#include "platform/carbon/Types.h"

namespace carbon {

struct TrackingArea;

// Knows what the mouse is over, and tells views and tracking areas when that changes.
class Hover {
 public:
  static Hover& instance();

  // Takes the window and the place from a mouse event.
  void follow(Event& mouse);

  // The window of the last mouse event; it may be stale.
  WindowRef window() const { return window_; }

 private:
  using Areas = std::vector<std::shared_ptr<TrackingArea>>;

  void setView(View* view, QPointF global);
  void setAreas(Areas areas, QPointF global);

  WindowRef window_ = nullptr;
  std::weak_ptr<View> view_;
  Areas areas_;  // Outermost first.
};

}  // namespace carbon
