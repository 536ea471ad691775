#pragma once

#include <morvane/plugin.h>

#include <map>

#include "frame/external/ClientServerRecord.h"

namespace KtObjects {

// An object of a class that a plug-in has defined, or that class's class object. The plug-in gives
// it its members, usually in `onInitialize`, and serves them through its callbacks.
class CClientObject final : public KtCore::LiveObject {
 public:
  CClientObject(KtCore::String className, ClientServerRecord& record,
                const ClientObjectCallbacks* callbacks);
  ~CClientObject() override;

  ClientServerRecord& record() const { return *record_; }

  void* clientData() const { return clientData_; }
  void setClientData(void* data) { clientData_ = data; }

  // Takes the name with its argument letters behind the last underscore.
  KtCore::Code defineMethod(const KtCore::String& nameAndLetters, int32_t id);

  void release() override;
  void invalidate() override;
  KtCore::Code clone(KtCore::Ref<LiveObject>& result, bool copy) override;
  KtCore::Code initialize(const KtCore::Array& args, KtCore::Error* errors) override;
  KtCore::Code get(int32_t id, KtCore::Variant& result, KtCore::Error* errors) override;
  KtCore::Code put(int32_t id, const KtCore::Variant& value, KtCore::Error* errors) override;
  KtCore::Code call(int32_t id, const KtCore::Array& args, KtCore::Variant& result,
                    KtCore::Error* errors) override;
  KtCore::Variant valueOf() override;
  KtCore::String toString() override;

 private:
  template <class Callback>
  KtCore::Variant askForValue(Callback callback);

  KtCore::Ref<ClientServerRecord> record_;
  ClientObjectCallbacks callbacks_;  // all null once the object is finalised
  std::map<KtCore::String, KtCore::String> methodLetters_;
  void* clientData_ = nullptr;
};

// Adds a member to any live object, under the plug-in's id or, for 0, one of ours.
KtCore::Code defineClientMember(KtCore::LiveObject& object, const KtCore::String& name, int32_t id,
                                KtCore::MemberKind kind);

}  // namespace KtObjects
