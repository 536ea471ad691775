/*
 * Offers the dialog functions to scripts through a member table. The constructor attaches the
 * table, and call picks the dialog by the member's ID, filling in defaults for undefined texts and
 * titles.
 */
#include "platform/ktscript/GlobalDialogs.h"

#include "platform/ktcore/Dialogs.h"

namespace KtScript {

using namespace KtCore;

namespace {

enum : int32_t { kAlert = 'alrt', kConfirm = 'cnfm', kPrompt = 'prmt' };

constexpr LivePropertyInfo kMembers[] = {
    {"alert", kAlert, MemberKind::kMethod, "undefined,text:string,title:string,isError:boolean"},
    {"confirm", kConfirm, MemberKind::kMethod,
     "boolean,text:string,noIsDefault:boolean,title:string"},
    {"prompt", kPrompt, MemberKind::kMethod, "string,text:string,value:string,title:string"},
};

constexpr const char* kAlertTitle = "Script Alert";
constexpr const char* kPromptTitle = "Script Prompt";

String textOr(const Variant& value, const String& fallback) {
  return value.isDefined() ? value.getString() : fallback;
}

}  // namespace

GlobalDialogs::GlobalDialogs() {
  // One table serves all instances; being static, it outlives the components that keep its
  // address.
  static const LivePropertyManager manager(kMembers);
  setPropertyManager(&manager);
}

Code GlobalDialogs::call(LiveObject&, int32_t id, const Array& args, Variant& result, Error*) {
  const String text = textOr(args[0], {});
  switch (id) {
    case kAlert: Dialogs::alert(textOr(args[1], kAlertTitle), text, args[2].getBool()); return kOk;
    case kConfirm:
      // The dialog's flag has the opposite sense, so `noIsDefault` true is passed as false.
      result = Dialogs::confirm(textOr(args[2], kAlertTitle), text, !args[1].getBool());
      return kOk;
    case kPrompt: {
      const auto answer = Dialogs::prompt(textOr(args[2], kPromptTitle), text, textOr(args[1], {}));
      // No answer becomes null, which a script can tell from an empty string.
      result = answer ? Variant(*answer) : Variant(nullptr);
      return kOk;
    }
    default: return kUndefined;
  }
}

}  // namespace KtScript
