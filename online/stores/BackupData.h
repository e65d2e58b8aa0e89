#pragma once
// One stored-settings entry captured for the cloud backup: its key, its value
// as text and the type code that says how to read the text back.
#include <memory>
#include <string>

#include "online/stores/StoredValue.h"

namespace game {

class BackupData {
 public:
  std::string data;
  std::string key;
  int typeCode = static_cast<int>(TypeCode::String);

  BackupData() = default;
  BackupData(std::string key_, std::string data_, int typeCode_)
      : data(std::move(data_)), key(std::move(key_)), typeCode(typeCode_) {}
  virtual ~BackupData() = default;

  // An entry for the key's current value, or an EmptyBackupData when the key
  // is empty or holds nothing. Integers as decimal text, floats in general
  // form (current culture), texts unchanged.
  static std::shared_ptr<BackupData> ReadFromSettings(const std::string& key, int typeCode);
  // Writes the value back under its key; an empty data text writes nothing,
  // and neither does a key that no backup gathers (logged): a crafted
  // backup cannot set debug switches or unlocks the backup does not carry.
  void WriteToSettings() const;
  // Whether a backup gathers keys of this form: the profile entries, the
  // progress keys of every game mode, the coin balance, and the unlock and
  // in-use keys of characters, note themes, maps, songs and custom objects.
  static bool IsBackedUpKey(const std::string& key);
  void DeleteFromSettings() const;

  // Whether this is the placeholder for a key without a value.
  bool IsEmpty() const;
};

// Placeholder for a key that has no value on the device; never sent.
class EmptyBackupData : public BackupData {};

}  // namespace game
