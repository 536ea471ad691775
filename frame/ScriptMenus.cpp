#include "frame/ScriptMenus.h"

#include <optional>

#include "frame/SDKContext.h"
#include "scripting/model/binding/Conversion.h"
#include "scripting/objects/ObjectClasses.h"

namespace MVScripting {

using namespace KtCore;
using namespace orvex::q;

namespace {

constexpr int32_t kMostItemsPerHandler = 1000;

String textOf(const QString& text) {
  const char16_t* units = text.GetUniString();
  return units ? units : u"";
}

// Calls the functions of a handle's menu handlers about one subject.
class HandlerCaller {
 public:
  HandlerCaller(Morvane& handle, KtScript::Engine& engine, const MenuSubject& subject)
      : handle_(&handle), engine_(&engine), project_(subject.project) {
    ignoreCode(context_->putByName("project", makeRef<MVProject>(subject.project)),
               "a plain object takes any name");
    ignoreCode(context_->putByName("selection", makeRef<MVNodeContainer>(subject.selection)),
               "a plain object takes any name");
  }

  ~HandlerCaller() {
    context_ = nullptr;
    engine_->cleanup();
  }

  // False when the function is absent or fails. One that is null succeeds without a call.
  bool call(const Variant& handler, const String& name, const String& argument, Variant& result) {
    const Morvane::Call hostCall(*handle_, project_, HostCall::Purpose::kMenu);
    Variant function;
    const bool succeeded =
        engine_->getProperty(handler, name, function) &&
        (function.isNull() ||
         engine_->callFunction(function, {argument, context_}, &result, handler));
    engine_->clearErrors();
    return succeeded;
  }

 private:
  Ref<Morvane> handle_;
  Ref<KtScript::Engine> engine_;
  QProject project_;
  Ref<LiveObject> context_ = makeRef<LiveObject>();
};

// One element of the array that onDisplay answers.
class ItemDescription {
 public:
  ItemDescription(KtScript::Engine& engine, const Variant& object)
      : engine_(engine), object_(object) {}

  // None for an item that cannot be told apart from another.
  std::optional<QCustomMenu> createItem(const QSession& session, const QProject& project,
                                        const String& location, uint16_t handlerIndex) {
    const String displayName = read("displayName").getString();
    const String menuID = location + "/" + read("menuID").getString();
    const bool isEnabled = read("isEnabled").getBool();
    const bool hasSubItems = read("hasSubItems").getBool();
    const bool isDivider = read("isDivider").getBool();
    const bool isModal = read("isCommandModalUI", true).getBool();
    const bool notifiesProgress = read("isCommandNotifyingProgress").getBool();
    // The core keeps a text up to its NUL, so such an item would show, and be chosen, as another.
    if (holdsNul(displayName) || holdsNul(menuID)) return std::nullopt;
    return session.CreateCustomMenu(project, QString(), QString(displayName.chars()),
                                    QString(menuID.chars()), isEnabled, hasSubItems, isDivider,
                                    isModal, notifiesProgress, handlerIndex);
  }

 private:
  Variant read(const String& name, const Variant& fallback = {}) {
    Variant value;
    return engine_.getProperty(object_, name, value) ? value : fallback;
  }

  KtScript::Engine& engine_;
  const Variant& object_;
};

}  // namespace

bool createMenu(Morvane& handle, const MenuSubject& subject, const QString& location,
                QCustomMenuList& menuList) {
  const Ref engine = handle.prepareHostCall();
  if (!engine || !subject.project) return false;
  const QSession session = SDKContext::get()->session();
  if (!session) return false;

  const String locationText = textOf(location);
  HandlerCaller caller(handle, *engine, subject);
  bool lastSucceeded = false;
  for (int32_t index = 0; index < handle.menuHandlers().length() && index <= UINT16_MAX; ++index) {
    Variant items;
    lastSucceeded =
        caller.call(Variant(handle.menuHandlers()[index]), "onDisplay", locationText, items);
    for (const Variant& description : engine->getArrayElements(items, 0, kMostItemsPerHandler)) {
      const std::optional<QCustomMenu> item =
          ItemDescription(*engine, description)
              .createItem(session, subject.project, locationText, index);
      if (item) menuList.Add(*item);
    }
  }
  return lastSucceeded;
}

bool executeMenuItem(Morvane& handle, const MenuSubject& subject, const QCustomMenu& item) {
  const Variant handler = item ? handle.menuHandlers()[item.GetHandlerID()] : Variant();
  const Ref engine = handler.isDefined() ? handle.prepareHostCall() : nullptr;
  if (!engine) return false;

  Variant ignored;
  return HandlerCaller(handle, *engine, subject)
      .call(handler, "onSelect", textOf(item.GetMenuID()), ignored);
}

}  // namespace MVScripting
