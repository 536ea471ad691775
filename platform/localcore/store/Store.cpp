#include "platform/localcore/store/Store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/ktcore/ScopeGuard.h"
#include "platform/localcore/base/Failure.h"
#include "platform/localcore/store/Schema.h"
#include "platform/localcore/values/DateTime.h"

namespace localcore {

namespace fs = std::filesystem;

namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string fromAccount(char* passwd::*field) {
  passwd entry;
  passwd* found = nullptr;
  char buffer[4096];
  getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found);
  return found ? entry.*field : "";
}

std::string makePrivateFolder(const fs::path& path) {
  fs::create_directories(path.parent_path());
  if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) failSystem("create", path.native());
  return fs::canonical(path);
}

}  // namespace

std::string homeFolder() {
  const std::string home = variable("HOME");
  return home.empty() ? fromAccount(&passwd::pw_dir) : home;
}

std::string loginName() {
  std::string name = variable("USER");
  if (name.empty()) name = fromAccount(&passwd::pw_name);
  return name.empty() ? std::to_string(getuid()) : name;
}

std::string Store::defaultFolder() {
  const std::string data = variable("XDG_DATA_HOME");
  return (data.starts_with('/') ? data : homeFolder() + "/.local/share") + "/morvane";
}

Store::Store(const std::string& folder, const std::string& userName, Clock clock)
    : folder_(makePrivateFolder(folder)), clock_(clock), contents_(folder_ + "/content") {
  openDatabase();
  logIn(userName);
  isOpen_ = true;
}

// SQLite does not wait for another process that is setting up the same new file, so they queue
// here.
//
// The content files are the only copy of every version's bytes, so a database that cannot be
// theirs stops everything: a new one is not made beside them, and nothing is cleaned up.
void Store::openDatabase() {
  const Descriptor folder = Descriptor::open(folder_, O_RDONLY | O_DIRECTORY);
  if (TEMP_FAILURE_RETRY(flock(folder.number(), LOCK_EX)) != 0) failSystem("lock", folder_);

  const std::string path = folder_ + "/" + kDatabaseName;
  const bool isNew = !fs::exists(path) || fs::is_empty(path);
  if (isNew && contents_.holdsAnything()) failDamaged("has content but no database");

  int64_t version = 0;
  try {
    database_.emplace(path);
    version = db().one<int64_t>("PRAGMA user_version").value();
  } catch (const Failure& failure) {
    if (failure.code != StatusCode::kDatabaseFailure) throw;
    failDamaged("has a database that cannot be read (" + failure.text + ")");
  }
  if (version == 0) {
    if (contents_.holdsAnything()) failDamaged("has content but no database");
    write([this] { db().execute(kSchema); });
  } else if (version != kSchemaVersion) {
    fail(StatusCode::kDatabaseFailure,
         "The store " + inQuotes(folder_) + " has the unknown format " + std::to_string(version));
  }
  checkOwner();
  contents_.create();
}

// Content of a store made before its content named its owner is taken to be the database's.
void Store::checkOwner() {
  const std::optional<std::string> identity =
      db().one<std::string>("SELECT guid FROM servers WHERE provider = 'local'");
  if (!identity || identity->empty()) failDamaged("has a database without its identity");

  const std::string owner = contents_.owner();
  if (owner.empty()) {
    contents_.claim(*identity);
  } else if (owner != *identity) {
    failDamaged("has the database of another store");
  }
  identity_ = *identity;
}

void Store::failDamaged(const std::string& damage) const {
  fail(StatusCode::kDatabaseFailure,
       "The store " + inQuotes(folder_) + " is damaged: it " + damage + ". Nothing in it has " +
           "been changed. Put back its own " + kDatabaseName + " from a backup, or move the " +
           "folder aside to begin with an empty store.");
}

void Store::logIn(const std::string& userName) {
  const auto find = [&] { return db().one<Id>("SELECT id FROM users WHERE name = ?", userName); };
  if (!find()) {
    write([&] {
      db().run("INSERT OR IGNORE INTO users VALUES (?, ?, ?)", newId(), userName,
               *now().milliseconds);
    });
  }
  user_ = find().value();
}

void Store::write(const std::function<void()>& change) {
  const bool outermost = depth_ == 0;
  const size_t undos = undos_.size();
  const size_t actions = actions_.size();
  outermost ? db().beginWriting() : db().run("SAVEPOINT change");
  try {
    if (outermost && isOpen_) settleUnfinishedWrite();
    ++depth_;
    const KtCore::ScopeGuard leave([this] { --depth_; });
    change();
    outermost ? commit() : db().run("RELEASE change");
  } catch (...) {
    rollBack(undos, actions);
    throw;
  }
  if (!outermost) return;

  undos_.clear();
  for (const auto& action : std::exchange(actions_, {})) action();
  removeReleasedContent();
}

// Content is on the disk before any row speaks of it.
void Store::commit() {
  contents_.sync();
  db().execute("COMMIT");
  if (contents_.isJournaling()) contents_.endJournal();
}

void Store::rollBack(size_t keptUndos, size_t keptActions) {
  actions_.resize(keptActions);
  for (; undos_.size() > keptUndos; undos_.pop_back()) {
    try {
      undos_.back()();
    } catch (...) {
      // The failure that is being undone is the one to report.
    }
  }
  // After some failures SQLite has given up the whole transaction. The inner rollback then throws,
  // which ends the outer change as well.
  if (depth_ > 0) return db().execute("ROLLBACK TO change; RELEASE change");
  // Another writer may have taken over, and started a journal of its own.
  if (contents_.isJournaling()) {
    contents_.endJournal(db().isWriting() ? ContentStore::Journaled::kRemove
                                          : ContentStore::Journaled::kKeepFile);
  }
  db().executeIfPossible("ROLLBACK");
}

// In a transaction of its own: the deletion of the versions has to be final first.
void Store::removeReleasedContent() try {
  if (!db().any("SELECT 1 FROM released_content LIMIT 1")) return;
  db().beginWriting();
  for (const std::string& digest : db().all<std::string>(
           "SELECT content FROM released_content AS released "
           "WHERE NOT EXISTS (SELECT 1 FROM versions WHERE content = released.content)")) {
    contents_.remove(digest);
  }
  db().execute("DELETE FROM released_content; COMMIT");
} catch (const Failure&) {
  db().executeIfPossible("ROLLBACK");  // the next change tries again
}

// Names the database, and how far its versions had come when this write began. Version ids only
// grow, so an equal mark later means that no version has been added or put back since.
std::string Store::journalHeader() const { return identity_ + " " + std::to_string(versionMark_); }

// A writer that is killed after adding content and before its commit leaves files that no version
// names, and its journal that lists them. They go only where the journal is this database's own
// and the database is where that write began; else they are not known to be strays, and are kept.
// Under the write lock, a journal that is there belongs to a writer that has gone.
void Store::settleUnfinishedWrite() {
  versionMark_ = db().one<int64_t>("SELECT max(id) FROM versions").value();
  const auto journal = contents_.leftJournal();
  if (!journal) return;
  if (journal->header == journalHeader()) {
    for (const std::string& digest : journal->added) {
      if (!db().any("SELECT 1 FROM versions WHERE content = ? LIMIT 1", digest))
        contents_.remove(digest);
    }
  }
  contents_.endJournal();
}

// Taken from the clock, under the write lock. A counter in the database would give the id of a row
// that was rolled back to another, while an object may still hold it.
Id Store::newId() {
  const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
  return lastId_ = std::max<Id>(lastId_ + 1, now.count());
}

// Where SQLite has let go of the write lock by itself, the content of a failed change has to stay:
// another process may have come to share it.
Content Store::addContent(const Descriptor& source) {
  if (!contents_.isJournaling()) contents_.startJournal(journalHeader());
  const auto [content, isNew] = contents_.add(source);
  if (isNew) {
    onRollback([this, digest = content.digest] {
      if (db().isWriting()) contents_.remove(digest);
    });
  }
  return content;
}

void Store::onRollback(std::function<void()> undo) {
  if (depth_ > 0) undos_.push_back(std::move(undo));
}

void Store::onCommit(std::function<void()> action) { actions_.push_back(std::move(action)); }

}  // namespace localcore
