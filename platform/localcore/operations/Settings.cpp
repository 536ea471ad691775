/*
 * Keeps settings for the store's current user as text, by section and key, and builds two typed
 * settings on top: the mount root and an on/off preference. Both go through get and set, so each
 * write also stamps the time that lastChanged reports.
 */
#include "platform/localcore/operations/Settings.h"

#include "platform/localcore/values/FileSpec.h"

namespace localcore {

using orvex::PreferenceState;

namespace {

// These strings are part of the stored rows: changing one would hide values saved under it.
constexpr char kOwnSection[] = "com.orvex.morvane";
constexpr char kMountRootKey[] = "mountRoot";
constexpr char kPreferenceKey[] = "preference";

}  // namespace

std::optional<std::string> Settings::get(const std::string& section, const std::string& key) const {
  return store_.db().one<std::string>(
      "SELECT value FROM settings WHERE user = ? AND section = ? AND key = ?", store_.user(),
      section, key);
}

void Settings::set(const std::string& section, const std::string& key, const std::string& value) {
  store_.write([&] {
    store_.db().run("INSERT OR REPLACE INTO settings VALUES (?, ?, ?, ?, ?)", store_.user(),
                    section, key, value, *store_.now().milliseconds);
  });
}

Instant Settings::lastChanged() const {
  // For a user without settings max gives null, so coalesce falls back to when the user was
  // created.
  return {
      store_.db().one<int64_t>("SELECT coalesce((SELECT max(changed) FROM settings WHERE user = "
                               "users.id), created) FROM users WHERE id = ?",
                               store_.user())};
}

std::string Settings::mountRoot() const {
  return get(kOwnSection, kMountRootKey).value_or(homeFolder() + "/Morvane");
}

// Stored as an absolute path, so that its meaning does not depend on the directory of the process
// that reads it.
void Settings::setMountRoot(const std::string& path) {
  set(kOwnSection, kMountRootKey, absolutePath(path));
}

PreferenceState Settings::preferenceState() const {
  const auto value = get(kOwnSection, kPreferenceKey);
  // No row means never chosen, which is distinct from off. Any stored text but "on" reads as off.
  if (!value) return PreferenceState::kNotYetComputed;
  return *value == "on" ? PreferenceState::kEnabledOn : PreferenceState::kEnabledOff;
}

PreferenceState Settings::setPreference(bool on) {
  set(kOwnSection, kPreferenceKey, on ? "on" : "off");
  return preferenceState();
}

}  // namespace localcore
