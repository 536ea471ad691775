#pragma once

#include <span>

#include "scripting/model/binding/Binding.h"

namespace MVScripting {

// What holds for every member of a class, unless its row says otherwise.
struct Conventions {
  // The class name in the signatures of the two plain constructors; null for a class without.
  const char* constructor = nullptr;
  unsigned recorded = kRecordEmpty;
  WhenEmpty whenEmpty = WhenEmpty::kFail;

  // Writes to anything but a read-write row are dropped, so the objects keep no script's data. A
  // script's write to a read-only row is dropped as well, where it would otherwise be refused.
  bool dropsOtherWrites = false;
};

// The members of a product class, and the one way that they all run.
//
// A call picks the form that has as many parameters as there are arguments; a method without
// parameters ignores whatever it is given. Then come the arguments' tests from left to right, the
// test of the handle, the member's function and the making of the result. The first failure ends
// the call. Failures of the core are none: they reach the script inside the result.
class PropertyTable {
 public:
  struct Exit {
    Code code = KtCore::kOk;
    bool isRecorded = true;
  };

  // The forms of a method stand next to one another. What comes before the choice of a form, a
  // guard or the report of a wrong count, is the first one's.
  PropertyTable(Conventions conventions, std::vector<Binding> rows);

  const KtCore::LivePropertyManager& manager() const { return manager_; }
  bool dropsOtherWrites() const { return conventions_.dropsOtherWrites; }

  // These answer nothing for an id that is the base class's matter. They pass exceptions on.
  std::optional<Code> get(ProductObject& object, int32_t id, Variant& result) const;
  std::optional<Code> put(ProductObject& object, int32_t id, const Variant& value) const;
  std::optional<Exit> call(ProductObject& object, int32_t id, const Array& args,
                           Variant& result) const;

  // Runs one of the constructors that the table adds to the plain two.
  Code construct(ProductObject& object, const Array& args) const;

 private:
  std::span<const Binding> findForms(int32_t id) const;
  bool records(const Binding& row, Recorded failure) const;
  Exit checkArguments(const Binding& form, ProductObject& object, const Array& args) const;
  Exit run(const Binding& row, ProductObject& object, const Array& args, Variant& result) const;

  Conventions conventions_;
  std::vector<Binding> rows_;
  std::unordered_map<int32_t, std::span<const Binding>> forms_;
  KtCore::LivePropertyManager manager_;
};

}  // namespace MVScripting
