#pragma once

#include "ui/core/layout/TitleLayoutValue.h"
#include "ui/elements/layout/TitleSettings.h"

namespace Wexel {

// The script class "TitleLayout": the value of a titled element's "titleLayout".
class TitleLayout final : public TitleLayoutValue {
 public:
  static constexpr int32_t getInterfaceID() { return 'TLID'; }

  // "Before" and "after" become left and right.
  explicit TitleLayout(const TitleSettings& settings);

  const TitleSettings& getSettings() const { return settings_; }

  Alignment getJustify() const override { return settings_.justify; }
  Ref<TitleLayoutValue> copy() const override;

  // An element without a text of its own supplies the characters, justify and truncate that `value`
  // leaves out.
  Ref<TitleLayoutValue> withSettings(const Variant& value, ElementBase& element) const override;

  using TitleLayoutValue::getAs;
  void* getAs(int32_t interfaceID) override;

  // Compares the alignment, the spacing and the margins only.
  bool operator==(const LiveObject& other) const override;

  Code get(int32_t id, Variant& result, Error* errors) override;
  Code put(int32_t id, const Variant& value, Error* errors) override;

 private:
  TitleSettings settings_;
};

}  // namespace Wexel
