#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace localcore {

// A row's key. No two rows have the same, whatever their tables; 0 is none.
using Id = int64_t;

// Binds as a blob, where a string would bind as text.
struct Blob {
  std::string_view bytes;
};

// Reads the columns of a result row from left to right. NULL reads as 0 or empty.
class Columns {
 public:
  explicit Columns(sqlite3_stmt* statement) : statement_(statement) {}

  int64_t number();
  bool flag() { return number() != 0; }
  std::string text();

 private:
  sqlite3_stmt* statement_;
  int next_ = 0;
};

// A connection to an SQLite file. Values reach a statement as bound parameters only. A row type is
// int64_t, std::string or a struct with `static Row read(Columns&)`.
//
// A query outside a transaction opens one that lasts until the current procedure ends, so that the
// procedure sees one state of the file.
class Database {
 public:
  explicit Database(const std::string& path);

  // Any number of statements, without parameters.
  void execute(const char* sql);
  // The same, where a failure leaves nothing to do.
  void executeIfPossible(const char* sql) noexcept;

  void beginWriting();
  bool isWriting() const;

  template <class Row, class... Values>
  std::vector<Row> all(std::string_view sql, const Values&... values) {
    const Running statement = prepare(sql);
    [[maybe_unused]] int index = 0;
    (bind(statement.get(), ++index, values), ...);
    std::vector<Row> rows;
    while (step(statement.get())) rows.push_back(read<Row>(Columns(statement.get())));
    return rows;
  }

  template <class Row, class... Values>
  std::optional<Row> one(std::string_view sql, const Values&... values) {
    std::vector<Row> rows = all<Row>(sql, values...);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }

  template <class... Values>
  bool any(std::string_view sql, const Values&... values) {
    return !all<int64_t>(sql, values...).empty();
  }

  template <class... Values>
  void run(std::string_view sql, const Values&... values) {
    all<int64_t>(sql, values...);
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
  using Running = Statement;  // reset when it goes, not finalised

  template <class Row>
  static Row read(Columns columns) {
    if constexpr (std::is_same_v<Row, int64_t>) {
      return columns.number();
    } else if constexpr (std::is_same_v<Row, std::string>) {
      return columns.text();
    } else {
      return Row::read(columns);
    }
  }

  Running prepare(std::string_view sql);
  void bind(sqlite3_stmt* statement, int index, int64_t value);
  void bind(sqlite3_stmt* statement, int index, std::string_view value);
  void bind(sqlite3_stmt* statement, int index, Blob value);
  bool step(sqlite3_stmt* statement);
  void check(int result);

  std::shared_ptr<sqlite3> connection_;
  std::map<std::string, Statement, std::less<>> statements_;
};

}  // namespace localcore
