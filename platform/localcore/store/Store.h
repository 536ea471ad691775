#pragma once

#include <functional>

#include "platform/localcore/store/Clock.h"
#include "platform/localcore/store/ContentStore.h"
#include "platform/localcore/store/Database.h"

namespace localcore {

// The folder that holds everything the local server knows, as one user has it open. Any number of
// processes may use it at once.
class Store {
 public:
  // Creates the folder, the database and the user as needed. Fails with kDatabaseFailure, and
  // changes nothing, where there is content but the database is missing, unreadable or another
  // store's.
  Store(const std::string& folder, const std::string& userName,
        Clock clock = Clock::fromEnvironment());

  // $XDG_DATA_HOME/morvane, or its usual default.
  static std::string defaultFolder();

  const std::string& folder() const { return folder_; }
  Id user() const { return user_; }
  Database& db() { return *database_; }
  const ContentStore& contents() const { return contents_; }
  Instant now() const { return clock_.now(); }

  // Runs `change` as a whole or, when it throws, not at all. The outermost call holds the write
  // lock and commits durably; an inner one may fail without harm to the rest.
  void write(const std::function<void()>& change);

  // Whether a write() is running.
  bool isChanging() const { return depth_ > 0; }

  // These are for the inside of write().
  Id newId();
  Content addContent(const Descriptor& source);
  // For what the database cannot undo by itself.
  void onRollback(std::function<void()> undo);
  void onCommit(std::function<void()> action);

 private:
  void openDatabase();
  void checkOwner();
  [[noreturn]] void failDamaged(const std::string& damage) const;
  void logIn(const std::string& userName);
  void commit();
  void rollBack(size_t keptUndos, size_t keptActions);
  void removeReleasedContent();
  std::string journalHeader() const;
  void settleUnfinishedWrite();
  void endJournal();

  std::string folder_;
  Clock clock_;
  ContentStore contents_;
  std::optional<Database> database_;
  std::string identity_;
  Id user_ = 0;
  Id lastId_ = 0;
  Id versionMark_ = 0;  // the newest version when the current write began
  int depth_ = 0;
  bool isOpen_ = false;
  std::vector<std::function<void()>> undos_;
  std::vector<std::function<void()>> actions_;
};

std::string homeFolder();
std::string loginName();

}  // namespace localcore
