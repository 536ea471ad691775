#pragma once

#include <QPalette>
#include <QStyleOption>

#include "platform/carbon/views/View.h"

namespace carbon {

// What the standard controls share beyond a plain view.
class Control : public View {
 protected:
  QFont font() const;

  // For `paint`: readies the option and the painter for a look that has text in it.
  void initTextOption(QStyleOption& option, QPainter& painter);

  // The title as a style wants it, which would take an ampersand for a mnemonic's mark.
  QString styleTitle() const;

  // The body of a `setData` for a tag whose value is a T.
  template <class T, class Apply>
  OSStatus applyData(size_t size, const void* data, Apply apply) {
    if (size != sizeof(T)) return errDataSizeMismatch;
    apply(*static_cast<const T*>(data));
    invalidate();
    return noErr;
  }

  // Gives a subview a frame in this view's local coordinates, whatever the kind of window.
  void placeSubview(View& subview, const QRect& local);
};

}  // namespace carbon
