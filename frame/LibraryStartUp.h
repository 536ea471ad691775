#pragma once

#include <optional>
#include <vector>

#include "coreclient/CoreConnection.h"
#include "platform/ktcore/LiveObject.h"
#include "platform/ktcore/WeakRef.h"

namespace MVScripting {

// The start-up for an engine that loads this library as a plug-in: a session, and the product's
// classes and constants. It shares nothing with a host's start-up, and its calls are counted.
class LibraryStartUp {
 public:
  static LibraryStartUp& get();

  // Neither throws; a failed set-up shows as a missing session.
  void initialize();
  void terminate();

  // Empty unless the set-up succeeded.
  orvex::q::QSession session() const;

 private:
  void setUp();
  void addGlobals(KtCore::LiveObject& global);
  void tearDown();

  int32_t uses_ = 0;
  bool isSetUp_ = false;
  std::optional<CoreConnection> connection_;
  KtCore::WeakRef<KtCore::LiveObject> global_;
  KtCore::Ref<KtCore::LiveComponent> globals_;
  std::vector<KtCore::String> classNames_;
};

}  // namespace MVScripting
