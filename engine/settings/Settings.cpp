/*
 * Static front for one process-wide settings store that is opened on first use. Reads and writes
 * go through Store() to whichever SettingsStore is current, SQLite or memory, while Open and
 * UseInMemory swap it through Install. Beside the store sits one notice recording why settings are
 * not being kept, which Install resets and Save updates. The functions here take no lock around
 * either of them.
 */
#include "engine/settings/Settings.h"

#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/files/Path.h"
#include "engine/log/Debug.h"
#include "engine/settings/SqliteSettingsStore.h"

namespace engine {

namespace {

std::unique_ptr<SettingsStore>& Current() {
  static std::unique_ptr<SettingsStore> store;
  return store;
}

struct NotSaved {
  std::string reason;
  bool told = false;
  std::function<void(const std::string&)> handler;
};

NotSaved& Notice() {
  static NotSaved notice;
  return notice;
}

// The reason is refreshed on every call, but the handler runs at most once per installed store.
// Setting told before the call keeps a handler that itself saves and fails from being called
// again.
void NoteNotSaved(const std::string& reason) {
  NotSaved& n = Notice();
  n.reason = reason.empty() ? "the settings could not be saved" : reason;
  if (n.told) return;
  n.told = true;
  if (n.handler) n.handler(n.reason);
}

// Goes through Current() rather than Store(), so exiting never opens a file just to save it.
void SaveAtExit() {
  if (auto& s = Current()) s->Save();
}

void Install(std::unique_ptr<SettingsStore> store) {
  auto& cur = Current();
  static bool atExitRegistered = false;
  if (!atExitRegistered) {
    // Registered after the store's static exists, so it runs while the store lives.
    std::atexit(SaveAtExit);
    atExitRegistered = true;
  }
  // The outgoing store must save before it is replaced: the SQLite destructor finishes a write in
  // flight but does not write pending changes.
  if (cur) cur->Save();
  cur = std::move(store);
  Notice().reason.clear();
  Notice().told = false;
}

}  // namespace

// The reference holds only until Open, UseInMemory or Close replaces the store.
SettingsStore& Settings::Store() {
  auto& cur = Current();
  // A failed Open installs a memory store, so cur is set either way.
  if (!cur) Open(Path::Combine(Application::persistentDataPath(), "settings.db"));
  return *cur;
}

bool Settings::Open(const std::string& path) {
  auto store = SqliteSettingsStore::Open(path);
  if (!store) {
    Debug::LogError("Settings: keeping settings in memory only");
    Install(std::make_unique<MemorySettingsStore>());
    // Must follow Install, which clears the notice.
    NoteNotSaved("\"" + path + "\" cannot be opened");
    return false;
  }
  // Both values are read before the move leaves store null.
  const bool readOnly = store->readOnly();
  const std::string why = store->SaveError();
  Install(std::move(store));
  if (readOnly) NoteNotSaved(why);
  return true;
}

MemorySettingsStore& Settings::UseInMemory() {
  auto store = std::make_unique<MemorySettingsStore>();
  MemorySettingsStore& ref = *store;
  Install(std::move(store));
  return ref;
}

bool Settings::IsOpen() { return Current() != nullptr; }

MemorySettingsStore* Settings::InMemory() { return dynamic_cast<MemorySettingsStore*>(Current().get()); }

void Settings::Close() {
  auto& cur = Current();
  if (cur) cur->Save();
  cur.reset();
}

// No conversion between kinds: after SetFloat("a", 2.0f), GetInt("a", 7) returns 7.
int Settings::GetInt(const std::string& key, int defaultValue) {
  const SettingValue* v = Store().Find(key);
  return v && v->kind == SettingKind::Int ? v->intValue : defaultValue;
}

float Settings::GetFloat(const std::string& key, float defaultValue) {
  const SettingValue* v = Store().Find(key);
  return v && v->kind == SettingKind::Float ? v->floatValue : defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
  const SettingValue* v = Store().Find(key);
  return v && v->kind == SettingKind::String ? v->stringValue : defaultValue;
}

void Settings::SetInt(const std::string& key, int value) { Store().Set(key, SettingValue::Int(value)); }
void Settings::SetFloat(const std::string& key, float value) { Store().Set(key, SettingValue::Float(value)); }
void Settings::SetString(const std::string& key, const std::string& value) {
  Store().Set(key, SettingValue::String(value));
}
bool Settings::HasKey(const std::string& key) { return Store().Find(key) != nullptr; }
void Settings::DeleteKey(const std::string& key) { Store().Delete(key); }
void Settings::DeleteAll() { Store().DeleteAll(); }
bool Settings::Save() {
  SettingsStore& store = Store();
  if (store.Save()) {
    // Only the reason is cleared; told stays set, so a later failure of this store updates the
    // reason without calling the handler again.
    Notice().reason.clear();
    return true;
  }
  NoteNotSaved(store.SaveError());
  return false;
}

void Settings::SaveInBackground() { Store().SaveInBackground(); }

bool Settings::HasUnsavedChanges() { return Store().HasUnsavedChanges(); }

const std::string& Settings::NotSavedReason() { return Notice().reason; }

void Settings::SetNotSavedHandler(std::function<void(const std::string&)> handler) {
  Notice().handler = std::move(handler);
}
SettingKind Settings::KindOf(const std::string& key) { return Store().KindOf(key); }

}  // namespace engine
