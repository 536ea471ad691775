#pragma once

#include "platform/ktcore/FileSpec.h"

namespace KtCore::FileUtils {

FileSpec getCurrentDir();

// The folder of the running program.
FileSpec getStartupDir();

Code remove(const FileSpec& file);

// kFileNotFound, kPermissionDenied or kIOError.
Code codeOfErrno(int error);

}  // namespace KtCore::FileUtils
