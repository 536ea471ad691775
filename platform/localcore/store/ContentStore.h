#pragma once

#include <optional>
#include <vector>

#include "platform/localcore/store/Descriptor.h"

namespace localcore {

// The contents of all versions: a folder of files named by their digest. Whoever changes it holds
// the store's write lock.
//
// A write that adds content first opens a journal beside the folder, and names each new file in it
// before the file takes its place. A journal that is still there when the next writer comes was
// left by a writer that did not finish; it is the only evidence that a file nobody refers to may
// go.
class ContentStore {
 public:
  // Nothing is made until create().
  explicit ContentStore(std::string folder);
  void create() const;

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

  // What an unfinished write noted before it added content: a header of the writer's choosing, and
  // the files it added.
  struct Journal {
    std::string header;
    std::vector<std::string> added;
  };
  // Starts the journal of this write. add() notes each new file in it from now on.
  void startJournal(const std::string& header);
  bool isJournaling() const { return static_cast<bool>(journal_); }
  // The journal that a writer left, if any.
  std::optional<Journal> leftJournal() const;
  // Ends the journal, this writer's or the one left, with a copy cut short. `keepFile` lets it
  // stay where another writer may have taken over meanwhile.
  enum class Journaled { kRemove, kKeepFile };
  void endJournal(Journaled journaled = Journaled::kRemove);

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

  std::string journalPath() const;

  std::string folder_;
  std::vector<std::string> unsynced_;
  Descriptor journal_;
};

}  // namespace localcore
