#pragma once

#include "ui/core/Types.h"
#include "ui/core/widget/WidgetInterface.h"

namespace Wexel {

// What the widget of a media player can do.
class UIWidgetSwivoPlayerInterface : public WidgetInterface {
 public:
  static constexpr auto kID = WidgetInterfaceId::kPlayer;

  // A local path or a web address.
  virtual void load(const String& path) = 0;
  virtual void play(bool flag) = 0;
  virtual void stop() = 0;

  // Calls a function of the movie. The request and the answer are the XML of a PlayerCall; the
  // answer is empty when the movie gave none.
  virtual String invoke(const String& request) = 0;
};

}  // namespace Wexel
