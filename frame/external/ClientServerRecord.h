#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <vector>

#include "platform/ktcore/LiveObject.h"

struct ClientObjectCallbacks;
struct MVServerRecord;
struct MVServerTable;

namespace KtObjects {

class CClientObject;

// The script classes that one plug-in has defined, and the allocator of the texts it exchanges.
// The plug-in knows it as an MVServerRecord.
class ClientServerRecord final : public KtCore::Refcountable {
 public:
  using ClientInterface = int32_t (*)(int32_t, const MVServerTable*, MVServerRecord*);
  using Allocate = void* (*)(size_t);
  using Release = void (*)(void*);

  // Null when that interface has a record already. Without its own allocator a plug-in gets ours.
  static KtCore::Ref<ClientServerRecord> create(ClientInterface clientInterface, Allocate allocate,
                                                Release release);

  static ClientServerRecord* from(MVServerRecord* record) {
    return reinterpret_cast<ClientServerRecord*>(record);
  }
  MVServerRecord* handle() { return reinterpret_cast<MVServerRecord*>(this); }

  // Both call the plug-in's interface. The second first ends its classes and all their objects.
  KtCore::Code registerClasses();
  void unregisterClasses();

  KtCore::Code addClass(const KtCore::String& name, const ClientObjectCallbacks* callbacks);
  std::vector<KtCore::String> getClassNames() const;

  // Objects announce themselves, so that none outlives the plug-in's end as a valid one.
  void addObject(CClientObject& object) { objects_.insert(&object); }
  void removeObject(CClientObject& object) { objects_.erase(&object); }

  // A UTF-8 copy from the plug-in's allocator; throws std::bad_alloc.
  char* copyText(const KtCore::String& text) const;
  void freeText(char* text) const;

 private:
  ClientServerRecord(ClientInterface clientInterface, Allocate allocate, Release release);

  const ClientInterface clientInterface_;
  const Allocate allocate_;
  const Release release_;
  std::map<KtCore::String, KtCore::Ref<KtCore::LiveObject>> classes_;
  std::set<CClientObject*> objects_;
  bool hasEnded_ = false;
};

}  // namespace KtObjects
