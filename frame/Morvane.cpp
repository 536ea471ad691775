#include "frame/Morvane.h"

#include "platform/services/LaunchServices.h"

namespace MVScripting {

using namespace KtCore;

namespace {

enum : int32_t {
  kRegisterMenuHandler,
  kGoToURL,
  kToolsMenu,
  kDocumentMenu,
  kMenuBar,
  kContextMenu,
  kDebugLevel,
};

constexpr LivePropertyInfo kProperties[] = {
    {"registerMenuHandler", kRegisterMenuHandler, MemberKind::kMethod,
     "MVObject,mvObject:MVObject"},
    {"goToURL", kGoToURL, MemberKind::kMethod, "undefined,url:String"},
    {"TOOLSMENU", kToolsMenu, MemberKind::kReadOnly, "string"},
    {"DOCUMENTMENU", kDocumentMenu, MemberKind::kReadOnly, "string"},
    {"MENUBAR", kMenuBar, MemberKind::kReadOnly, "string"},
    {"CONTEXTMENU", kContextMenu, MemberKind::kReadOnly, "string"},
    {"debugLevel", kDebugLevel, MemberKind::kReadWrite, "number"},
};

constexpr int32_t kHighestDebugLevel = 2;

Morvane* currentHandle = nullptr;

Ref<KtScript::Engine> engineOfCurrentHandle() {
  return currentHandle ? currentHandle->prepareHostCall() : nullptr;
}

void setDebugLevel(const Variant& value) {
  const Ref engine = engineOfCurrentHandle();
  if (!engine || !value.isNumber()) return;
  const int32_t level = value.getInteger();
  if (level >= 0 && level <= kHighestDebugLevel) engine->setDebugLevel(level);
}

// A value that is not a string is opened all the same, by its text, and then refused.
Code goToURL(const Array& args) {
  if (args.length() != 1) return kMissingArgument;

  String text = args[0].getString();
  if (!text.startsWith("http") && !text.startsWith("mailto")) text = "http://" + text;
  const CFRef url(
      CFURLCreateWithString(kCFAllocatorDefault, makeCFString(text.view()).get(), nullptr));
  if (url) LSOpenCFURLRef(url.get());
  return args[0].isString() ? kOk : kWrongArgumentType;
}

}  // namespace

Morvane::Call::Call(Morvane& handle, const orvex::q::QProject& project, HostCall::Purpose purpose)
    : handle_(&handle), isCurrent_(currentHandle, &handle), call_(project, purpose) {}

void Morvane::registerFactory() {
  ignoreCode(addFactory(*makeRef<Morvane>()), "only a class without a name is refused");
}

Morvane* Morvane::getCurrent() { return currentHandle; }

Morvane::Morvane(std::unique_ptr<EngineHolder> holder)
    : LiveObject(kClassName), holder_(std::move(holder)) {
  static const LivePropertyManager manager(kProperties);
  setPropertyManager(&manager);
}

Ref<KtScript::Engine> Morvane::prepareHostCall() const {
  return holder_ ? holder_->prepareHostCall() : nullptr;
}

void Morvane::endEngine() {
  menuHandlers_.clear();
  holder_.reset();
}

Code Morvane::get(int32_t id, Variant& result, Error* errors) {
  result.erase();
  switch (id) {
    case kToolsMenu: result = "tools"; return kOk;
    case kDocumentMenu: result = "document"; return kOk;
    case kMenuBar: result = "menubar"; return kOk;
    case kContextMenu: result = "context"; return kOk;
    case kDebugLevel:
      if (const Ref engine = engineOfCurrentHandle()) result = engine->getDebugLevel();
      return kOk;
    default: return setError(LiveObject::get(id, result, errors), id, errors);
  }
}

Code Morvane::put(int32_t id, const Variant& value, Error* errors) {
  if (id != kDebugLevel) return LiveObject::put(id, value, errors);
  setDebugLevel(value);
  return kOk;
}

Code Morvane::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  result.erase();
  switch (id) {
    case kRegisterMenuHandler: return registerMenuHandler(args);
    case kGoToURL: return setError(goToURL(args), id, errors);
    default: return LiveObject::call(id, args, result, errors);
  }
}

Code Morvane::registerMenuHandler(const Array& args) {
  if (args.length() != 1) return kBadArgument;
  if (!args[0].isScriptObject() || args[0].isFunction()) return kWrongArgumentType;
  if (Morvane* handle = getCurrent()) handle->menuHandlers_.push(args[0]);
  return kOk;
}

}  // namespace MVScripting
