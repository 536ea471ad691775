#pragma once

#include "platform/corefoundation/CFBundle.h"
#include "platform/ktcore/FileSpec.h"

namespace KtObjects {

// Finds the library of a specifier "lib:NAME": in the current folder under exactly that name, then
// in each of `folders`, a list between semicolons that is relative to the program's folder.
// kSyntaxError without the prefix, kFileNotFound without a library.
KtCore::Code searchLibrary(const KtCore::String& specifier, KtCore::String folders,
                           KtCore::FileSpec& library);

// A new URL of the library's full path, by its bytes, so that a name that is not UTF-8 names
// that very file. Null for a path that names no file.
CFURLRef createLibraryURL(const KtCore::FileSpec& library, bool isFolder);

}  // namespace KtObjects
