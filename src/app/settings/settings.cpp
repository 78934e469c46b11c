/*
 * Loads, flips and stores a settings switch, kept as JSON text under its own key in the
 * preferences.
 */
#include "app/settings/settings.h"

#include "host/storage/preferences.h"

Ref<SettingsToggle> SettingsToggle::Load(const std::string& title, bool enabled, const std::string& key) {
  auto toggle = ReadStored<SettingsToggle>(host::Preferences::Current().GetString(key));
  // Save writes under the record's own key, so a stored record without one is replaced by the
  // defaults.
  if (!toggle || toggle->key.empty()) {
    toggle = New<SettingsToggle>();
    toggle->title = title;
    toggle->enabled = enabled;
    toggle->key = key;
  }
  // Derives the subtitle from `enabled` again, so the two agree whatever text was stored; the save
  // then also writes first-run defaults.
  toggle->Switch(toggle->enabled);
  toggle->Save();
  return toggle;
}

void SettingsToggle::Save() const { host::Preferences::Current().SetString(key, ToJson().Dump()); }

void SettingsToggle::Switch(bool on) {
  enabled = on;
  subtitle = on ? "On" : "Off";
}

std::string SettingsToggle::ToString() const { return title + " " + subtitle + (enabled ? " True" : " False"); }

void SettingsToggle::Describe(Fields& fields) {
  fields("title", title);
  fields("subtitle", subtitle);
  fields("enabled", enabled);
  fields("key", key);
}
