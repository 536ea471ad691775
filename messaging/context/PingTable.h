#pragma once

#include <vector>

#include "messaging/Clock.h"
#include "messaging/MsgHandler.h"
#include "messaging/context/Ping.h"

namespace KtObjects {

// The questions that a message thread can answer, by a value or by a handler. The row "STATUS" also
// keeps track of how often the application pumps. Any thread may call anything, and never waits for
// the message thread's cycle.
class PingTable {
 public:
  // An empty value removes the row. False for an empty name.
  bool setRow(std::string_view name, std::string_view value);

  // 0 seconds for a row that stays. False when there is no such row.
  bool setRowTimeout(std::string_view name, int32_t seconds);

  // Makes a missing row, with its name as the value.
  void setRowHandler(std::string_view name, Parleyn::Handler handler);

  // "STATUS" reads "BUSY" once the application has missed ten of its usual pumps.
  KoString getRowValue(std::string_view name) const;
  Parleyn::Handler getRowHandler(std::string_view name) const;

  // From now until it next pumps, the application does nothing but wait for messages.
  void noteWaiting();

 protected:
  void expireRows();
  void writeRowDiagnostics(KoString& out, std::string_view path) const;

 private:
  struct PingData {
    std::string name;
    std::string value;
    Parleyn::Handler handler;
    int64_t expiry = 0;  // seconds since 1970; 0 for never
  };

  void noteStatus(std::string_view status) REQUIRES(lock_);
  bool isOverdue() const REQUIRES(lock_);

  KoLockable lock_;
  std::vector<PingData> rows_ GUARDED_BY(lock_);
  ParleynUtils::Timer sinceLastPump_ GUARDED_BY(lock_);
  double averagePumpInterval_ GUARDED_BY(lock_) = 0;  // milliseconds; 0 until measured
  bool waiting_ GUARDED_BY(lock_) = false;
};

}  // namespace KtObjects
