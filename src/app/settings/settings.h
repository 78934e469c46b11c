// The rows of the settings popup.
#pragma once

#include <string>

#include "domain/model/record.h"

/// A row with a title and a button.
class Settings : public Shared {
 public:
  Settings(std::string title, std::string status) : title(std::move(title)), status(std::move(status)) {}

  const std::string& getTitle() const { return title; }
  const std::string& getStatus() const { return status; }

 protected:
  std::string title;
  std::string status;
};

class SettingsCountry final : public Settings {
 public:
  using Settings::Settings;
};

class SettingsLng final : public Settings {
 public:
  using Settings::Settings;
};

/// A switch that is kept in the preferences.
class SettingsToggle final : public Record {
 public:
  /// What is stored under `key` wins over the arguments, unless it cannot be read.
  static Ref<SettingsToggle> Load(const std::string& title, bool enabled, const std::string& key);
  void Save() const;

  /// These do not save.
  void Enable() { Switch(true); }
  void Disable() { Switch(false); }

  std::string ToString() const;

  std::string title;
  std::string subtitle;
  bool enabled = false;
  std::string key;

 private:
  void Describe(Fields& fields) override;
  void Switch(bool on);
};
