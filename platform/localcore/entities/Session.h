#pragma once

#include "platform/localcore/entities/Catalog.h"

namespace localcore {

// The process's one session, shared by everybody who has asked for it.
class Session : public Object {
 public:
  using Kind = QCSession;

  // Each acquire() wants one releaseOne(), which also gives up the reference that was handed out.
  // The last one closes the catalog.
  static Ref<Session> acquire();
  static void releaseOne();
  static void releaseAll();

  // Fails when there is none.
  static Session& current();

  Catalog& catalog() { return *catalog_; }

  bool suppressesUI = false;

 private:
  const Ref<Catalog> catalog_ = make<Catalog>();
};

}  // namespace localcore
