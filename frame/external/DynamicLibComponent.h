#pragma once

#include "frame/external/DynamicLibRecord.h"
#include "platform/ktcore/LiveComponent.h"

namespace KtObjects {

// The script members of one plug-in library: `version`, `terminate`, `unload` and its functions.
// After `terminate` the names stay, but the functions answer kNotAFunction.
class DynamicLibComponent final : public KtCore::LiveComponent {
 public:
  DynamicLibComponent();

  // Loading takes two steps, so that code which another component holds already is never started
  // twice: open() loads the code, and start() initialises the library with `args`.
  KtCore::Code open(const KtCore::FileSpec& file, KtCore::Error* errors);
  const void* code() const { return library_.code(); }
  KtCore::Code start(const KtCore::Array& args, KtCore::Error* errors);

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
