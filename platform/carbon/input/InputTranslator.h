#pragma once

#include <QPoint>

#include "platform/carbon/Events.h"

class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QSinglePointEvent;
class QWheelEvent;

namespace carbon {

// Turns the input that Qt delivers to one window into events in the queue.
class InputTranslator {
 public:
  explicit InputTranslator(Window& window) : window_(window) {}

  // Answers whether the event was input.
  bool translate(QEvent& event);

 private:
  OwnedEvent makeEvent(OSType eventClass, uint32_t kind);
  OwnedEvent makeMouseEvent(uint32_t kind, const QSinglePointEvent& source);
  void postButton(uint32_t kind, const QMouseEvent& source);
  void postWheel(const QWheelEvent& source);
  void postKey(const QKeyEvent& source);
  void postInputMethod(const QInputMethodEvent& source);
  void countClick(const QMouseEvent& press);

  struct Press {
    Qt::MouseButton button = Qt::NoButton;
    QPoint position;
    uint64_t time = 0;
  };

  Window& window_;
  QPoint lastPosition_;
  Press lastPress_;
  uint32_t clickCount_ = 0;
  QPoint unusedWheelAngle_;
};

}  // namespace carbon
