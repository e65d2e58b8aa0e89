#pragma once
// The stored key-value settings. A key holds one kind (int, float or text) at
// a time; reading it as another kind gives the default. Writes are visible at
// once and reach the file on Save, on Application::Quit and at normal exit.
// Without an explicit Open/UseInMemory the first use opens "settings.db" in
// Application::persistentDataPath().
#include <functional>
#include <memory>
#include <string>

#include "engine/settings/SettingsStore.h"

namespace engine {

class Settings {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();
  // Save without waiting for the disk, where the store can write on a thread
  // of its own; the next Save (also at quit) finishes it first.
  static void SaveInBackground();
  // Whether anything changed since the last Save.
  static bool HasUnsavedChanges();
  static SettingKind KindOf(const std::string& key);

  // Switches to a file store (saving the current one first). False when the
  // file cannot be used; the settings then live in memory.
  static bool Open(const std::string& path);
  // Switches to a fresh in-memory store (the current one is saved first) and
  // returns it for inspection.
  static MemorySettingsStore& UseInMemory();
  // The in-memory store in use, or none.
  static MemorySettingsStore* InMemory();
  // Saves and drops the current store; the next use opens the default file.
  static void Close();
  static SettingsStore& Store();
  // Whether a store is in use (nothing opens one lazily here).
  static bool IsOpen();

  // Why the settings will not be kept (their file is read-only or cannot be
  // made, a save failed); empty while saves go through. Cleared when another
  // store is installed or a later save succeeds.
  static const std::string& NotSavedReason();
  // Told once per store, the first time the settings turn out not to be
  // kept: so the player hears it once, not at every save.
  static void SetNotSavedHandler(std::function<void(const std::string& reason)> handler);
};

}  // namespace engine
