// Operations on several items: one transaction, in which an item that fails leaves no trace and
// does not stop the others. The status tells how each fared, and each that succeeds is notified as
// progress.
#pragma once

#include "platform/localcore/entities/Project.h"
#include "platform/localcore/values/Status.h"

namespace localcore {

class Batch {
 public:
  // Runs `body`, which calls attempt() for each item.
  static Ref<Status> run(Project& project, const std::function<void(Batch&)>& body);

  // False when `step` failed.
  bool attempt(Object& item, const std::function<void()>& step, bool isProgress = true);

 private:
  explicit Batch(Catalog& catalog) : catalog_(catalog) {}

  Catalog& catalog_;
  List<Status> statuses_;
};

template <class T, class Step>
Ref<Status> forEach(Project& project, const List<T>& items, Step step) {
  return Batch::run(project, [&](Batch& batch) {
    for (const Ref<T>& item : items) batch.attempt(*item, [&] { step(*item); });
  });
}

// Whether the caller named an item, or only a folder that holds it. What does not apply to an item
// is a failure in the first case and passed over in the second.
enum class Reach { kNamed, kInFolder };

struct Visitor {
  std::function<void(File&, Reach)> file;
  std::function<void(Folder&, Reach)> folder = [](Folder&, Reach) {};
};

// Visits each of the project's assets and everything in them once, a folder before its content.
Ref<Status> forEachBelow(Project& project, const List<Asset>& assets, const Visitor& visitor);

// The entry if it is a file, else the files at every level of it.
List<File> filesIn(Entry& entry, Flags flags = {});

}  // namespace localcore
