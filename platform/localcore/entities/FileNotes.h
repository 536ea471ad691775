#pragma once

#include <unordered_map>

#include "platform/localcore/entities/Catalog.h"
#include "platform/localcore/entities/File.h"

namespace localcore {

// What procedures keep of each file from one call to the next, beside the file rather than in it:
// the results of the last search that looked at it, or bytes that a caller reads after the call.
// A table of notes is made in the file's catalog at its first use, and goes when that closes; from
// then on, asking for a note fails.
template <class Note>
class FileNotes : public Object {
 public:
  explicit FileNotes(Catalog&) {}

  // The note on `file` in the table called `name`, empty at first.
  static Note& of(File& file, const std::string& name) {
    if (file.catalog().isClosed()) fail(StatusCode::kRequestError, "The session has ended");
    const Ref table = file.catalog().intern<FileNotes>("notes: " + name);
    auto& [holder, note] = table->notes_[&file];
    holder = Ref<File>(&file);
    return note;
  }

 private:
  // Each holds its file, so that its address names no other.
  std::unordered_map<const File*, std::pair<Ref<File>, Note>> notes_;
};

}  // namespace localcore
