#pragma once

#include "platform/ktcore/LiveObject.h"

namespace KtObjects {

// The class object "ExternalObject", through which scripts load plug-in libraries.
class ExternalObjectFactory final : public KtCore::LiveObject {
 public:
  static constexpr const char* kClassName = "ExternalObject";

  static void registerFactory();

  // Hands a line to the current engine's debugger, if a script has switched `log` on.
  static void log(const KtCore::String& text);

  ExternalObjectFactory();

  KtCore::Code clone(KtCore::Ref<LiveObject>& result, bool copy) override;
  KtCore::Code get(int32_t id, KtCore::Variant& result, KtCore::Error* errors) override;
  KtCore::Code put(int32_t id, const KtCore::Variant& value, KtCore::Error* errors) override;
  KtCore::Code call(int32_t id, const KtCore::Array& args, KtCore::Variant& result,
                    KtCore::Error* errors) override;

 private:
  KtCore::String searchFolders_;
  bool logs_ = false;
};

}  // namespace KtObjects
