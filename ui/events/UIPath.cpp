#include "ui/events/UIPath.h"

#include "platform/lifetime/Forever.h"
#include "ui/core/RuntimeError.h"

namespace Wexel {

using Operation = PathSegment::Operation;

UIPath::UIPath() : LiveObject(&lifetime::forever<String, "WexelPath">()) {}

UIPath::UIPath(const UIPath& other)
    : LiveObject(other.getClassName()),
      segments_(other.segments_),
      currentPoint_(other.currentPoint_),
      subpathStart_(other.subpathStart_) {}

void UIPath::moveTo(double x, double y) {
  segments_.push_back({Operation::kMoveTo, x, y});
  currentPoint_ = subpathStart_ = {x, y};
}

void UIPath::lineTo(double x, double y) {
  if (!currentPoint_) throw RuntimeError(kCannotExecute);
  segments_.push_back({Operation::kLineTo, x, y});
  currentPoint_.emplace(x, y);
}

void UIPath::addRect(const Rect& rect) { addShape(Operation::kRect, rect); }

void UIPath::addEllipse(const Rect& rect) { addShape(Operation::kEllipse, rect); }

void UIPath::addShape(Operation operation, const Rect& rect) {
  segments_.push_back({operation, rect.left, rect.top, rect.width(), rect.height()});
  currentPoint_.reset();
}

void UIPath::closeSubpath() {
  if (!currentPoint_) return;
  segments_.push_back({Operation::kClose});
  currentPoint_ = subpathStart_;
}

KtCore::Point UIPath::getCurrentPoint() const {
  if (!currentPoint_) throw RuntimeError(kUndefined, "currentPoint");
  return *currentPoint_;
}

void* UIPath::getAs(int32_t interfaceID) {
  return interfaceID == kInterfaceID ? this : LiveObject::getAs(interfaceID);
}

}  // namespace Wexel
