#pragma once

#include "messaging/script/ParleynLiveObject.h"

namespace KtObjects {

// The script class "ParleynHeaders": the custom headers of whichever message its owner shows. Every
// name is a property, but only a header that exists has a value and is listed.
class HeaderObject final : public KtCore::LiveObject {
 public:
  static constexpr char kClassName[] = "ParleynHeaders";

  explicit HeaderObject(std::shared_ptr<ParleynLiveObject::Content> content);

  KtCore::Code getIDForName(const KtCore::String& name, KtCore::Member& member) override;
  std::vector<KtCore::NamedMember> enumerate() override;
  KtCore::Code get(int32_t id, KtCore::Variant& result, KtCore::Error* errors) override;
  KtCore::Code put(int32_t id, const KtCore::Variant& value, KtCore::Error* errors) override;

 private:
  const KtCore::NamedMember& rowFor(const KtCore::String& name);

  const std::shared_ptr<ParleynLiveObject::Content> content_;
  KtCore::LivePropertyManager names_;  // all that were ever asked for
};

}  // namespace KtObjects
