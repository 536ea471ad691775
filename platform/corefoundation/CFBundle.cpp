#include "platform/corefoundation/CFBundle.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path programPath() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error);
}

const link_map* fileHolding(const void* address) {
  Dl_info info;
  void* file = nullptr;
  return dladdr1(address, &info, &file, RTLD_DL_LINKMAP) ? static_cast<link_map*>(file) : nullptr;
}

bool isFunction(const void* address) {
  Dl_info info;
  void* entry = nullptr;
  if (!dladdr1(address, &info, &entry, RTLD_DL_SYMENT) || !entry) return false;
  return ELF64_ST_TYPE(static_cast<const ElfW(Sym)*>(entry)->st_info) == STT_FUNC;
}

CFURLRef createURL(const fs::path& path) {
  std::error_code error;
  const std::string& bytes = path.native();
  return CFURLCreateFromFileSystemRepresentation(kCFAllocatorDefault,
                                                 reinterpret_cast<const uint8_t*>(bytes.data()),
                                                 std::ssize(bytes), fs::is_directory(path, error));
}

// The path is made absolute, or the loader would search the system's folders for a bare name.
CFBundleRef createBundle(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return nullptr;
  return new CFBundle(fs::absolute(path, error));
}

}  // namespace

std::string CFBundle::executablePath() const {
  const fs::path path = path_;
  std::error_code error;
  if (!fs::is_directory(path, error)) return path_;
  return path / path.stem().concat(".so");
}

bool CFBundle::load() {
  if (!library_) library_ = dlopen(executablePath().c_str(), RTLD_NOW | RTLD_LOCAL);
  loadError_ = library_ ? "" : dlerror();
  return library_ != nullptr;
}

void* CFBundle::function(const std::string& name) {
  if (name.find('\0') != std::string::npos || !load()) return nullptr;
  void* address = dlsym(library_, name.c_str());
  link_map* ownFile = nullptr;
  if (!address || dlinfo(library_, RTLD_DI_LINKMAP, &ownFile) != 0) return nullptr;
  return fileHolding(address) == ownFile && isFunction(address) ? address : nullptr;
}

CFBundleRef CFBundleCreate(CFAllocatorRef, CFURLRef url) {
  if (!url) return nullptr;
  uint8_t path[PATH_MAX];
  if (!CFURLGetFileSystemRepresentation(url, true, path, sizeof path)) return nullptr;
  return createBundle(reinterpret_cast<const char*>(path));
}

CFBundleRef CFBundleGetMainBundle() {
  static const CFRef bundle(createBundle(programPath().parent_path()));
  return bundle.get();
}

CFBundleRef CFBundleCreateWithAddress(const void* address) {
  const link_map* file = fileHolding(address);
  if (!file) return nullptr;
  return createBundle(*file->l_name ? fs::path(file->l_name) : programPath());
}

CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle) { return createURL(bundle->path()); }

CFURLRef CFBundleCopyPrivateFrameworksURL(CFBundleRef bundle) {
  return createURL(fs::path(bundle->path()).parent_path() / "Frameworks");
}

bool CFBundleLoadExecutable(CFBundleRef bundle) { return bundle && bundle->load(); }

void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef name) {
  return bundle && name ? bundle->function(name->utf8()) : nullptr;
}
