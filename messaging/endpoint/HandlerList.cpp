/*
 * Stores handlers in a multimap keyed by serial number, so lookups for one request touch only that
 * request's entries. Each public method takes the lock and leaves the search to private helpers,
 * whose iterators are good only while that lock is held. Removal ends in take(), which hands the
 * list's share to the caller. Age, not map position, gives the order across serial numbers.
 */
#include "messaging/endpoint/HandlerList.h"

#include <algorithm>

#include "messaging/diagnostics/DiagnosticsTree.h"
#include "messaging/wire/WireFormat.h"

namespace ParleynData {

using namespace KtObjects;
using Handler = HandlerList::Handler;

auto HandlerList::findExact(std::string_view type, int32_t serial) const
    -> Entries::const_iterator {
  const auto [first, end] = entries_.equal_range(serial);
  // Equal keys keep their insertion order, so walking back from the end meets the newest first.
  for (auto entry = end; entry != first;) {
    --entry;
    if (type.empty() || entry->second.type == type) return entry;
  }
  return entries_.end();
}

auto HandlerList::findOrFallback(std::string_view type, int32_t serial) const
    -> Entries::const_iterator {
  const auto exact = findExact(type, serial);
  if (exact != entries_.end()) return exact;
  const auto [first, end] = entries_.equal_range(Parleyn::kAnySerial);
  // The empty type is no wildcard here: a search for "" under serial number 7 never falls back to
  // a typed handler for every message.
  const auto fallback =
      std::find_if(first, end, [type](auto& entry) { return entry.second.type == type; });
  // The range's end may be a real entry of the next serial number, so it must not leave this
  // method.
  return fallback == end ? entries_.end() : fallback;
}

Handler HandlerList::take(Entries::const_iterator entry) {
  // Extracting one node leaves iterators to the others valid, which clear() relies on.
  return entry == entries_.end() ? nullptr : std::move(entries_.extract(entry).mapped().handler);
}

Handler HandlerList::add(Handler handler) {
  if (!handler) return nullptr;
  const KoString type = handler->getType();
  const int32_t serial = handler->getSerialNumber();

  ObjectLock lock(*this);
  const auto existing = findExact(type, serial);
  // Adding the same handler again keeps its age and answers null, as nothing was replaced.
  if (existing != entries_.end() && existing->second.handler == handler) return nullptr;
  Handler replaced = take(existing);
  entries_.emplace(serial, Entry{++installations_, std::string(type.view()), std::move(handler)});
  return replaced;
}

Handler HandlerList::find(std::string_view type, int32_t serial) const {
  ObjectLock lock(*this);
  const auto entry = findOrFallback(type, serial);
  return entry == entries_.end() ? nullptr : entry->second.handler;
}

bool HandlerList::has(std::string_view type, int32_t serial) const {
  ObjectLock lock(*this);
  return findOrFallback(type, serial) != entries_.end();
}

Handler HandlerList::remove(std::string_view type, int32_t serial) {
  ObjectLock lock(*this);
  return take(findOrFallback(type, serial));
}

Handler HandlerList::remove(const Parleyn::MsgHandler* handler) {
  if (!handler) return nullptr;
  ObjectLock lock(*this);
  const auto [first, end] = entries_.equal_range(handler->getSerialNumber());
  const auto entry =
      std::find_if(first, end, [handler](auto& e) { return e.second.handler.get() == handler; });
  return entry == end ? nullptr : take(entry);
}

// Newest first, since each round takes the last entry of that serial number.
std::vector<Handler> HandlerList::removeAll(int32_t serial) {
  std::vector<Handler> removed;
  ObjectLock lock(*this);
  while (Handler handler = take(findExact({}, serial))) removed.push_back(std::move(handler));
  return removed;
}

auto HandlerList::oldestFirst() const -> std::vector<Entries::const_iterator> {
  std::vector<Entries::const_iterator> sorted;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) sorted.push_back(entry);
  std::ranges::sort(sorted, {}, [](auto entry) { return entry->second.age; });
  return sorted;
}

void HandlerList::clear() {
  std::vector<Handler> removed;
  {
    // The inner block frees the lock before the loop below drops the handlers from the back,
    // newest first.
    ObjectLock lock(*this);
    for (const auto entry : oldestFirst()) removed.push_back(take(entry));
  }
  while (!removed.empty()) removed.pop_back();
}

void HandlerList::writeDiagnostics(KoString& out, std::string_view path) const {
  ObjectLock lock(*this);
  ParleynUtils::DiagnosticsWriter rows(out, path);
  rows.node("", "Handler", entries_.size());
  for (const auto entry : oldestFirst()) {
    const auto& [serial, installed] = *entry;
    const KoString scope = serial == Parleyn::kAnySerial
                               ? "for all messages"
                               : concat("for only msg #", Wire::asUnsigned(serial));
    rows.leaf(concat('/', installed.type), installed.type, scope);
  }
}

}  // namespace ParleynData
