#pragma once

#include <map>
#include <vector>

#include "messaging/MsgHandler.h"

namespace ParleynData {

// An endpoint's handlers, at most one for each type and serial number. Any thread may call
// anything. What is removed goes to the caller, so that no handler is destroyed under the lock.
class HandlerList : public KtObjects::KoLockable {
 public:
  using Handler = KtObjects::Parleyn::Handler;

  // Answers the handler that it replaces.
  Handler add(Handler handler);

  // The newest handler for that type and serial number, else the type's handler for every serial
  // number. In the first case the empty type matches any.
  Handler find(std::string_view type, int32_t serial) const;

  // The same without taking a share, which could turn out to be the last, on the wrong thread.
  bool has(std::string_view type, int32_t serial) const;

  Handler remove(std::string_view type, int32_t serial);
  Handler remove(const KtObjects::Parleyn::MsgHandler* handler);
  std::vector<Handler> removeAll(int32_t serial);

  // Destroys the newest first.
  void clear();

  void writeDiagnostics(KtObjects::KoString& out, std::string_view path) const;

 private:
  struct Entry {
    uint64_t age;  // rises with each installation
    std::string type;
    Handler handler;
  };
  // By serial number, since there may be as many handlers as open requests; oldest first.
  using Entries = std::multimap<int32_t, Entry>;

  Entries::const_iterator findExact(std::string_view type, int32_t serial) const REQUIRES(this);
  Entries::const_iterator findOrFallback(std::string_view type, int32_t serial) const
      REQUIRES(this);
  Handler take(Entries::const_iterator entry) REQUIRES(this);
  std::vector<Entries::const_iterator> oldestFirst() const REQUIRES(this);

  Entries entries_ GUARDED_BY(this);
  uint64_t installations_ GUARDED_BY(this) = 0;
};

}  // namespace ParleynData
