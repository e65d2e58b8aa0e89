#pragma once
// Base of the preference stores. Holds nothing itself: every operation reads
// or writes the engine's stored settings at once. 16-, 32- and 64-bit
// integers live in integer entries, floats in float entries, texts in text
// entries; other kinds are refused with "Unsupport type: ...".
#include <cstdint>
#include <string>

#include "base/store/IApplicationStorage.h"
#include "engine/settings/Settings.h"

namespace game {

class PrefsStoreBase : public virtual IApplicationStorage {
 public:
  // Logs "typecode: <name>, <number>" and writes the entry. A 64-bit value
  // outside the 32-bit range is clamped to it, with a warning.
  void SetValue(const std::string& key, const StoredValue& value) final;
  StoredValue GetValueOf(const std::string& key, const StoredValue& defaultValue) final;
  void DeleteValue(const std::string& key) final;
  BackupItems CollectBackupData() override { return {}; }

  template <class T>
  T GetValue(const std::string& key, const T& defaultValue) {
    constexpr TypeCode code = TypeCodeFor<T>();
    if constexpr (code == TypeCode::Int16 || code == TypeCode::Int32 || code == TypeCode::Int64) {
      return static_cast<T>(engine::Settings::GetInt(key, ClampToInt(static_cast<int64_t>(defaultValue))));
    } else if constexpr (code == TypeCode::Single) {
      return engine::Settings::GetFloat(key, defaultValue);
    } else if constexpr (code == TypeCode::String) {
      return engine::Settings::GetString(key, defaultValue);
    } else {
      ThrowUnsupportedRead(code);
    }
  }
  // String literals read as texts.
  std::string GetValue(const std::string& key, const char* defaultValue) {
    return GetValue<std::string>(key, std::string(defaultValue));
  }

  // The key read as the kind the code names: integers (7, 9, 11) default 0,
  // floats (13) default 0, anything else as text, default empty.
  static StoredValue ReadValueByTypeCode(const std::string& key, TypeCode code);
  // A backed-up text written back in the kind the code names: integers parsed
  // as decimal (0 when not a 32-bit number), floats in the current culture
  // (0 when not a number), anything else as the text itself. Never throws.
  static void WriteValueFromText(const std::string& key, const std::string& text, TypeCode code);

 protected:
  PrefsStoreBase() = default;

 private:
  static int ClampToInt(int64_t v);
  [[noreturn]] static void ThrowUnsupportedRead(TypeCode code);
};

}  // namespace game
