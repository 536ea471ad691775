#pragma once

#include "frame/external/DynamicLibRecord.h"
#include "platform/ktcore/LiveComponent.h"

namespace KtObjects {

// The script members of one plug-in library: `version`, `terminate`, `unload` and its functions.
// After `terminate` the names stay, but the functions answer kNotAFunction.
class DynamicLibComponent final : public KtCore::LiveComponent {
 public:
  DynamicLibComponent();

  KtCore::Code load(const KtCore::FileSpec& file, const KtCore::Array& args, KtCore::Error* errors);

  // A function that the library exports but did not list becomes a method when it is asked for.
  KtCore::Code getIDForName(KtCore::LiveObject& owner, const KtCore::String& name,
                            KtCore::Member& member) override;
  KtCore::Code get(KtCore::LiveObject& owner, int32_t id, KtCore::Variant& result,
                   KtCore::Error* errors) override;
  KtCore::Code call(KtCore::LiveObject& owner, int32_t id, const KtCore::Array& args,
                    KtCore::Variant& result, KtCore::Error* errors) override;

 private:
  void addListedFunctions();

  KtCore::LivePropertyManager members_;
  DynamicLibRecord library_;
};

}  // namespace KtObjects
