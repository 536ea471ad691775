#pragma once

#include "scripting/model/binding/Conversion.h"

namespace MVScripting {

extern const PropertyTable gBaseProperties;
template <>
inline constexpr ScriptClass kScriptClass<orvex::q::QBase> = {"MVBase", kBaseClassID,
                                                              &gBaseProperties};

// A product object of no particular class, such as the one that a status is about. It has no
// members: scripts hand it back to the status, or to a class's `getInterface`.
class MVBase final : public MVLiveObject<orvex::q::QBase> {
 public:
  using MVLiveObject::MVLiveObject;

  // The clone is empty.
  Code clone(KtCore::Ref<LiveObject>& result, bool copy) override;
  Code initialize(const Array& args, Error* errors) override;
};

template <>
struct Conversion<orvex::q::QBase> : HandleConversion<orvex::q::QBase, MVBase> {};

}  // namespace MVScripting
