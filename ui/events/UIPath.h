#pragma once

#include <vector>

#include "ui/core/Types.h"

namespace Wexel {

struct PathSegment {
  enum class Operation { kMoveTo, kLineTo, kRect, kEllipse, kClose };

  Operation operation;
  double x = 0;
  double y = 0;
  double width = 0;  // of a rectangle or an ellipse
  double height = 0;
};

using PathSegments = std::vector<PathSegment>;

// The script class "WexelPath": an outline that only grows. Scripts just pass it around.
class UIPath final : public LiveObject {
 public:
  static constexpr int32_t kInterfaceID = 'PaID';

  UIPath();
  UIPath(const UIPath& other);

  void moveTo(double x, double y);
  void lineTo(double x, double y);  // throws kCannotExecute without a current point

  // A shape leaves the path without a current point.
  void addRect(const KtCore::Rect& rect);
  void addEllipse(const KtCore::Rect& rect);

  // Returns to the start of the subpath. Does nothing without a current point.
  void closeSubpath();

  KtCore::Point getCurrentPoint() const;  // throws kUndefined when there is none
  const PathSegments& getSegments() const { return segments_; }

  using LiveObject::getAs;
  void* getAs(int32_t interfaceID) override;

 private:
  void addShape(PathSegment::Operation operation, const KtCore::Rect& rect);

  PathSegments segments_;
  std::optional<KtCore::Point> currentPoint_;
  KtCore::Point subpathStart_;
};

}  // namespace Wexel
