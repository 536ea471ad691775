#include "ui/core/layout/AlignmentValues.h"

#include "ui/core/RuntimeError.h"

namespace Wexel {
namespace {

constexpr LivePropertyInfo constant(const char* name, Alignment alignment) {
  return {name, static_cast<int32_t>(alignment), MemberKind::kReadOnly};
}

constexpr LivePropertyInfo kConstants[] = {
    constant("TOP", Alignment::kTop),       constant("BOTTOM", Alignment::kBottom),
    constant("LEFT", Alignment::kLeft),     constant("RIGHT", Alignment::kRight),
    constant("FILL", Alignment::kFill),     constant("CENTER", Alignment::kCenter),
    constant("BEFORE", Alignment::kBefore), constant("AFTER", Alignment::kAfter),
};

const LivePropertyManager& constants() {
  static const LivePropertyManager manager(kConstants);
  return manager;
}

class WexelLayoutProperties final : public LiveComponent {
 public:
  WexelLayoutProperties() {
    static const LivePropertyManager manager(kTable);
    setPropertyManager(&manager);
  }

  Code get(LiveObject&, int32_t id, Variant& result, Error*) override {
    if (id != kAlignmentID) return kUndefined;
    result = makeRef<AlignmentValues>();
    return kOk;
  }

 private:
  static constexpr int32_t kAlignmentID = 0x4000;
  static constexpr LivePropertyInfo kTable[] = {
      {"Alignment", kAlignmentID, MemberKind::kReadOnly, "Object"},
  };
};

}  // namespace

AlignmentValues::AlignmentValues() { setPropertyManager(&constants()); }

std::optional<Alignment> AlignmentValues::valueForName(const String& name) {
  for (const NamedMember& row : constants().rows()) {
    if (row.name.ucmp(name) == 0) return static_cast<Alignment>(row.id);
  }
  return std::nullopt;
}

String AlignmentValues::nameForValue(Alignment alignment) {
  const NamedMember* row = constants().find(static_cast<int32_t>(alignment));
  return row ? row->name : String();
}

Alignment AlignmentValues::fromConstant(const Variant& number) {
  if (!number.isInteger() || !constants().find(number.getInteger())) {
    throw RuntimeError(kBadArgument, number);
  }
  return static_cast<Alignment>(number.getInteger());
}

Array AlignmentValues::withNames(Array pair) {
  for (const int32_t index : {0, 1}) {
    if (!pair[index].isString()) pair.set(index, nameForValue(fromConstant(pair[index])));
  }
  return pair;
}

Code AlignmentValues::get(int32_t id, Variant& result, Error* errors) {
  if (!findRow(id)) return LiveObject::get(id, result, errors);
  result = id;
  return kOk;
}

void installLayoutProperties(LiveObject& toolkit) {
  toolkit.addComponent(*makeRef<WexelLayoutProperties>());
}

}  // namespace Wexel
