#pragma once

#include "support/KoLock.h"
#include "support/KoString.h"

namespace KtObjects {

// The registry of installed applications.
class ParleynConnector : public KoLockable {
 public:
  static constexpr int kOwnApplication = -1;

  // The process's connector, which is null when there is no database to read. `getDefault` is
  // called from any thread.
  static bool createDefault(const KoString& ownSpecifier);
  static ParleynConnector* getDefault();
  static void deleteDefault();

  virtual int getCount() = 0;
  virtual KoString getAt(int index) = 0;
  virtual KoString getPath(const KoString& specifier) = 0;
  virtual int32_t getProcessID(const KoString& specifier) = 0;
  virtual bool messageAuthentication(const KoString& specifier) = 0;
  virtual bool messageDigest(const KoString& specifier) = 0;
  virtual KoString getGroup(const KoString& specifier, KoString* groupVersion = nullptr) = 0;
  virtual KoString findInGroup(const KoString& sender, const KoString& target,
                               const KoString& group) = 0;
  virtual bool launch(const KoString& specifier, const KoString& parameters, bool toFront) = 0;
  virtual bool registerInstance(const KoString& specifier, const KoString& path) = 0;
  virtual bool unregisterInstance(const KoString& specifier) = 0;
  virtual bool refresh(bool force) = 0;
  virtual void writeDiagnostics(KoString& out, std::string_view prefix) = 0;
};

}  // namespace KtObjects
