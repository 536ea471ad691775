#pragma once

#include "platform/localcore/entities/Catalog.h"

namespace localcore {

// The process's one session, shared by everybody who has asked for it.
class Session : public Object {
 public:
  using Kind = QCSession;

  ~Session() override;

  // Each acquire() is a use, ended by one releaseOne(). The reference handed out is counted for
  // the receiver, and releaseOne() gives it back too; a receiver may give it back with Release
  // instead, and leave the use to endAll(). The last use, or the last reference, closes the
  // catalog.
  static Ref<Session> acquire();
  static void releaseOne();
  // Ends every use and closes the catalog, but releases nothing: a session that a receiver still
  // holds stays an object, whose calls fail.
  static void endAll();

  // Fails when there is none.
  static Session& current();

  Catalog& catalog() { return *catalog_; }

  bool suppressesUI = false;

 private:
  const Ref<Catalog> catalog_ = make<Catalog>();
};

}  // namespace localcore
