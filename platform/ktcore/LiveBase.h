#pragma once

#include <cstdint>

#include "platform/ktcore/Array.h"
#include "platform/ktcore/Error.h"
#include "platform/ktcore/LivePropertyManager.h"
#include "platform/ktcore/Refcountable.h"

namespace KtCore {

// What live objects and their components share: a property table, validity and error recording.
class LiveBase : public Refcountable {
 public:
  // A fresh id for a row made at run time: never a small number, a four-character code or an
  // operator's id.
  static int32_t getNextID();

  // The one id that stands for a dynamic property of this name, in every object; and back.
  static int32_t internName(const String& name);
  static std::optional<String> findInternedName(int32_t id);

  // The part of the object that the four-character `interfaceID` names, or null.
  virtual void* getAs(int32_t interfaceID);

  template <class T>
  T* getAs(int32_t interfaceID) {
    return static_cast<T*>(getAs(interfaceID));
  }

  bool isValid() const { return valid_; }
  virtual void invalidate();

  // The manager is not owned; null leaves the object without a table.
  void setPropertyManager(const LivePropertyManager* manager) { manager_ = manager; }
  const LivePropertyManager* getPropertyManager() const { return manager_; }

  // Records a failure of the member `id` in `errors`, if given. Answers `code`, also kOk.
  Code setError(Code code, int32_t id, Error* errors);

 protected:
  // The row of the object's own table with this name or id, or null.
  template <class Key>
  const NamedMember* findRow(const Key& key) const {
    return manager_ ? manager_->find(key) : nullptr;
  }
  void appendRows(std::vector<NamedMember>& members) const;

  // The member's name for an error text; empty when it has none.
  virtual String describeMember(int32_t id);

 private:
  const LivePropertyManager* manager_ = nullptr;
  bool valid_ = true;
};

}  // namespace KtCore
