/*
 * Gives typed access to the player's settings, each kept under a text key of its own in the store
 * behind PrefsStoreBase. Reads name a fallback that is returned when the entry is missing, so
 * resetting a choice means deleting its entry. The week unlock keys depend on the current event
 * id, so the same call can reach different entries as the event changes. Fetch times are stored as
 * text, and the expiry checks compare them with the present time.
 */
#pragma once
// The player's own small settings: name and avatar, the resources in use
// (read and reset here; the selection screens write them), the story-week
// unlock progress per event, the fetch times of song data and song assets
// (local times, "MM/dd/yyyy HH:mm") and the backup id. Four of its values go
// to the cloud backup.
#include <optional>
#include <string>

#include "base/store/PrefsStoreBase.h"
#include "engine/text/DateTime.h"

namespace game {

// The interface callers use, free of storage details. It inherits virtually, so a class that also
// reaches IApplicationStorage virtually by another path holds one shared base object.
class IProfileStorage : public virtual IApplicationStorage {
 public:
  virtual std::string GetInUseMap() = 0;
  virtual std::string GetInUseNote() = 0;
  // The HasCustom methods tell whether the choice differs from the built-in default, not whether
  // an entry exists.
  virtual bool HasCustomNote() = 0;
  virtual std::string GetInUseHero() = 0;
  virtual bool HasCustomHero() = 0;
  virtual std::string GetInUseOpponent() = 0;
  virtual bool HasCustomOpponent() = 0;
  virtual std::string GetInUsePartner() = 0;
  virtual bool HasCustomPartner() = 0;
  virtual std::string GetInUseHealthBar() = 0;
  virtual bool HasCustomHealthBar() = 0;
  virtual std::string GetInUseTouchEffect() = 0;
  virtual bool HasCustomTouchEffect() = 0;
  virtual std::string GetInUseComboText() = 0;
  virtual bool HasCustomComboText() = 0;
  virtual std::string GetInUseCountDown() = 0;
  virtual bool HasCustomCountDown() = 0;
  virtual int GetWeekUnlock() = 0;
  virtual void SetWeekUnlock(int week) = 0;
  virtual void ResetInUseMap() = 0;
  virtual void ResetInUseCharacters() = 0;
  virtual void SetNoteUpWeekUnlock(int week) = 0;
  virtual int GetNoteUpWeekUnlock() = 0;
  virtual void SetPlayerName(const std::string& name) = 0;
  virtual std::string GetPlayerName() = 0;
  virtual bool HasPlayerName() = 0;
  virtual bool IsSongDataExpired() = 0;
  virtual void SetSongDataCachedTime(const engine::DateTime& time) = 0;
  virtual bool IsSongDataAdsExpired() = 0;
  virtual void SetSongDataAdsCachedTime(const engine::DateTime& time) = 0;
  virtual bool IsSongAssetExpired(const std::string& songId) = 0;
  virtual void SetSongAssetCachedTime(const std::string& songId, const engine::DateTime& time) = 0;
  virtual void DeleteSongAssetCachedTime(const std::string& songId) = 0;
  // The avatar index and the avatar id are two separate entries; setting one does not update the
  // other.
  virtual int GetPlayerAvatarIndex() = 0;
  virtual std::string GetPlayerAvatarId() = 0;
  virtual void SetPlayerAvatarIndex(int index) = 0;
  virtual void SetPlayerAvatarId(const std::string& id) = 0;
  virtual std::string GetBackupDataId() = 0;
};

// Methods marked final can't be changed by a derived class, while CollectBackupData stays open to
// overriding.
class ProfileStorage : public PrefsStoreBase, public IProfileStorage {
 public:
  // Each default serves twice: as the fallback of a GetInUse method and as the value its HasCustom
  // method compares with. Both must use the same constant, or a player without a choice would seem
  // to have a custom one.
  static inline const std::string DefaultMap = "default-map";
  static inline const std::string DefaultNote = "default-note";
  static inline const std::string DefaultHero = "default-hero";
  static inline const std::string DefaultOpponent = "default-op";
  static inline const std::string DefaultPartner = "default-partner";
  static inline const std::string DefaultHealthBar = "default-health-bar";
  static inline const std::string DefaultTouchEffect = "default-touch-effect";
  static inline const std::string DefaultComboText = "default-combo-text";
  static inline const std::string DefaultCountDown = "default-count-down-start-game";

  ProfileStorage() = default;

  // Returns the default without storing it, so the entry stays missing until something else writes
  // it. The other GetInUse methods work the same way.
  std::string GetInUseMap() final { return GetValue("MAP-InUseCharacter", DefaultMap); }
  std::string GetInUseNote() final { return GetValue("NOTE-InUseCharacter", DefaultNote); }
  // A stored value equal to the default counts as not custom, just like a missing entry.
  bool HasCustomNote() final { return GetInUseNote() != DefaultNote; }
  // The hero's key has no prefix, unlike the keys of the other resources; ResetInUseCharacters
  // deletes this same key along with the opponent's and the partner's.
  std::string GetInUseHero() final { return GetValue("InUseCharacter", DefaultHero); }
  bool HasCustomHero() final { return GetInUseHero() != DefaultHero; }
  std::string GetInUseOpponent() final { return GetValue("OP-InUseCharacter", DefaultOpponent); }
  bool HasCustomOpponent() final { return GetInUseOpponent() != DefaultOpponent; }
  std::string GetInUsePartner() final { return GetValue("PT-InUseCharacter", DefaultPartner); }
  bool HasCustomPartner() final { return GetInUsePartner() != DefaultPartner; }
  std::string GetInUseHealthBar() final { return GetValue("healthbar-InUseCharacter", DefaultHealthBar); }
  bool HasCustomHealthBar() final { return GetInUseHealthBar() != DefaultHealthBar; }
  std::string GetInUseTouchEffect() final { return GetValue("toucheffect-InUseCharacter", DefaultTouchEffect); }
  bool HasCustomTouchEffect() final { return GetInUseTouchEffect() != DefaultTouchEffect; }
  std::string GetInUseComboText() final { return GetValue("combotext-InUseCharacter", DefaultComboText); }
  bool HasCustomComboText() final { return GetInUseComboText() != DefaultComboText; }
  std::string GetInUseCountDown() final { return GetValue("countdown-InUseCharacter", DefaultCountDown); }
  bool HasCustomCountDown() final { return GetInUseCountDown() != DefaultCountDown; }

  // An event without an entry starts at 0, so progress made in one event doesn't show in another.
  int GetWeekUnlock() final { return GetValue<int32_t>(WeekUnlockKey(), 0); }
  // Stores the week as given, with no check against the present value, so a lower number takes
  // progress back.
  void SetWeekUnlock(int week) final { SetValue(WeekUnlockKey(), int32_t{week}); }
  // With the entry gone, GetInUseMap returns DefaultMap again. Characters have a reset of their
  // own and keep their choice here.
  void ResetInUseMap() final { DeleteValue("MAP-InUseCharacter"); }
  void ResetInUseCharacters() final;
  void SetNoteUpWeekUnlock(int week) final { SetValue(NoteUpWeekUnlockKey(), int32_t{week}); }
  int GetNoteUpWeekUnlock() final { return GetValue<int32_t>(NoteUpWeekUnlockKey(), 0); }

  void SetPlayerName(const std::string& name) final { SetValue("PlayerNameKey", name); }
  std::string GetPlayerName() final { return GetValue("PlayerNameKey", "Anonymous"); }
  // Goes by the fallback text: no entry gives "Anonymous" and so false, and a player who stored
  // exactly that name counts as having none too.
  bool HasPlayerName() final { return GetPlayerName() != "Anonymous"; }

  // No stamp: the song data counts as expired, a song's assets as fresh. A
  // damaged stamp counts as no stamp (with a warning).
  bool IsSongDataExpired() final;
  // The stamp is written to the minute, so a time of 10:30:45 is kept as 10:30 and the measured
  // age can be up to a minute too high.
  void SetSongDataCachedTime(const engine::DateTime& time) final;
  bool IsSongDataAdsExpired() final;
  void SetSongDataAdsCachedTime(const engine::DateTime& time) final;
  bool IsSongAssetExpired(const std::string& songId) final;
  // Each song has its own stamp, so refreshing one song leaves the others' ages alone.
  void SetSongAssetCachedTime(const std::string& songId, const engine::DateTime& time) final;
  // Without a stamp the song's assets count as fresh, so deleting it does not force a new download
  // by way of IsSongAssetExpired.
  void DeleteSongAssetCachedTime(const std::string& songId) final { DeleteValue(SongAssetKey(songId)); }

  int GetPlayerAvatarIndex() final { return GetValue<int32_t>("PlayerAvatarKey", 0); }
  // An empty string means no avatar id is stored. Of the two avatar entries this is the one that
  // goes to the backup.
  std::string GetPlayerAvatarId() final { return GetValue("PlayerAvatarIdKey", ""); }
  void SetPlayerAvatarIndex(int index) final { SetValue("PlayerAvatarKey", int32_t{index}); }
  void SetPlayerAvatarId(const std::string& id) final { SetValue("PlayerAvatarIdKey", id); }
  // Made (a lower-case GUID) and stored on the first request.
  std::string GetBackupDataId() final;

  // Avatar id, story week unlock, note-up week unlock, player name.
  BackupItems CollectBackupData() override;

  // Built with the level controller's event id of the moment.
  static std::string WeekUnlockKey();
  static std::string NoteUpWeekUnlockKey();
  // Song id "s1" gives "SongAssetKey_s1". Setting, checking and deleting a stamp all build the key
  // here, which keeps them on the same entry.
  static std::string SongAssetKey(const std::string& songId) { return "SongAssetKey_" + songId; }

 private:
  // whenMissing is the answer when the entry is missing or can't be parsed as a time.
  bool IsStampExpired(const std::string& key, double limitHours, bool whenMissing,
                      std::optional<double>* elapsedHours = nullptr);
};

}  // namespace game
