/*
 * Runs SQL over one SQLite connection and turns failing result codes into failures thrown by
 * check(). The query templates take a statement from prepare(), bind its values, step it to the
 * end and let it reset itself. A query made outside a transaction begins one, which is rolled back
 * when the current call ends; beginWriting() ends such a reading transaction early, because SQLite
 * does not nest BEGIN.
 */
#include "platform/localcore/store/Database.h"

#include <sqlite3.h>

#include "platform/localcore/base/Call.h"
#include "platform/localcore/base/Failure.h"

namespace localcore {

namespace {

constexpr int kBusyTimeoutMilliseconds = 60'000;

// Works on primary codes, as SQLite keeps extended ones off by default. A full disk and an I/O
// error come out the same.
StatusCode codeFor(int result) {
  switch (result) {
    case SQLITE_BUSY: return StatusCode::kServerBusy;
    case SQLITE_NOMEM: return StatusCode::kMemoryFailure;
    case SQLITE_IOERR:
    case SQLITE_FULL: return StatusCode::kDiskFailure;
    default: return StatusCode::kDatabaseFailure;
  }
}

void endReading(sqlite3* connection) {
  if (!sqlite3_get_autocommit(connection))
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

// A null pointer would bind NULL.
const char* start(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

}  // namespace

int64_t Columns::number() { return sqlite3_column_int64(statement_, next_++); }

std::string Columns::text() {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, next_));
  const int size = sqlite3_column_bytes(statement_, next_++);
  return bytes ? std::string(bytes, size) : "";
}

Database::Database(const std::string& path) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(path.c_str(), &connection);
  // Owned before the check: SQLite usually hands out a connection even when opening fails, and it
  // has to be closed and asked for its message.
  connection_.reset(connection, sqlite3_close);
  check(result);
  sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
  // SQLite leaves foreign keys off by default, for each connection anew, and the schema's cascades
  // need them.
  execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
      "PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY");
}

void Database::execute(const char* sql) {
  check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::executeIfPossible(const char* sql) noexcept {
  sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
}

void Database::beginWriting() {
  endReading(connection_.get());
  execute("BEGIN IMMEDIATE");
}

bool Database::isWriting() const {
  return sqlite3_txn_state(connection_.get(), nullptr) == SQLITE_TXN_WRITE;
}

Database::Running Database::prepare(std::string_view sql) {
  if (sqlite3_get_autocommit(connection_.get())) {
    // The lambda shares the connection, so the rollback still has one to work on if this object
    // goes first.
    Call::atEnd([connection = connection_] { endReading(connection.get()); });
    execute("BEGIN");
  }

  auto known = statements_.find(sql);
  if (known == statements_.end()) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()),
                             &statement, nullptr));
    known = statements_.emplace(sql, Statement(statement, sqlite3_finalize)).first;
  }
  return Running(known->second.get(), sqlite3_reset);
}

void Database::bind(sqlite3_stmt* statement, int index, int64_t value) {
  check(sqlite3_bind_int64(statement, index, value));
}

void Database::bind(sqlite3_stmt* statement, int index, std::string_view value) {
  // SQLITE_STATIC makes no copy, so the bytes have to last until the statement has been stepped;
  // the caller's arguments to all() do.
  check(sqlite3_bind_text64(statement, index, start(value), value.size(), SQLITE_STATIC,
                            SQLITE_UTF8));
}

void Database::bind(sqlite3_stmt* statement, int index, Blob value) {
  check(
      sqlite3_bind_blob64(statement, index, start(value.bytes), value.bytes.size(), SQLITE_STATIC));
}

bool Database::step(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
  return result == SQLITE_ROW;
}

void Database::check(int result) {
  if (result == SQLITE_OK) return;
  fail(codeFor(result),
       std::string("The store's database failed: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace localcore
