#pragma once

#include "messaging/Parleyn.h"

namespace KtObjects {

// The sub-targets of the system's own ports.
namespace SubTarget {
constexpr char kThread[] = "thread";
constexpr char kPing[] = "ping";
constexpr char kLaunchParams[] = "launchparams";
constexpr char kHasLaunchParams[] = "haslaunchparams";
}  // namespace SubTarget

// The name of an application or endpoint, in lower case:
//
//   name[_instance][-version][-locale][#sub-target]       editor_2-3.0-en_us#thread
//
// Targets.h has what can be asked about the application behind it.
class Parleyn::Specifier : public KoString {
 public:
  static constexpr int kLongestText = 255;

  Specifier() = default;

  // Empty for a text that is too long.
  explicit Specifier(const KoString& text, bool resolving = false);

  // Each is empty when absent.
  KoString getName() const;
  KoString getInstance() const;
  KoString getVersion() const;
  KoString getLocale() const;
  KoString getSubTarget() const;

  // An empty argument removes the part.
  void setInstance(std::string_view instance);
  void setSubTarget(std::string_view subTarget);

  // Take the part from a registered application that matches (see findLocale and findVersion), or
  // answer false and change nothing.
  bool setLocale(const KoString& locale);
  bool setVersion(const KoString& version);

  // Completes the text to a registered application: the one in the own application's group, else
  // one that runs, else the latest, preferably in the current locale.
  void resolve(bool useGroup);

  // The number that a version text begins with, or 0. Independent of the C locale.
  static double versionNumber(std::string_view version);

 private:
  struct Parts {
    std::string_view name, instance, version, locale, subTarget;
  };

  Parts split() const;
  void join(const Parts& parts);
};

}  // namespace KtObjects
