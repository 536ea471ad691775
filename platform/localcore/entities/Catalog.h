#pragma once

#include <map>
#include <unordered_map>

#include "platform/localcore/base/Failure.h"
#include "platform/localcore/entities/Notifier.h"
#include "platform/localcore/store/Store.h"

namespace localcore {

class Entry;
class Folder;
struct AssetRow;

// A session's view of the store: it keeps one object for each entity, since callers compare
// pointers. The objects hold little more than an id, and read the store whenever they are asked.
class Catalog : public Object {
 public:
  Catalog();

  // Opened at its first use. Fails once the catalog is closed.
  Store& store();
  Notifier& notifier() { return notifier_; }

  // Lets go of the store and of all objects. Those that a caller still holds fail from now on.
  // Removes the scratch folders, with what they hold.
  void close();
  bool isClosed() const { return closed_; }

  // A folder that this session made for its own use, such as a preview's; it goes at close().
  void addScratchFolder(std::string path) { scratchFolders_.push_back(std::move(path)); }

  // Writes to the store, and notifies when that is done.
  void change(const std::function<void()>& change, NotifyType type = NotifyType::kNotify);
  // For the inside of a change.
  void notifyOnCommit(NotifyType type);

  // The object known as `key`, made from this catalog and `arguments` if it is new.
  template <class T, class... Arguments>
  Ref<T> intern(const std::string& key, const Arguments&... arguments) {
    if (const auto known = objects_.find(key); known != objects_.end())
      return known->second.template as<T>();
    const Ref<T> made = make<T>(*this, arguments...);
    if (!closed_) objects_.emplace(key, made);
    return made;
  }

  // The object for the row with that id, of a class that is made from the id alone.
  template <class T>
  Ref<T> byId(Id id) {
    return intern<T>(std::to_string(id), id);
  }

  template <class T>
  List<T> byIds(const std::vector<Id>& ids) {
    List<T> objects;
    for (const Id id : ids) objects.push_back(byId<T>(id));
    return objects;
  }

  // A file or folder keeps its object when it passes from the working folder into the store.
  Ref<Entry> entry(const AssetRow& row);
  // Null when there is no such asset.
  Ref<Entry> entry(Id id);
  Ref<Entry> untrackedEntry(Folder& parent, const std::string& name, bool isFolder);
  void moveUntracked(Entry& entry, Folder& parent, const std::string& name);

 private:
  using Place = std::tuple<const Folder*, std::string, bool>;

  static Place placeOf(const Entry& untracked);
  Ref<Entry> adoptUntracked(const AssetRow& row);

  const std::string folder_;
  const std::string userName_;
  std::optional<Store> store_;
  bool closed_ = false;
  Notifier notifier_;
  std::unordered_map<std::string, Ref<Object>> objects_;
  std::map<Place, Ref<Entry>> untracked_;
  std::vector<std::string> scratchFolders_;
};

}  // namespace localcore
