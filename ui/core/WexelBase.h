#pragma once

#include <map>

#include "ui/core/TraceLog.h"
#include "ui/core/Values.h"

namespace Wexel {

class ElementBase;
class ElementServices;
class ResourceNameService;
class UIFont;
class UIWorkspace;
struct ResourceTable;

// The toolkit object: what all windows share, and the script object "Wexel". A platform's subclass
// brings it up together with a Factory, and takes both down again. After `terminate` the object is
// spent, but a new one may be started. Like the whole toolkit it belongs to the host's thread.
//
// Operations that need the toolkit to be up answer kNotInitialized otherwise.
class WexelBase : public LiveObject {
 public:
  // Told how many modal loops are running.
  using ModalCallback = int32_t (*)(int32_t count, void* userData);

  // Null before one is made and after its end; `require` throws kNotInitialized then.
  static WexelBase* get();
  static WexelBase& require();

  virtual bool isInitialized() const = 0;

  // Ends every element and destroys every widget. Call it while the Factory still exists.
  virtual Code terminate(Error* errors);

  Code getProperty(const String& name, Variant& result, Error* errors = nullptr);
  Code callMethod(const String& name, const Array& args, Variant& result, Error* errors = nullptr);

  // The table must outlive the toolkit.
  Code addResourceTable(const ResourceTable& table, Error* errors);
  Code setScriptCallback(ScriptMethodCallback callback, void* userData);

  // Only the first call counts.
  virtual Code setMenuIdPrefixes(const char* first, const char* second, const char* third,
                                 Error* errors);

  // Turns on a switch that has no value yet.
  Code setCompatibilityFlag(const String& name, Error* errors);

  // As Factory::getVersion; 0 unless the toolkit is up.
  uint32_t getVersion(bool core) const;

  // `specification` is what `newFont` takes, or resource text. When it fails, the name gets a
  // fallback font and the failure is answered.
  Code setApplicationFont(const String& name, const String& specification, Error* errors);

  // A name without a font answers that of "dialog", or null.
  UIFont* getApplicationFont(const String& name) const;

  // Named colours, of the type "brush" or "pen": a theme id or a colour array.
  void setThemeValue(const String& type, const String& name, const Variant& value);
  std::optional<Variant> getThemeValue(const String& type, const String& name) const;

  // Null removes the name.
  void setWorkspace(UIWorkspace* workspace, const String& name);
  UIWorkspace* getCurrentWorkspace() const { return currentWorkspace_.get(); }
  void setCurrentWorkspace(UIWorkspace* workspace);

  // An element of that type over a native view of the host's, which stays the host's; null for any
  // failure. This toolkit has no platform, and makes none.
  virtual Ref<ElementBase> createElementInView(LiveObject* parent, const char* typeWord,
                                               void* nativeView, const String& name);

  // Answers what the host's callback does, or 0.
  int32_t changeModalCount(int32_t delta);

  // By path the log starts empty. By file it is appended to, and null closes it.
  Code setLogFile(const String& path);
  Code setLogFile(const KtCore::FileSpec* file);
  KtCore::File* getLogFile() const { return log_.getFile(); }

  // The masks are those of TraceMask.
  void setTraceMask(int32_t mask) { log_.setMask(mask); }
  bool isTracing(int32_t mask) const { return log_.isTracing(mask); }
  int32_t changeTraceDepth(bool deeper) { return log_.changeDepth(deeper); }
  Code trace(int32_t mask, const String& text) { return log_.write(mask, text); }

  ElementServices& getElementServices() const { return elementServices_; }

  Code get(int32_t id, Variant& result, Error* errors) override;
  Code put(int32_t id, const Variant& value, Error* errors) override;
  Code call(int32_t id, const Array& args, Variant& result, Error* errors) override;

 protected:
  explicit WexelBase(ElementServices& elementServices);
  ~WexelBase() override;

  // Makes the object reachable from scripts. The subclass makes its Factory afterwards.
  Code initialize(ModalCallback modalCallback, void* userData, Error* errors);
  using LiveObject::initialize;

  // The first table of the service that the subclass makes.
  static const ResourceTable& getBuiltinResources();
  void setResourceNameService(ResourceNameService* service) { resourceNames_ = service; }

 private:
  Ref<UIFont> createFont(const String& specification);
  Ref<LiveObject> listApplicationFonts() const;
  void endElements();

  ElementServices& elementServices_;
  ResourceNameService* resourceNames_ = nullptr;
  ModalCallback modalCallback_ = nullptr;
  void* userData_ = nullptr;
  int32_t modalCount_ = 0;
  bool hasMenuPrefixes_ = false;
  std::map<String, Ref<UIFont>> applicationFonts_;  // by name in small letters
  std::map<std::pair<String, String>, Variant> themeValues_;
  std::map<String, Ref<UIWorkspace>> workspaces_;
  Ref<UIWorkspace> currentWorkspace_;
  Ref<LiveObject> compatibility_;
  TraceLog log_;
};

}  // namespace Wexel
