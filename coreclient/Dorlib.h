#pragma once

#include "coreclient/q/QSession.h"
#include "coreclient/q/QStatus.h"

namespace orvex::q {

// The client library as a whole: starts it, and holds the session that it creates.
class Dorlib {
 public:
  Dorlib() = default;
  Dorlib(const Dorlib&) = delete;
  Dorlib& operator=(const Dorlib&) = delete;
  ~Dorlib() { ReleaseSession(); }

  // Starts the core and acquires its interfaces. The status is always null.
  static QStatus Initialize();

  // Acquires the interfaces of a core that runs already. See StartClientInterfaces.
  static bool LoadInterfaces();

  // The same session until it is released; null while the interfaces are not acquired.
  QSession CreateSession();
  void ReleaseSession();

 private:
  QSessionRef session_ = nullptr;
};

}  // namespace orvex::q
