#pragma once

#include <unordered_set>
#include <vector>

#include "platform/localcore/store/Descriptor.h"

namespace localcore {

// The contents of all versions: a folder of files named by their digest. Whoever changes it holds
// the store's write lock.
class ContentStore {
 public:
  explicit ContentStore(std::string folder);

  struct Added {
    Content content;
    bool isNew;
  };

  // Takes in what `source` holds. It is safe from a power failure only after sync().
  Added add(const Descriptor& source);
  void sync();

  // Fails when the content is missing or damaged; `target` is then to be thrown away.
  void copyTo(const Content& content, const Descriptor& target) const;
  void verify(const Content& content) const;

  bool isSound(const Content& content) const;

  void remove(const std::string& digest);
  // Removes every content file but those of `named`, and a copy cut short: what a writer that was
  // killed before its commit left. Nothing else in the folder is touched.
  void removeAllBut(const std::unordered_set<std::string>& named);

  // Whether the folder holds anything at all, even what is not content, or names an owner.
  bool holdsAnything() const;

  // The store that these files belong to, as claim() gave it; empty for a folder that names none.
  // It is kept beside the folder, in a file named like it with ".owner" added.
  std::string owner() const;
  void claim(const std::string& owner);

 private:
  std::string pathOf(const std::string& digest) const { return folder_ + "/" + digest; }
  Descriptor tryOpen(const Content& content) const;
  void read(const Content& content, const Descriptor* copy) const;

  std::string folder_;
  std::vector<std::string> unsynced_;
};

}  // namespace localcore
