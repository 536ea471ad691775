#include "ui/core/properties/UIElementProperties.h"

#include "ui/core/element/ElementBase.h"

namespace Wexel {
namespace {

template <class Hook>
Code serve(LiveObject& owner, int32_t id, Error* errors, Hook&& hook) {
  const Ref element = toElement(&owner);
  const Code code = catchErrors(errors, [&] {
    if (!element) return kInternalError;
    hook(*element);
    return kOk;
  });
  return owner.setError(code, id, errors);
}

}  // namespace

UIElementProperties::UIElementProperties(const MemberTable& table) : table_(table) {
  setPropertyManager(&table.manager());
  for (const ElementMember& member : table.members()) {
    if (member.initial.isDefined()) setDefault(member.info.id, member.initial);
  }
}

Code UIElementProperties::get(LiveObject& owner, int32_t id, Variant& result, Error* errors) {
  result.erase();
  return serve(owner, id, errors, [&](ElementBase& element) { result = read(element, id); });
}

Code UIElementProperties::put(LiveObject& owner, int32_t id, const Variant& value, Error* errors) {
  const NamedMember* row = findRow(id);
  if (!row || row->kind != MemberKind::kReadWrite) return owner.setError(kUndefined, id, errors);
  return serve(owner, id, errors, [&](ElementBase& element) { write(element, id, value); });
}

Code UIElementProperties::call(LiveObject& owner, int32_t id, const Array& args, Variant& result,
                               Error* errors) {
  const NamedMember* row = findRow(id);
  if (!row || row->kind != MemberKind::kMethod) return owner.setError(kNotAFunction, id, errors);
  return serve(owner, id, errors,
               [&](ElementBase& element) { result = invoke(element, id, args); });
}

void UIElementProperties::attachToElement(ElementBase&) {}

void UIElementProperties::setDefault(int32_t id, Variant value) {
  defaults_[id] = std::move(value);
}

Variant UIElementProperties::getDefault(int32_t id) const {
  const auto found = defaults_.find(id);
  return found == defaults_.end() ? Variant() : found->second;
}

void UIElementProperties::pullValue(ElementBase& element, int32_t id, Variant& result) {
  const ElementMember* member = table_.find(id);
  UIWidget* widget = element.getWidget();
  if (!member || !member->pull || !widget) return;
  if (Variant value = member->pull(*widget); value.isDefined()) result = std::move(value);
}

bool UIElementProperties::pushValue(ElementBase& element, int32_t id, const Variant& value) {
  UIWidget* widget = element.getWidget();
  if (!widget) return false;
  const ElementMember* member = table_.find(id);
  if (member && member->push && value.isDefined()) member->push(*widget, value);
  return true;
}

Variant UIElementProperties::read(ElementBase& element, int32_t id) {
  const Variant stored = element.getStoredValue(id);
  return stored.isDefined() ? stored : getDefault(id);
}

void UIElementProperties::write(ElementBase& element, int32_t id, const Variant& value) {
  const ElementMember* member = table_.find(id);
  store(element, id, member && member->convert ? member->convert(value) : value);
}

Variant UIElementProperties::invoke(ElementBase&, int32_t, const Array&) {
  throw RuntimeError(kNotAFunction);
}

void UIElementProperties::store(ElementBase& element, int32_t id, const Variant& value) {
  if (element.setStoredValue(id, value, /*markPending=*/true)) {
    element.setPropertyApplied(id, pushValue(element, id, value));
  }
}

}  // namespace Wexel
