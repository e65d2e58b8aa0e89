#pragma once
// One stored-settings entry captured for the cloud backup: its key, its value
// as text and the type code that says how to read the text back.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "base/store/StoredValue.h"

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
  // form, texts unchanged; numbers in the invariant culture, so a backup
  // reads the same on a device with another decimal separator.
  static std::shared_ptr<BackupData> ReadFromSettings(const std::string& key, int typeCode);
  // Writes the value back under its key; an empty data text writes nothing,
  // and neither does an entry CheckRestorable refuses or one naming a song or
  // week this install lacks (logged): a crafted backup cannot set debug
  // switches or unlocks the backup does not carry.
  void WriteToSettings() const;
  // Whether a restore may write this entry: a key a backup gathers, with
  // the kind the backup gives it (integers 7, 9 or 11, floats 13, texts 18),
  // data that reads as that kind in the invariant culture (an integer within
  // 32 bits, a finite float) and a text of at most kMaxTextBytes. An empty
  // data text is restorable (it writes nothing). False with the reason.
  bool CheckRestorable(std::string* why = nullptr) const;
  static constexpr size_t kMaxTextBytes = 256;
  // The type code a backup gives the key; none for a key no backup gathers.
  static std::optional<int> GatheredTypeCode(const std::string& key);
  // Whether a backup gathers keys of this form: the profile entries, the
  // progress keys of every game mode, the coin balance, and the unlock and
  // in-use keys of characters, note themes, maps, songs and custom objects.
  static bool IsBackedUpKey(const std::string& key);
  // Whether a song's unlock or a week's unlock or clear names a song or week
  // of this install's catalogue (another install's downloads are left out
  // of a restore, the rest of it still written); other keys always do.
  static bool NamesKnownResource(const std::string& key);
  void DeleteFromSettings() const;

  // Whether this is the placeholder for a key without a value.
  bool IsEmpty() const;
};

// Placeholder for a key that has no value on the device; never sent.
class EmptyBackupData : public BackupData {};

}  // namespace game
