#include "scripting/model/binding/PropertyTable.h"

#include <algorithm>
#include <deque>

#include "scripting/model/binding/Conversion.h"

namespace MVScripting {

using KtCore::kOk;
using KtCore::MemberKind;

namespace {

// "Result,name:Type,name:Type"
std::string signatureOf(const Binding& row, const Conventions& conventions) {
  std::string text = row.id == KtCore::kConstructorID ? conventions.constructor : row.resultType;
  for (const Parameter& parameter : row.parameters) {
    text += std::string(",") + parameter.name + ":" + parameter.typeName;
  }
  return text;
}

KtCore::LivePropertyManager makeManager(const Conventions& conventions,
                                        const std::vector<Binding>& rows) {
  std::vector<KtCore::LivePropertyInfo> table;
  std::deque<std::string> signatures;
  const auto add = [&](const char* name, int32_t id, MemberKind kind, std::string signature) {
    table.push_back({name, id, kind, signatures.emplace_back(std::move(signature)).c_str()});
  };

  if (conventions.constructor) {
    const std::string name = conventions.constructor;
    add("", KtCore::kConstructorID, MemberKind::kMethod, name);
    add("", KtCore::kConstructorID, MemberKind::kMethod,
        name + ",mv" + name.substr(2) + ":" + name);
  }
  for (const Binding& row : rows) add(row.name, row.id, row.kind, signatureOf(row, conventions));
  return KtCore::LivePropertyManager(table);
}

// A name that the core would not keep goes on as the empty name, which the core refuses as it
// refuses any bad name.
Mismatch test(const Binding& form, int32_t index, ProductObject& object, const Array& args) {
  const Mismatch mismatch = form.parameters[index].test({object, args, index});
  return mismatch == Mismatch::kNotKept && form.nameArgument == index ? Mismatch::kNone : mismatch;
}

bool acceptsAll(const Binding& form, ProductObject& object, const Array& args) {
  int32_t index = 0;
  return std::ranges::all_of(form.parameters, [&](const Parameter&) {
    return test(form, index++, object, args) == Mismatch::kNone;
  });
}

// Of several forms with the right count, the first that takes the arguments; failing that, the
// last.
const Binding* chooseForm(std::span<const Binding> forms, ProductObject& object,
                          const Array& args) {
  const Binding* chosen = nullptr;
  for (const Binding& form : forms) {
    if (!form.parameters.empty() && std::ssize(form.parameters) != args.length()) continue;
    if (chosen && acceptsAll(*chosen, object, args)) break;
    chosen = &form;
  }
  return chosen;
}

Code askGuard(const Binding& row, int32_t position, ProductObject& object, const Array& args) {
  return row.guard && row.guardPosition == position ? row.guard(object, args) : kOk;
}

Binding::Values invoke(const Binding& row, ProductObject& object, const Array& args) {
  if (!row.nameArgument || reachesCoreWhole(args[*row.nameArgument].getString())) {
    return row.function(object, args);
  }
  Array withEmptyName = args;
  withEmptyName.set(*row.nameArgument, "");
  return row.function(object, withEmptyName);
}

Variant makeResult(const Binding& row, Binding::Values values) {
  if (!row.hasResult) return {};

  Variant& last = values.outputs.empty() ? values.returned : values.outputs.back();
  if (row.answersNull && !last.as<ProductObject>()->handle()) last = nullptr;
  if (values.outputs.empty()) return last;

  KtCore::PropertyList properties;
  if (row.returnedName) properties.emplace_back(row.returnedName, values.returned);
  for (size_t i = 0; i < values.outputs.size(); ++i) {
    properties.emplace_back(row.outputNames[i], values.outputs[i]);
  }
  return makePlainObject(properties);
}

Code codeForEmpty(WhenEmpty behaviour) {
  return behaviour == WhenEmpty::kFail ? KtCore::kRuntimeFailure : kOk;
}

}  // namespace

PropertyTable::PropertyTable(Conventions conventions, std::vector<Binding> rows)
    : conventions_(conventions), rows_(std::move(rows)), manager_(makeManager(conventions, rows_)) {
  for (const Binding& row : rows_) {
    std::span<const Binding>& forms = forms_[row.id];
    forms = {forms.empty() ? &row : forms.data(), &row + 1};
  }
}

std::optional<Code> PropertyTable::get(ProductObject& object, int32_t id, Variant& result) const {
  const auto rows = findForms(id);
  if (rows.empty() || rows.front().kind == MemberKind::kMethod) return std::nullopt;
  return run(rows.front(), object, {}, result).code;
}

std::optional<Code> PropertyTable::put(ProductObject& object, int32_t id,
                                       const Variant& value) const {
  const auto rows = findForms(id);
  if (rows.empty() || !rows.front().setter) {
    return conventions_.dropsOtherWrites ? std::optional(kOk) : std::nullopt;
  }
  if (!object.handle()) return codeForEmpty(rows.front().whenWritingEmpty);
  try {
    rows.front().setter(object, {value});
  } catch (const UnfitArgument&) {
    return KtCore::kWrongArgumentType;
  }
  return kOk;
}

std::optional<PropertyTable::Exit> PropertyTable::call(ProductObject& object, int32_t id,
                                                       const Array& args, Variant& result) const {
  const auto forms = findForms(id);
  if (forms.empty() || id == KtCore::kConstructorID) return std::nullopt;
  const Binding& first = forms.front();
  if (first.kind != MemberKind::kMethod) return std::nullopt;

  if (const Code code = askGuard(first, Binding::kBeforeCount, object, args)) return Exit{code};
  const Binding* form = chooseForm(forms, object, args);
  if (!form) return Exit{first.wrongCount, records(first, kRecordCount)};
  if (const Exit exit = checkArguments(*form, object, args); exit.code != kOk) return exit;
  return run(*form, object, args, result);
}

Code PropertyTable::construct(ProductObject& object, const Array& args) const {
  const Binding* form = chooseForm(findForms(KtCore::kConstructorID), object, args);
  const Code code = form ? checkArguments(*form, object, args).code : KtCore::kBadArgument;
  if (code != kOk) return args.length() == 1 ? kOk : code;
  try {
    form->function(object, args);
  } catch (const UnfitArgument&) {
    return KtCore::kWrongArgumentType;
  }
  return kOk;
}

std::span<const Binding> PropertyTable::findForms(int32_t id) const {
  const auto found = forms_.find(id);
  return found == forms_.end() ? std::span<const Binding>() : found->second;
}

bool PropertyTable::records(const Binding& row, Recorded failure) const {
  return (row.recorded.value_or(conventions_.recorded) & failure) != 0;
}

PropertyTable::Exit PropertyTable::checkArguments(const Binding& form, ProductObject& object,
                                                  const Array& args) const {
  for (int32_t index = 0; index < std::ssize(form.parameters); ++index) {
    if (const Code code = askGuard(form, index, object, args)) return {code};
    switch (test(form, index, object, args)) {
      case Mismatch::kNone: break;
      case Mismatch::kType: return {form.wrongType, records(form, kRecordType)};
      case Mismatch::kContent:
      case Mismatch::kNotKept: return {KtCore::kWrongArgumentType, false};
      case Mismatch::kNegativeSize: return {KtCore::kRuntimeFailure};
    }
  }
  return {};
}

PropertyTable::Exit PropertyTable::run(const Binding& row, ProductObject& object, const Array& args,
                                       Variant& result) const {
  const WhenEmpty whenEmpty = row.whenEmpty.value_or(conventions_.whenEmpty);
  if (!object.handle() && whenEmpty != WhenEmpty::kProceed) {
    return {codeForEmpty(whenEmpty), records(row, kRecordEmpty)};
  }
  try {
    result = makeResult(row, invoke(row, object, args));
    return {};
  } catch (const UnfitArgument&) {
    return {KtCore::kWrongArgumentType, false};
  }
}

}  // namespace MVScripting
