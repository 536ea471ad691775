/*
 * Finds a framework near the program or this library, loads it and looks up functions in it.
 * loadFramework goes through the folders in order, and findFramework makes the bundle for each.
 */
#include "messaging/registry/Frameworks.h"

namespace ParleynUtils {
namespace {

CFRef<CFBundleRef> findFramework(const CFRef<CFURLRef>& folder, std::string_view name) {
  const CFRef folderPath(folder ? CFURLCopyFileSystemPath(folder.get(), kCFURLPOSIXPathStyle)
                                : nullptr);
  // A folder that could not be determined is passed over.
  if (!folderPath) return {};
  const CFRef path = makeCFString(folderPath.get()->utf8().append("/").append(name));
  const CFRef url(
      CFURLCreateWithFileSystemPath(kCFAllocatorDefault, path.get(), kCFURLPOSIXPathStyle, true));
  return CFRef(CFBundleCreate(kCFAllocatorDefault, url.get()));
}

}  // namespace

CFRef<CFBundleRef> loadFramework(std::string_view name) {
  // A Get function of Core Foundation gives no ownership, so this stays a bare pointer, while the
  // results of Create and Copy go into a CFRef.
  const CFBundleRef program = CFBundleGetMainBundle();
  // This code may be linked into the program, but that function is always in a library of ours.
  const CFRef library(CFBundleCreateWithAddress(reinterpret_cast<const void*>(&CFBundleCreate)));
  const CFRef<CFURLRef> folders[] = {
      CFRef(program ? CFBundleCopyPrivateFrameworksURL(program) : nullptr),
      CFRef(program ? CFBundleCopyBundleURL(program) : nullptr),
      CFRef(library ? CFBundleCopyPrivateFrameworksURL(library.get()) : nullptr),
  };
  for (const CFRef<CFURLRef>& folder : folders) {
    CFRef framework = findFramework(folder, name);
    // A bundle that is there but does not load does not end the search.
    if (CFBundleLoadExecutable(framework.get())) return framework;
  }
  return {};
}

void* getFrameworkFunction(CFBundleRef framework, const char* name) {
  return CFBundleGetFunctionPointerForName(framework, makeCFString(name).get());
}

}  // namespace ParleynUtils
