#pragma once

// The few file operations of messaging. A code is 0 or the system's error number.

#include <string_view>

#include "support/KoString.h"

namespace ParleynUtils {

constexpr char kPathSeparator = '/';

bool pathExists(const KtObjects::KoString& path);

// The file that a symbolic link leads to, or `path` itself when that cannot be found out.
KtObjects::KoString resolveAlias(const KtObjects::KoString& path);

// True also when the path exists already.
bool makeFolder(const KtObjects::KoString& path);

// Creates a file that only its owner can read. It appears complete or not at all, and nothing that
// is at the path already, a link included, is touched.
int writeFile(const KtObjects::KoString& path, std::string_view bytes);

int readFile(const KtObjects::KoString& path, KtObjects::KoString& bytes);

}  // namespace ParleynUtils
