#pragma once

#include "ui/core/Types.h"
#include "ui/core/widget/WidgetInterface.h"

namespace Wexel {

// What the widget of a media player can do.
class UIWidgetSwivoPlayerInterface : public WidgetInterface {
 public:
  static constexpr auto kID = WidgetInterfaceId::kPlayer;

  virtual void loadMovie(const String& path) = 0;
  virtual void playMovie(bool flag) = 0;
  virtual void stopMovie() = 0;

  // The request and the answer are XML.
  virtual String invokePlayerFunction(const String& request) = 0;
};

}  // namespace Wexel
