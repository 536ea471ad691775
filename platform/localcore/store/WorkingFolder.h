#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/localcore/store/Descriptor.h"

namespace localcore {

// Fails unless `name` can be one step of a path.
void checkName(std::string_view name);

// "a" and "b" give "a/b"; the root's path is empty.
std::string joinPath(const std::string& folder, const std::string& name);
std::string parentPath(const std::string& path);
bool isAtOrBelow(const std::string& path, const std::string& folder);

// The files below one folder, by relative path. Links below it are never followed, so no path leads
// outside. What lies behind a link counts as absent.
class WorkingFolder {
 public:
  using Status = struct stat;

  struct Child {
    std::string name;
    bool isFolder;
  };

  enum class Existing { kKeep, kReplace };

  // How a file is written. `fill` writes the content; it may fail, and nothing changes then.
  struct Writing {
    std::function<void(const Descriptor&)> fill;
    Existing existing = Existing::kKeep;
    bool readOnly = false;
  };

  explicit WorkingFolder(std::string root) : root_(std::move(root)) {}

  std::string absolute(const std::string& path) const;

  std::optional<Status> status(const std::string& path) const;
  // Plain files and folders only, by name.
  std::vector<Child> list(const std::string& folder) const;
  Descriptor openFile(const std::string& path) const;

  // These create the folders on the way, and fail when something else has the name.
  void makeFolder(const std::string& path) const;
  void move(const std::string& from, const std::string& to) const;
  // The file appears whole or not at all. Answers it, still open.
  Descriptor write(const std::string& path, const Writing& writing) const;

  void removeFile(const std::string& path) const;
  // False unless it was an empty folder.
  bool removeFolder(const std::string& path) const;

  // Gives the file or link at `path` a hidden name at the root, where no listing sees it, and
  // answers that name; empty when nothing is there. With kLink the file keeps its own name too.
  // What is set aside is put back in its place, or thrown away, by the caller.
  enum class Aside { kMove, kLink };
  std::string setAside(const std::string& path, Aside how) const;
  // Puts it back, over whatever has the name now.
  void putBack(const std::string& aside, const std::string& path) const;
  void discard(const std::string& aside) const;

 private:
  enum class Missing { kAnswerEmpty, kCreate };

  Descriptor openFolder(const std::string& path, Missing missing) const;
  [[noreturn]] void failToCreate(const std::string& path) const;

  std::string root_;
};

}  // namespace localcore
