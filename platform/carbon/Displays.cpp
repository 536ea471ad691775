#include "platform/carbon/Displays.h"

#include <QGuiApplication>
#include <QScreen>
#include <numeric>

#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/core/StartUp.h"

// An id is an index into Qt's screens, of which the primary is the first.
std::vector<CGDirectDisplayID> CGGetActiveDisplayList() {
  carbon::startUp();
  std::vector<CGDirectDisplayID> displays(QGuiApplication::screens().size());
  std::iota(displays.begin(), displays.end(), 0);
  return displays;
}

CGRect CGDisplayBounds(CGDirectDisplayID display) {
  carbon::startUp();
  const QScreen* screen = QGuiApplication::screens().value(display);
  return screen ? carbon::toCGRect(screen->geometry()) : CGRect{};
}
