#pragma once

#include <optional>
#include <vector>

#include "support/KoLock.h"
#include "support/KoString.h"

namespace KtObjects {

// What an application has registered.
struct Registration {
  KoString specifier;
  KoString path;  // of its program, or an "https://" address
  KoString windowClassName;
  KoString bundleIdentifier;
  KoString displayName;
  double version = 2.0;  // of the messaging protocol
  bool allowMultipleInstances = false;
  bool isShellTool = false;
  bool supportsFDTK = false;  // the script IDE can drive it
  bool messageAuthentication = true;
  bool messageDigest = true;
  KoString executableBasename;
  KoString executableExtension = "app";
  KoString kpjDictionary;
  KoString developerInstallPath;
  KoString redirectTo;  // the specifier of the record whose path this one takes

  bool operator==(const Registration&) const = default;
};

// A registration and the process that was last launched for it, which comparisons ignore.
struct PNConnectorAppInfo : Registration {
  int32_t processID = 0;
};

// Records in the order they were added. Any thread may call anything, and gets copies.
class PNConnectorAppInfoList : public KoLockable {
 public:
  int count() const;
  std::vector<PNConnectorAppInfo> getAll() const;
  KoString getSpecifierAt(int index) const;

  // The record with this very specifier, else the one that has it without its instance.
  std::optional<PNConnectorAppInfo> lookup(const KoString& specifier) const;

  bool containsEqual(const Registration& record) const;
  bool addUnique(const PNConnectorAppInfo& record);
  void clear();

  // Of the record with this very specifier: an instance never answers with the process launched
  // for the application without it. 0 when there is none.
  bool setProcessID(const KoString& specifier, int32_t pid);
  int32_t getProcessID(const KoString& specifier) const;

  // Gives each redirected record the path at the end of its chain. A chain also ends before a
  // missing record; one that runs in a circle changes nothing.
  void resolveRedirects();

 private:
  const PNConnectorAppInfo* find(const KoString& specifier) const REQUIRES(this);
  KoString resolveRedirect(const PNConnectorAppInfo& record) const REQUIRES(this);

  std::vector<PNConnectorAppInfo> records_ GUARDED_BY(this);
};

}  // namespace KtObjects
