#pragma once

#include <string>

#include "platform/corefoundation/CFURL.h"

// Loadable code: a folder N.framework or N.bundle that holds N.so, or a plain shared library. Code
// that was loaded stays in the process, so its pointers outlive the bundle.
class CFBundle final : public CFType {
 public:
  explicit CFBundle(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  std::string executablePath() const;

  // False when the code cannot be loaded; loadError() then tells why.
  bool load();
  const std::string& loadError() const { return loadError_; }

  // The code that load() found, null before. Bundles whose code the system had loaded already
  // answer the same: it knows that code by the file, and also by the path it was loaded from, even
  // once another file has taken that path.
  const void* code() const { return library_; }

  // Null unless the bundle's own file defines a function of that name.
  void* function(const std::string& name);

 private:
  ~CFBundle() override = default;

  const std::string path_;
  void* library_ = nullptr;
  std::string loadError_;
};

using CFBundleRef = CFBundle*;

// Null when nothing is at the URL. Loads nothing.
CFBundleRef CFBundleCreate(CFAllocatorRef, CFURLRef url);

// The folder of the running program; null when the system does not tell.
CFBundleRef CFBundleGetMainBundle();

// The loaded library, or the program, that holds the code at `address`.
CFBundleRef CFBundleCreateWithAddress(const void* address);

CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle);

// The folder "Frameworks" beside the bundle.
CFURLRef CFBundleCopyPrivateFrameworksURL(CFBundleRef bundle);

bool CFBundleLoadExecutable(CFBundleRef bundle);

// Loads the code if need be. Functions of the libraries that the bundle depends on are not found.
void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef name);
