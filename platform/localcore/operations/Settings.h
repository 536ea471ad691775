#pragma once

#include "platform/localcore/entities/Catalog.h"
#include "platform/localcore/values/DateTime.h"

namespace localcore {

// The settings of the session's user, among them two of the core's own.
class Settings {
 public:
  explicit Settings(Catalog& catalog) : store_(catalog.store()) {}

  std::optional<std::string> get(const std::string& section, const std::string& key) const;
  void set(const std::string& section, const std::string& key, const std::string& value);
  // When the user was created, until something is set.
  Instant lastChanged() const;

  // Where projects are mounted when no place is given: ~/Morvane at first.
  std::string mountRoot() const;
  void setMountRoot(const std::string& path);

  orvex::PreferenceState preferenceState() const;
  orvex::PreferenceState setPreference(bool on);

 private:
  Store& store_;
};

}  // namespace localcore
