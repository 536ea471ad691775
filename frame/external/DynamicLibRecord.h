#pragma once

#include <morvane/tagged_value.h>

#include <cstddef>
#include <map>

#include "frame/external/ClientServerRecord.h"
#include "platform/corefoundation/CFBundle.h"
#include "platform/ktcore/FileSpec.h"

namespace KtObjects {

// One loaded plug-in library: its entry points and the functions that it has listed.
class DynamicLibRecord {
 public:
  DynamicLibRecord() = default;
  DynamicLibRecord(const DynamicLibRecord&) = delete;
  DynamicLibRecord& operator=(const DynamicLibRecord&) = delete;
  ~DynamicLibRecord() { unload(); }

  // Whether scripts must not call a function of this name.
  static bool isEntryPoint(const KtCore::String& name);

  // Loads the code and calls none of it. kIOError when it cannot be loaded, with the reason in
  // `errors`.
  KtCore::Code open(const KtCore::FileSpec& file, KtCore::Error* errors);

  // The code that open() loaded, which may be another record's: see CFBundle::code(). Null before
  // open() and after unload().
  const void* code() const { return bundle_ ? bundle_.get()->code() : nullptr; }

  // Once opened: calls FDInitialize with `args` and registers the library's classes.
  KtCore::Code start(const KtCore::Array& args, KtCore::Error* errors);

  // Ends the library's classes and calls FDTerminate, when it was started. The code stays in the
  // process.
  void unload();

  int32_t getVersion() const { return entries_.getVersion ? entries_.getVersion() : 0; }

  // Function names with their argument letters.
  const std::map<KtCore::String, KtCore::String>& getFunctions() const { return functions_; }
  bool hasFunction(const KtCore::String& name) const { return find(name) != nullptr; }

  // kNotAFunction when the library has none of that name, or is not loaded.
  KtCore::Code call(const KtCore::String& name, const KtCore::Array& args, KtCore::Variant& result,
                    KtCore::Error* errors);

  void logEntryPoints() const;

 private:
  struct EntryPoints {
    const char* (*initialize)(TaggedValue*, int32_t) = nullptr;
    void (*terminate)() = nullptr;
    int32_t (*getVersion)() = nullptr;
    ClientServerRecord::Allocate mallocMem = nullptr;
    ClientServerRecord::Release freeMem = nullptr;
    ClientServerRecord::ClientInterface clientInterface = nullptr;
  };

  void* find(const KtCore::String& name) const;
  void findEntryPoints();
  void initialize(const KtCore::Array& args);

  CFRef<CFBundleRef> bundle_;
  EntryPoints entries_;
  std::map<KtCore::String, KtCore::String> functions_;
  KtCore::Ref<ClientServerRecord> server_;
};

}  // namespace KtObjects
