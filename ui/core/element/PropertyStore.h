#pragma once

#include <unordered_map>
#include <vector>

#include "ui/core/Types.h"

namespace Wexel {

// The values that one element keeps, and how each stands with the widget and the host.
class PropertyStore {
 public:
  struct Entry {
    Variant value;
    bool isStored = true;     // otherwise reading it asks the widget
    bool isApplied = true;    // otherwise the widget has yet to get it
    bool wasApplied = false;  // pending only because the widget that had it was destroyed
    bool isHostManaged = false;
    bool isReadOnly = false;
    bool isHidden = false;
  };

  // An id that was never touched reads as a fresh entry.
  const Entry& operator[](int32_t id) const {
    static const Entry kFresh;
    const auto found = entries_.find(id);
    return found == entries_.end() ? kFresh : found->second;
  }

  Entry& edit(int32_t id) { return entries_[id]; }

  // Keeps the marks.
  void dropValues() {
    std::vector<Variant> values;
    values.reserve(entries_.size());
    for (auto& [id, entry] : entries_) values.push_back(std::move(entry.value));
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  std::unordered_map<int32_t, Entry> entries_;
};

}  // namespace Wexel
