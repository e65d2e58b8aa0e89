/*
 * Copies one settings entry into text for the backup and writes it back. The type code chosen at
 * reading travels with the text, because WriteToSettings needs it to restore the same kind of
 * value.
 */
#include "online/stores/BackupData.h"

#include "engine/settings/Settings.h"
#include "engine/text/Number.h"
#include "online/stores/PrefsStoreBase.h"

namespace game {

std::shared_ptr<BackupData> BackupData::ReadFromSettings(const std::string& key, int typeCode) {
  if (key.empty() || !engine::Settings::HasKey(key)) return std::make_shared<EmptyBackupData>();
  StoredValue value = PrefsStoreBase::ReadValueByTypeCode(key, static_cast<TypeCode>(typeCode));
  // Stays empty if the value holds none of the three types below.
  std::string text;
  if (auto* i = std::get_if<int32_t>(&value)) {
    text = std::to_string(*i);
  } else if (auto* f = std::get_if<float>(&value)) {
    text = engine::Number::ToString(*f, {}, engine::Culture::Current());
  } else if (auto* s = std::get_if<std::string>(&value)) {
    text = *s;
  }
  return std::make_shared<BackupData>(key, std::move(text), typeCode);
}

void BackupData::WriteToSettings() const {
  if (data.empty()) return;
  PrefsStoreBase::WriteValueFromText(key, data, static_cast<TypeCode>(typeCode));
}

void BackupData::DeleteFromSettings() const { engine::Settings::DeleteKey(key); }

// Judged by the object's class, not its text: an entry whose stored string is empty is still not
// the placeholder.
bool BackupData::IsEmpty() const { return dynamic_cast<const EmptyBackupData*>(this) != nullptr; }

}  // namespace game
