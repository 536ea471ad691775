/*
 * Runs the life of the shared toolkit object and answers its script members. Construction claims
 * the global pointer if it is free, `initialize` takes it in any case and fills in the factory
 * entry, default properties and first workspace, and `terminate` undoes this in an order that lets
 * ending elements still reach the toolkit. Between the two, the object keeps fonts, theme values
 * and workspaces by name. Script access arrives by id in `get`, `put` and `call`, which leave ids
 * they do not know to LiveObject.
 */
#include "ui/core/WexelBase.h"

#include "platform/ktcore/FileUtils.h"
#include "ui/core/CompatibilityDict.h"
#include "ui/core/ElementServices.h"
#include "ui/core/Factory.h"
#include "ui/core/environment/UIWorkspace.h"
#include "ui/core/environment/WexelEnvironmentProperties.h"
#include "ui/core/layout/AlignmentValues.h"
#include "ui/core/window/WindowElementBase.h"
#include "ui/events/EventsProperties.h"
#include "ui/events/UIFont.h"
#include "ui/events/UIImage.h"

namespace Wexel {
namespace {

// Ids that belong to this object alone. They share the switch of `get` with PropertyID constants,
// where two equal ids would not compile.
enum : int32_t {
  kLogFile = 1,
  kEnableLogging = 2,
  kApplicationFonts = 3,
  kWorkspace = 4,
  kWorkspaces = 5,
};

constexpr LivePropertyInfo kMembers[] = {
    {"applicationFonts", kApplicationFonts, MemberKind::kReadOnly},
    {"compatibility", PropertyID::kCompatibility, MemberKind::kReadOnly},
    {"coreVersion", PropertyID::kCoreVersion, MemberKind::kReadOnly},
    {"frameworkName", PropertyID::kFrameworkName, MemberKind::kReadOnly},
    {"getResourceText", MethodID::kGetResourceText, MemberKind::kMethod},
    {"logFile", kLogFile, MemberKind::kReadWrite},
    {"enableLogging", kEnableLogging, MemberKind::kReadWrite},
    {"version", PropertyID::kVersion, MemberKind::kReadOnly},
    {"workspace", kWorkspace, MemberKind::kReadOnly},
    {"workspaces", kWorkspaces, MemberKind::kReadOnly},
};

constexpr const char* kDefaultWorkspace = "default";
constexpr const char* kDialogFontName = "dialog";
constexpr const char* kFallbackFont = "Courier New:14";

// Holds no reference. The destructor or `terminate` clears it.
WexelBase* theToolkit = nullptr;

// Bit 31 marks a development version, the next 15 bits are the first number, and the two low bytes
// are the others. 0x80020103 gives "2.1.3d", and 0x00020103 gives "2.1.3".
String formatVersion(uint32_t version) {
  const bool isDevelopment = version >> 31;
  return String::print("%d.%d.%d%s", version >> 16 & 0x7FFF, version >> 8 & 0xFF, version & 0xFF,
                       isDevelopment ? "d" : "");
}

// Makes a script object with one property per map entry. The first property that cannot be set
// throws, so callers run this under catchErrors.
template <class T>
Ref<LiveObject> makeObject(const std::map<String, Ref<T>>& properties) {
  auto object = makeRef<LiveObject>();
  for (const auto& [name, value] : properties) throwIfFailed(object->putByName(name, value));
  return object;
}

}  // namespace

WexelBase* WexelBase::get() { return theToolkit; }

WexelBase& WexelBase::require() {
  if (!theToolkit) throw RuntimeError(kNotInitialized);
  return *theToolkit;
}

ElementServices& ElementServices::get() { return WexelBase::require().getElementServices(); }

WexelBase::WexelBase(ElementServices& elementServices)
    : LiveObject("Wexel"), elementServices_(elementServices) {
  static const LivePropertyManager kManager(kMembers);
  setPropertyManager(&kManager);
  // A further object made while one is in place does not displace it until its own `initialize`
  // runs.
  if (!theToolkit) theToolkit = this;
}

WexelBase::~WexelBase() {
  // A newer toolkit may have taken the pointer since, and must keep it.
  if (theToolkit == this) theToolkit = nullptr;
}

// A repeated call answers kOk and ignores its arguments, so the first modal callback stays.
Code WexelBase::initialize(ModalCallback modalCallback, void* userData, Error* errors) {
  if (isInitialized()) return kOk;
  return runForHost(errors, [&] {
    // Taken over without a test, since the constructor claims the pointer only when it is free.
    theToolkit = this;
    compatibility_ = makeRef<CompatibilityDict>();
    throwIfFailed(addFactory(*this));
    modalCallback_ = modalCallback;
    userData_ = userData;
    log_.restartClock();

    installFontProperties(*this);
    installImageProperties(*this);
    installLayoutProperties(*this);
    installEnvironmentProperties(*this);
    installEventsProperties(*this);

    const auto workspace = makeRef<UIWorkspace>(kDefaultWorkspace);
    // The map takes its own reference, so the workspace outlives the local one.
    setWorkspace(workspace.get(), kDefaultWorkspace);
    setCurrentWorkspace(workspace.get());
    return kOk;
  });
}

// Answers kOk when there is nothing to end, so a second call does no harm. The steps run from what
// depends on the toolkit down to the toolkit itself.
Code WexelBase::terminate(Error*) {
  if (!isInitialized() || !isValid()) return kOk;
  // Listeners and ending elements may drop the last outside reference, and the members are still
  // used below.
  const Ref self = this;

  applicationFonts_.clear();
  themeValues_.clear();
  workspaces_.clear();
  currentWorkspace_ = nullptr;
  endElements();

  ignoreCode(removeFactory(getClassName()), "a class that is not registered needs no removing");
  // Sent before `invalidate`, so listeners hear of the end while this object is still valid.
  broadcast(kToolkitTerminating);
  invalidate();
  compatibility_->invalidate();
  compatibility_ = nullptr;
  setPropertyManager(nullptr);

  // The callback is global, so without this the next toolkit would start with this host's function
  // and user data.
  setScriptMethodCallback(nullptr, nullptr);
  resourceNames_ = nullptr;
  log_.close();
  // Cleared late because ElementServices::get goes through `require`, which would throw if ending
  // elements asked for it after this.
  theToolkit = nullptr;
  return kOk;
}

// Scripts may hold elements for longer, so nothing native is left for those to release.
void WexelBase::endElements() {
  if (const Ref windowClass = WindowElementBase::getClassObject()) windowClass->invalidate();
  // The flag set by `setMenuIdPrefixes` decides this. Without prefixes, the menu service is not
  // called.
  if (hasMenuPrefixes_) elementServices_.destroyAllMenus();
  ElementBase::destroyAllWidgets();
}

Code WexelBase::getProperty(const String& name, Variant& result, Error* errors) {
  return getByName(name, result, errors);
}

Code WexelBase::callMethod(const String& name, const Array& args, Variant& result, Error* errors) {
  return callByName(name, args, result, errors);
}

const ResourceTable& WexelBase::getBuiltinResources() {
  static constexpr ResourceTable kNoNames;
  return kNoNames;
}

Code WexelBase::addResourceTable(const ResourceTable& table, Error* errors) {
  // The service is borrowed from the subclass, and the pointer is null until it is handed over and
  // again after `terminate`.
  if (!isInitialized() || !resourceNames_) return report(kNotInitialized, errors);
  resourceNames_->addResourceTable(table);
  return kOk;
}

Code WexelBase::setScriptCallback(ScriptMethodCallback callback, void* userData) {
  if (!isInitialized()) return kNotInitialized;
  setScriptMethodCallback(callback, userData);
  return kOk;
}

Code WexelBase::setMenuIdPrefixes(const char* first, const char* second, const char* third,
                                  Error* errors) {
  if (!isInitialized()) return report(kNotInitialized, errors);
  // A later call still answers kOk, but its prefixes are dropped.
  if (!hasMenuPrefixes_) elementServices_.setMenuIdPrefixes(first, second, third);
  hasMenuPrefixes_ = true;
  return kOk;
}

Code WexelBase::setCompatibilityFlag(const String& name, Error* errors) {
  Member known;
  // A name that the dictionary already knows is refused with the same code as a toolkit that is
  // not up, so an existing value is not overwritten.
  if (!isInitialized() || !WindowElementBase::getClassObject() || !compatibility_ ||
      compatibility_->getIDForName(name, known) != kUndefined) {
    return report(kNotInitialized, errors);
  }
  return compatibility_->putByName(name, true, errors);
}

uint32_t WexelBase::getVersion(bool core) const {
  return isInitialized() && Factory::get() ? Factory::get()->getVersion(core) : 0;
}

Code WexelBase::setApplicationFont(const String& name, const String& specification, Error* errors) {
  const auto set = [&](const String& text, Error* failures) {
    return catchErrors(failures, [&] {
      // Made before the map is touched: `operator[]` adds an entry, and a font that failed to
      // build would otherwise leave a null one.
      Ref<UIFont> font = createFont(text);
      applicationFonts_[name.toLower()] = std::move(font);
      return kOk;
    });
  };
  const Code code = set(specification, errors);
  // The fallback also replaces an earlier font of this name. Its own failure is dropped, and
  // `code` still tells of the first one.
  if (code != kOk)
    ignoreCode(set(kFallbackFont, nullptr), "the caller hears of the font it asked for");
  return code;
}

Ref<UIFont> WexelBase::createFont(const String& specification) {
  Variant description = specification;
  // A brace marks resource text, which is parsed into an object. Text such as "Courier New:14"
  // goes to makeFont as it stands.
  if (specification.contains("{")) {
    Error errors;
    description = makeRef<LiveObject>("ApplicationFont");
    throwIfFailed(description.getLiveObject()->parse(specification, &errors), errors);
  }
  return makeFont({description});
}

// The pointer is borrowed from the map: setting that name again, or `terminate`, may release the
// font.
UIFont* WexelBase::getApplicationFont(const String& name) const {
  auto found = applicationFonts_.find(name);
  if (found == applicationFonts_.end()) found = applicationFonts_.find(kDialogFontName);
  return found == applicationFonts_.end() ? nullptr : found->second.get();
}

Ref<LiveObject> WexelBase::listApplicationFonts() const {
  // A copy, so that the names filled in below do not become fonts of their own. With only "dialog"
  // set, scripts see "dialog", "palette" and "window", all with the same font.
  auto fonts = applicationFonts_;
  for (const char* name : {"palette", "window"}) {
    if (UIFont* font = getApplicationFont(name)) fonts[name] = font;
  }
  return makeObject(fonts);
}

void WexelBase::setThemeValue(const String& type, const String& name, const Variant& value) {
  themeValues_[{type, name}] = value;
}

// An empty optional means that nothing was set, which differs from a stored value that is itself
// undefined.
std::optional<Variant> WexelBase::getThemeValue(const String& type, const String& name) const {
  const auto found = themeValues_.find({type, name});
  if (found == themeValues_.end()) return std::nullopt;
  return found->second;
}

void WexelBase::setWorkspace(UIWorkspace* workspace, const String& name) {
  // The extracted node keeps the old workspace alive until the end, so it can still be compared
  // with the current one. Replacing or removing the current workspace leaves none current.
  const auto removed = workspaces_.extract(name);
  if (workspace) workspaces_[name] = workspace;
  if (removed && removed.mapped() == currentWorkspace_) currentWorkspace_ = nullptr;
}

void WexelBase::setCurrentWorkspace(UIWorkspace* workspace) { currentWorkspace_ = workspace; }

Ref<ElementBase> WexelBase::createElementInView(LiveObject*, const char*, void*, const String&) {
  return nullptr;
}

int32_t WexelBase::changeModalCount(int32_t delta) {
  // Counted even without a callback. The callback gets the new total, not the change: from 1, a
  // delta of -1 reports 0.
  modalCount_ += delta;
  return modalCallback_ ? modalCallback_(modalCount_, userData_) : 0;
}

Code WexelBase::setLogFile(const String& path) {
  const KtCore::FileSpec file(path);
  // The log appends, so an old file has to go first. If it cannot be removed, that code is
  // answered and the present log stays as it was.
  if (file.isFile()) {
    if (const Code code = KtCore::FileUtils::remove(file)) return code;
  }
  return log_.open(file);
}

Code WexelBase::setLogFile(const KtCore::FileSpec* file) {
  if (file) return log_.open(*file);
  log_.close();
  return kOk;
}

Code WexelBase::get(int32_t id, Variant& result, Error* errors) {
  // `Factory::require` and makeObject throw, and scripts must get a code instead.
  return catchErrors(errors, [&] {
    switch (id) {
      case kApplicationFonts: result = listApplicationFonts(); break;
      case PropertyID::kCompatibility: result = compatibility_; break;
      case PropertyID::kCoreVersion: result = formatVersion(getVersion(true)); break;
      case PropertyID::kVersion: result = formatVersion(getVersion(false)); break;
      case PropertyID::kFrameworkName:
        result = Factory::require().getFrameworkInfo().getPlatformName();
        break;
      case kLogFile: result = log_.getFileValue(); break;
      case kEnableLogging: result = log_.getMask(); break;
      case kWorkspace: result = currentWorkspace_; break;
      case kWorkspaces: result = makeObject(workspaces_); break;
      default: return LiveObject::get(id, result, errors);
    }
    return kOk;
  });
}

Code WexelBase::put(int32_t id, const Variant& value, Error* errors) {
  switch (id) {
    case kLogFile: {
      const KtCore::FileSpec* file = value.getFileSpec();
      // A file opens the log and null closes it. Any other value leaves the log alone and answers
      // kUndefined.
      return setError(file || value.isNull() ? setLogFile(file) : kUndefined, id, errors);
    }
    case kEnableLogging: setTraceMask(value.getInteger()); return kOk;
    default: return LiveObject::put(id, value, errors);
  }
}

Code WexelBase::call(int32_t id, const Array& args, Variant& result, Error* errors) {
  if (id != MethodID::kGetResourceText) return LiveObject::call(id, args, result, errors);
  return catchErrors(errors, [&] {
    const String name = getRequiredArgument(args, 0).getString();
    // An unknown resource name gives empty text, not an error. A missing argument does fail, with
    // kMissingArgument.
    result = Factory::require().getResourceNameService().getResourceText(name).value_or("");
    return kOk;
  });
}

}  // namespace Wexel
