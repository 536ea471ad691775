#include "messaging/context/PingTable.h"

#include <algorithm>
#include <utility>

#include "messaging/diagnostics/DiagnosticsTree.h"

namespace KtObjects {
namespace {

// Pumps closer together than this are one burst.
constexpr double kShortestPumpInterval = 10;

// An interval this many times the average is a pause, not a rhythm.
constexpr double kPauseFactor = 10;

template <typename Rows>
auto* findRow(Rows& rows, std::string_view name) {
  const auto row = std::ranges::find_if(rows, [name](const auto& r) { return r.name == name; });
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

bool PingTable::setRow(std::string_view name, std::string_view value) {
  if (name.empty()) return false;
  ObjectLock lock(lock_);
  if (name == Ping::kStatus) noteStatus(value);

  if (value.empty()) {
    std::erase_if(rows_, [name](const PingData& row) { return row.name == name; });
  } else if (PingData* row = findRow(rows_, name)) {
    row->value = value;
  } else {
    rows_.push_back({std::string(name), std::string(value), nullptr});
  }
  return true;
}

bool PingTable::setRowTimeout(std::string_view name, int32_t seconds) {
  ObjectLock lock(lock_);
  PingData* row = findRow(rows_, name);
  if (row) row->expiry = seconds == 0 ? 0 : int64_t{ParleynUtils::currentSeconds()} + seconds;
  return row;
}

void PingTable::setRowHandler(std::string_view name, Parleyn::Handler handler) {
  ObjectLock lock(lock_);
  if (!findRow(rows_, name)) setRow(name, name);
  if (PingData* row = findRow(rows_, name)) row->handler = std::move(handler);
}

KoString PingTable::getRowValue(std::string_view name) const {
  ObjectLock lock(lock_);
  const PingData* row = findRow(rows_, name);
  if (!row) return {};
  return name == Ping::kStatus && row->value == Ping::kIdle && isOverdue() ? Ping::kBusy
                                                                           : row->value;
}

Parleyn::Handler PingTable::getRowHandler(std::string_view name) const {
  ObjectLock lock(lock_);
  const PingData* row = findRow(rows_, name);
  return row ? row->handler : nullptr;
}

void PingTable::noteWaiting() {
  ObjectLock lock(lock_);
  waiting_ = true;
}

void PingTable::noteStatus(std::string_view status) {
  if (status == Ping::kPumping) {
    // However long a wait was, it is as good as pumping steadily.
    double interval = sinceLastPump_.elapsed();
    if (std::exchange(waiting_, false))
      interval = std::min<double>(interval, ParleynUtils::kRecheckInterval.count());

    double& average = averagePumpInterval_;
    if (interval > kShortestPumpInterval && average == 0) {
      average = interval;
    } else if (interval > kShortestPumpInterval && interval < kPauseFactor * average) {
      average = (average + interval) / 2;
    }
  }
  if (status == Ping::kPumping || status == Ping::kIdle) sinceLastPump_.start();
}

bool PingTable::isOverdue() const {
  return !waiting_ && averagePumpInterval_ > 0 &&
         sinceLastPump_.elapsed() > kPauseFactor * averagePumpInterval_;
}

void PingTable::expireRows() {
  ObjectLock lock(lock_);
  const int64_t now = ParleynUtils::currentSeconds();
  std::erase_if(rows_, [now](const PingData& row) { return row.expiry != 0 && now >= row.expiry; });
}

void PingTable::writeRowDiagnostics(KoString& out, std::string_view path) const {
  ObjectLock lock(lock_);
  ParleynUtils::DiagnosticsWriter rows(out, path);
  rows.leaf("/avgpump", "Avg. pump interval", concat(averagePumpInterval_, "ms"));
  rows.leaf("/lastpump", "Last pump", concat(sinceLastPump_.elapsed(), "ms ago"));
  if (!rows_.empty()) rows.node("/ping", "Ping", rows_.size());

  for (const PingData& row : rows_) {
    const KoString step = concat("/ping/", row.name);
    rows.node(step, row.name, row.value);
    if (row.expiry == 0) {
      rows.leaf(concat(step, "/timeout"), "Timeout", "undefined");
    } else {
      const std::string left = std::to_string(row.expiry - ParleynUtils::currentSeconds());
      rows.leaf(concat(step, "/timeout"), "Timeout",
                concat("in ", left, "secs at ", ParleynUtils::formatTime(row.expiry)), ";;");
    }
    rows.leaf(concat(step, "/msghandler"), "Handler", row.handler ? "installed" : "undefined");
  }
}

}  // namespace KtObjects
