#include "frame/external/DynamicLibRecord.h"

#include <algorithm>
#include <utility>

#include "frame/external/ExternalObjectFactory.h"
#include "frame/external/FunctionValues.h"
#include "frame/external/LibraryCall.h"
#include "frame/external/LibrarySearch.h"

namespace KtObjects {

using namespace KtCore;

namespace {

constexpr const char* kInitialize = "FDInitialize";
constexpr const char* kTerminate = "FDTerminate";
constexpr const char* kGetVersion = "FDGetVersion";
constexpr const char* kMallocMem = "FDMallocMem";
constexpr const char* kFreeMem = "FDFreeMem";
constexpr const char* kClientInterface = "FDClientInterface";

struct EntryPointName {
  const char* symbol;
  const char* logWord;
};

constexpr EntryPointName kEntryPoints[] = {
    {kInitialize, " initialize"}, {kTerminate, " terminate"},
    {kGetVersion, " getversion"}, {kMallocMem, " allocmem"},
    {kFreeMem, " freemem"},       {kClientInterface, " mClientInterface"},
};

}  // namespace

bool DynamicLibRecord::isEntryPoint(const String& name) {
  return std::ranges::any_of(kEntryPoints, [&](const auto& entry) { return name == entry.symbol; });
}

Code DynamicLibRecord::open(const FileSpec& file, Error* errors) {
  const CFRef url(createLibraryURL(file, false));
  CFRef bundle(url ? CFBundleCreate(kCFAllocatorDefault, url.get()) : nullptr);
  if (!bundle) return kIOError;
  if (!CFBundleLoadExecutable(bundle.get())) {
    if (errors) errors->push(kIOError, String(bundle.get()->loadError()));
    return kIOError;
  }
  bundle_ = std::move(bundle);
  return kOk;
}

Code DynamicLibRecord::start(const Array& args, Error* errors) {
  findEntryPoints();
  return catchErrors(errors, [&] {
    initialize(args);
    if (!entries_.clientInterface) return kOk;
    server_ =
        ClientServerRecord::create(entries_.clientInterface, entries_.mallocMem, entries_.freeMem);
    return server_ ? server_->registerClasses() : kOutOfMemory;
  });
}

void DynamicLibRecord::findEntryPoints() {
  const auto bind = [&]<class Function>(Function& entry, const char* name) {
    entry = reinterpret_cast<Function>(find(name));
  };
  bind(entries_.initialize, kInitialize);
  bind(entries_.terminate, kTerminate);
  bind(entries_.getVersion, kGetVersion);
  bind(entries_.mallocMem, kMallocMem);
  bind(entries_.freeMem, kFreeMem);
  bind(entries_.clientInterface, kClientInterface);
}

void DynamicLibRecord::initialize(const Array& args) {
  if (!entries_.initialize) return;
  FunctionArguments values(args, {});
  functions_ = parseFunctionList(entries_.initialize(values.data(), values.count()));
}

void DynamicLibRecord::unload() {
  // Forgotten first: the library may run scripts while it ends.
  const EntryPoints entries = std::exchange(entries_, {});
  const Ref server = std::exchange(server_, nullptr);
  bundle_ = {};
  functions_.clear();

  const Code code = catchErrors(nullptr, [&] {
    if (server) server->unregisterClasses();
    if (entries.terminate) entries.terminate();
    return kOk;
  });
  ignoreCode(code, "a library that fails while it ends has nobody to tell");
}

void* DynamicLibRecord::find(const String& name) const {
  // The name would end at a NUL, and might then be an entry point's.
  if (!bundle_ || std::ranges::count(name, u'\0') > 0) return nullptr;
  return CFBundleGetFunctionPointerForName(bundle_.get(), makeCFString(name.view()).get());
}

Code DynamicLibRecord::call(const String& name, const Array& args, Variant& result, Error* errors) {
  using Function = int32_t (*)(TaggedValue*, int32_t, TaggedValue*);
  const auto function = reinterpret_cast<Function>(find(name));
  if (!function || isEntryPoint(name)) return kNotAFunction;

  const auto listed = functions_.find(name);
  const auto freeMem = entries_.freeMem;
  return catchErrors(errors, [&] {
    const LibraryCall scope;
    FunctionArguments values(args, listed == functions_.end() ? String() : listed->second);
    TaggedValue answer = {};
    if (const Code code = function(values.data(), values.count(), &answer)) return code;
    result = takeFunctionResult(answer, freeMem);
    return kOk;
  });
}

void DynamicLibRecord::logEntryPoints() const {
  ExternalObjectFactory::log("ExtObj: entries:");
  for (const EntryPointName& entry : kEntryPoints) {
    if (find(entry.symbol)) ExternalObjectFactory::log(entry.logWord);
  }
  ExternalObjectFactory::log("\n");
}

}  // namespace KtObjects
