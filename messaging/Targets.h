#pragma once

// What the registry and the ports tell about other applications. Without a registry nothing is
// installed. None of these waits for the set-up, which uses them itself.

#include "messaging/Specifier.h"

namespace KtObjects {

// From LC_ALL or LANG, as in "de_de"; "en_us" when they name none.
KoString currentLocale();

// The port of the application's message thread; empty for an empty specifier.
KoString threadSpecifier(const KoString& specifier);

bool isTargetRunning(const KoString& specifier);
bool isTargetInstalled(const KoString& specifier);
KoString targetPath(const KoString& specifier);
KoString targetGroup(const KoString& specifier);

// Tell the connector of an instance that is not registered, and of its end.
bool registerTarget(const KoString& specifier, const KoString& path);
bool unregisterTarget(const KoString& specifier);

// Finds the first registered application of that name and version that has no locale or `locale`
// (when empty, the current one), and stores its locale.
bool findLocale(std::string_view name, std::string_view version, KoString& locale);

// Likewise by version number, storing both parts. "-2.99" asks for the highest up to 2.99.
bool findVersion(std::string_view name, KoString& locale, KoString& version);

}  // namespace KtObjects
