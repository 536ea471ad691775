#pragma once

#include <initializer_list>

#include "ui/core/Types.h"

namespace Wexel {

// A component of read-only numbers: the names count up from 0, their ids from `firstID`.
class Constants final : public KtCore::LiveComponent {
 public:
  static Ref<Constants> make(int32_t firstID, std::initializer_list<const char*> names);

  // A new object that has nothing but these constants.
  Ref<LiveObject> makeObject();

  Code get(LiveObject& owner, int32_t id, Variant& result, Error* errors) override;

 private:
  explicit Constants(int32_t firstID) : firstID_(firstID) { setPropertyManager(&rows_); }

  KtCore::LivePropertyManager rows_;
  int32_t firstID_;
};

}  // namespace Wexel
