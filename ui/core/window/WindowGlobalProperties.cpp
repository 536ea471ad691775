/*
 * Answers the members of the class object "Window" from three sources. The standard dialogs go to
 * the `Factory`, `find` goes through the children of the class object and then asks the `Factory`,
 * and the remaining members are forwarded by id to `WexelBase`. Failures of the forwarded calls
 * come back as codes and are thrown here as errors.
 */
#include "ui/core/window/WindowGlobalProperties.h"

#include "ui/core/Factory.h"
#include "ui/core/WexelBase.h"
#include "ui/core/element/ElementBase.h"

namespace Wexel {
namespace {

const MemberTable& members() {
  static const MemberTable table = {
      {method("alert", MethodID::kAlert, "")},
      {readOnly("compatibility", PropertyID::kCompatibility, "")},
      {method("confirm", MethodID::kConfirm, "")},
      {method("prompt", MethodID::kPrompt, "")},
      {method("find", MethodID::kFind, "")},
      {readOnly("frameworkName", PropertyID::kFrameworkName, "")},
      {method("getResourceText", MethodID::kGetResourceText, "")},
      {readOnly("version", PropertyID::kVersion, "")},
      {readOnly("coreVersion", PropertyID::kCoreVersion, "")},
  };
  return table;
}

// By (name), or by (type, title). What is not among the scripts' windows is asked of the host.
Variant find(ElementBase& windowClass, const Array& args) {
  const String first = getRequiredArgument(args, 0).getString();
  // With one argument, find("main") compares "main" with each window's name. With two,
  // find("palette", "Tools") compares the type word with "palette" and the text with "Tools".
  const bool byName = args.length() == 1;
  const String type = byName ? String() : first;
  const String text = byName ? first : args[1].getString();
  // An empty type or the word "null" matches windows of every type, and a search by name always
  // takes this way.
  const bool anyType = type.empty() || type == "null";

  for (const Ref<ElementBase>& window : windowClass.getChildren()) {
    // Windows that are no longer valid can still be in the list. The first match in list order
    // wins.
    if (!window->isValid() || !(anyType || window->getTypeWord().ucmp(type) == 0)) continue;
    const Variant value = window->getProperty(byName ? PropertyID::kName : PropertyID::kText);
    if (value.isDefined() && value.getString().ucmp(text) == 0) return window;
  }
  return Factory::require().findHostElement(type, text);
}

}  // namespace

WindowGlobalProperties::WindowGlobalProperties() : UIElementProperties(members()) {}

// The ids in the table are those of the toolkit object, so they are passed on unchanged.
Variant WindowGlobalProperties::read(ElementBase&, int32_t id) {
  Variant value;
  Error errors;
  throwIfFailed(WexelBase::require().get(id, value, &errors), errors);
  return value;
}

Variant WindowGlobalProperties::invoke(ElementBase& windowClass, int32_t id, const Array& args) {
  switch (id) {
    case MethodID::kAlert:
      Factory::require().alert(args[0].getString(), textOrEmpty(args[1]), args[2].getBool());
      return {};
    // The flag is turned round: confirm("Delete?", true) passes false, and leaving "No" unchosen
    // passes true.
    case MethodID::kConfirm:
      // The script says whether "No" is the default.
      return Factory::require().confirm(args[0].getString(), textOrEmpty(args[2]),
                                        !args[1].getBool());
    case MethodID::kPrompt: {
      const auto answer = Factory::require().prompt(args[0].getString(), textOrEmpty(args[1]),
                                                    textOrEmpty(args[2]));
      // Null tells a prompt without an answer from one answered with empty text.
      return answer ? Variant(*answer) : Variant(nullptr);
    }
    case MethodID::kFind: return find(windowClass, args);
    // Reached by "getResourceText", the one method in the table without a case of its own.
    default: {
      Variant result;
      Error errors;
      throwIfFailed(WexelBase::require().call(id, args, result, &errors), errors);
      return result;
    }
  }
}

}  // namespace Wexel
