#pragma once

#include <memory>

#include "messaging/registry/PNConnectorAppInfo.h"

namespace KtObjects {

// The registry of installed applications, and of the groups that tie them to a version of their
// suite. A subclass says where the records come from; they are read at first use.
//
// Any thread may call anything, and no lock is held while other applications are asked. An
// application that is not registered answers like an empty record, and so does every application
// when the records cannot be read.
class ParleynConnector : public KoLockable {
 public:
  static constexpr int kOwnApplication = -1;

  // The connector of that name, if it can read its records. "" and "default" mean "HBL".
  static std::unique_ptr<ParleynConnector> create(const KoString& ownSpecifier,
                                                  std::string_view name);

  // The process's connector, between the start of messaging and its end. It may be null.
  static bool createDefault(const KoString& ownSpecifier);
  static ParleynConnector* getDefault();
  static void deleteDefault();

  explicit ParleynConnector(const KoString& ownSpecifier) : ownSpecifier_(ownSpecifier) {}

  virtual KoString getConnectorName() const = 0;
  bool isValid() { return ensureList() != nullptr; }
  virtual bool has(const KoString&) { return false; }

  int getCount();
  KoString getAt(int index);
  KoString getPath(const KoString& specifier);
  KoString getDisplayName(const KoString& name, const KoString& version, const KoString& locale);
  KoString getBundleIdentifier(const KoString& specifier);
  KoString getExecutableBasename(const KoString& specifier);
  KoString getExecutableExtension(const KoString& specifier);
  KoString getKPJDictionary(const KoString& specifier);  // "none" for a registered one without
  KoString getDeveloperInstallPath(const KoString& specifier);
  KoString getRedirectTo(const KoString& specifier);
  bool supportsFDTK(const KoString& specifier);
  bool isShellTool(const KoString& specifier);
  bool messageAuthentication(const KoString& specifier);
  bool messageDigest(const KoString& specifier);
  // The process last launched for this very specifier; an instance has its own.
  int32_t getProcessID(const KoString& specifier);
  bool setProcessID(const KoString& specifier, int32_t pid);

  // A link "DeveloperApp" beside the registered program is launched in its place.
  bool launch(const KoString& specifier, const KoString& parameters, bool toFront) EXCLUDES(this);
  void bringToFront(const KoString& specifier);

  // The group in whose highest version the application is a member; empty when there is none.
  KoString getGroup(const KoString& specifier, KoString* groupVersion = nullptr);

  // Both answer an installed application, or the empty text: the member of that name in a version
  // of a group, and the one in the latest version that the sender is fit for.
  KoString findGroupMember(const KoString& name, const KoString& group,
                           const KoString& groupVersion) EXCLUDES(this);
  KoString findInGroup(const KoString& sender, const KoString& target, const KoString& group)
      EXCLUDES(this);

  // For sources that can be written to.
  virtual bool registerInstance(const KoString& /*specifier*/, const KoString& /*path*/) {
    return false;
  }
  virtual bool unregisterInstance(const KoString& /*specifier*/) { return false; }
  virtual bool addGroupEntry(const KoString& member, const KoString& group,
                             const KoString& groupVersion) = 0;
  virtual bool removeGroupEntry(const KoString& member, const KoString& group,
                                const KoString& groupVersion) = 0;
  bool unregisterAll();

  // Registers the suite's applications that run without being installed.
  bool discoverRunning() EXCLUDES(this);

  // Takes over the records and groups of a connector of another name. False if any was refused.
  bool merge(ParleynConnector& other);

  // Whether both have loaded the same lists; `validate` also accepts a repeated entry.
  bool equals(const ParleynConnector& other) const;
  bool validate(const ParleynConnector& other) const;

  virtual bool refresh(bool force) EXCLUDES(this);
  virtual uint64_t lastModified() { return 0; }

  // Forgets the lists, and a failure to read them.
  void freeList();

  // The registration document of an application, or of "groups". Empty when there is none.
  KoString writeRegistrationXML(const KoString& specifier);

  // Asks each running application for its own rows, which may take seconds.
  void writeDiagnostics(KoString& out, std::string_view prefix) EXCLUDES(this);

 protected:
  // Each entry reads "group/version/member".
  using GroupList = std::vector<KoString>;

  virtual bool enumerate(PNConnectorAppInfoList& records, GroupList& groups) REQUIRES(this) = 0;
  virtual bool storeRecord(const PNConnectorAppInfo& record) = 0;

  std::optional<PNConnectorAppInfo> lookup(const KoString& specifier);

 private:
  // Shared with the operations under way, so that a refresh need not wait for them.
  struct Lists {
    PNConnectorAppInfoList records;
    GroupList groups;
    bool loaded = false;
  };

  std::shared_ptr<Lists> currentLists() const;
  std::shared_ptr<Lists> readLists();                    // never null
  std::shared_ptr<PNConnectorAppInfoList> ensureList();  // null when reading failed
  GroupList getGroups() { return readLists()->groups; }

  bool addMerged(PNConnectorAppInfo record);
  bool matches(const ParleynConnector& other, bool sameCounts) const;
  KoString resolveTarget(const KoString& name, const KoString& chosen) EXCLUDES(this);

  const KoString ownSpecifier_;
  std::shared_ptr<Lists> lists_ GUARDED_BY(this);
};

}  // namespace KtObjects
