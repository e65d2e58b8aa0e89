/*
 * Checks how the profile store turns its getters and setters into entries of the settings, and
 * what it answers when an entry is absent. The tests write through the store and read the raw key
 * back, or the other way round, so the key spellings and value kinds are pinned as well as the
 * results. The fixture freezes the clock, which gives the expiry checks exact ages. The running
 * event reaches the store through a level object that the tests create but never pass to it.
 * Backup items are collected from the same keys and can write themselves back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/store/BackupData.h"
#include "base/store/LevelState.h"
#include "base/store/PlayerDataStore.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/stores/ProfileStorage.h"

namespace game {
namespace {

using engine::Clock;
using engine::DateTime;
using engine::Settings;
using engine::TimeSpan;

// No level exists until a test calls SetEvent, so each test begins with the keys used outside an
// event.
class ProfileStorageTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Song stamps are compared with local time, so the offset has to be fixed along with the UTC
    // time; otherwise the ages below would depend on the machine's time zone.
    Clock::SetLocalOffset(TimeSpan(7, 0, 0));
    Clock::SetFakeUtcNow(DateTime(2024, 5, 10, 15, 0, 0, engine::DateTimeKind::Utc));  // 22:00 local
  }
  void TearDown() override {
    // The fake time and offset are shared by the whole process and would carry over into later
    // tests.
    Clock::Reset();
    EngineTest::TearDown();
  }
  // A level running this event.
  class EventLevel : public LevelStateSource {
   public:
    explicit EventLevel(std::string id) : id_(std::move(id)) {}
    std::vector<LevelSongRef> SongList() const override { return {}; }
    std::string EventId() const override { return id_; }

   private:
    std::string id_;
  };
  // The new level is built before the old one is destroyed, so for a moment two exist. After the
  // call the new one must be the one the store sees.
  void SetEvent(std::string id) { level = std::make_unique<EventLevel>(std::move(id)); }
  std::unique_ptr<EventLevel> level;
  ProfileStorage store;
};

// Runs the same three steps for eight selections: the default when nothing is stored, not custom,
// then custom once something else is stored. The lambdas call the fixture's store at the time they
// run, so they see the settings as the loop changes them.
TEST_F(ProfileStorageTest, SelectionsDefaultAndCustomChecks) {
  struct Case {
    std::string key, def;
    std::function<std::string()> get;
    std::function<bool()> custom;
  };
  std::vector<Case> cases = {
      {"NOTE-InUseCharacter", "default-note", [&] { return store.GetInUseNote(); },
       [&] { return store.HasCustomNote(); }},
      {"InUseCharacter", "default-hero", [&] { return store.GetInUseHero(); }, [&] { return store.HasCustomHero(); }},
      {"OP-InUseCharacter", "default-op", [&] { return store.GetInUseOpponent(); },
       [&] { return store.HasCustomOpponent(); }},
      {"PT-InUseCharacter", "default-partner", [&] { return store.GetInUsePartner(); },
       [&] { return store.HasCustomPartner(); }},
      {"healthbar-InUseCharacter", "default-health-bar", [&] { return store.GetInUseHealthBar(); },
       [&] { return store.HasCustomHealthBar(); }},
      {"toucheffect-InUseCharacter", "default-touch-effect", [&] { return store.GetInUseTouchEffect(); },
       [&] { return store.HasCustomTouchEffect(); }},
      {"combotext-InUseCharacter", "default-combo-text", [&] { return store.GetInUseComboText(); },
       [&] { return store.HasCustomComboText(); }},
      {"countdown-InUseCharacter", "default-count-down-start-game", [&] { return store.GetInUseCountDown(); },
       [&] { return store.HasCustomCountDown(); }},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.get(), c.def) << c.key;
    EXPECT_FALSE(c.custom()) << c.key;
    Settings::SetString(c.key, "");
    EXPECT_TRUE(c.custom()) << c.key << ": the empty text differs from the default";
  }
  EXPECT_EQ(store.GetInUseMap(), "default-map");
  // The map selection has its own reset and no custom check in the table, so it is tested apart
  // from the rest.
  Settings::SetString("MAP-InUseCharacter", "m2");
  store.ResetInUseMap();
  EXPECT_EQ(store.GetInUseMap(), "default-map");

  // The loop left a stored value under all eight keys. A default coming back here therefore shows
  // that the reset took place, and the note shows where it stops.
  store.ResetInUseCharacters();
  EXPECT_EQ(store.GetInUseHero(), "default-hero");
  EXPECT_EQ(store.GetInUseOpponent(), "default-op");
  EXPECT_EQ(store.GetInUsePartner(), "default-partner");
  EXPECT_TRUE(store.HasCustomNote()) << "other selections stay";
}

TEST_F(ProfileStorageTest, NameAvatarAndWeekKeysPerEvent) {
  EXPECT_EQ(store.GetPlayerName(), "Anonymous");
  EXPECT_FALSE(store.HasPlayerName());
  store.SetPlayerName("Nova");
  EXPECT_TRUE(store.HasPlayerName());
  // Storing the default name counts as having no name, so the check depends on the text and not on
  // whether the key exists.
  store.SetPlayerName("Anonymous");
  EXPECT_FALSE(store.HasPlayerName());
  EXPECT_EQ(store.GetPlayerAvatarId(), "");
  // The avatar's index and its id are separate entries under similar keys, one an integer and one
  // a string; setting one must not overwrite the other.
  store.SetPlayerAvatarIndex(3);
  store.SetPlayerAvatarId("av9");
  EXPECT_EQ(Settings::GetInt("PlayerAvatarKey"), 3);
  EXPECT_EQ(store.GetPlayerAvatarId(), "av9");
  EXPECT_EQ(settings().KindOf("PlayerNameKey"), engine::SettingKind::String);
  EXPECT_EQ(settings().KindOf("PlayerAvatarKey"), engine::SettingKind::Int);
  EXPECT_EQ(settings().KindOf("PlayerAvatarIdKey"), engine::SettingKind::String);

  store.SetWeekUnlock(1);
  store.SetNoteUpWeekUnlock(4);
  EXPECT_EQ(Settings::GetInt("current-week-unlock"), 1);
  EXPECT_EQ(Settings::GetInt("current-week-unlock_note-up"), 4);
  // The two keys take the event id in different places: "e7" goes in front of the whole week key,
  // but between "current-week-unlock_" and "note-up" in the other. Values already stored are found
  // again only while both spellings stay as they are.
  SetEvent("e7");
  store.SetWeekUnlock(3);
  store.SetNoteUpWeekUnlock(2);
  EXPECT_EQ(Settings::GetInt("e7current-week-unlock"), 3);
  EXPECT_EQ(settings().KindOf("e7current-week-unlock"), engine::SettingKind::Int);
  EXPECT_EQ(Settings::GetInt("current-week-unlock_e7note-up"), 2);
  EXPECT_EQ(store.GetWeekUnlock(), 3);
  // Without an event id the store goes back to the plain key, where the 1 saved before the event
  // is still present beside the event's 3.
  SetEvent("");
  EXPECT_EQ(store.GetWeekUnlock(), 1);
}

// A missing stamp means expired for the song data and the ads data, but fresh for a single song
// asset.
TEST_F(ProfileStorageTest, SongDataStampsAgainstLocalTime) {
  EXPECT_TRUE(store.IsSongDataExpired());
  EXPECT_TRUE(store.IsSongDataAdsExpired());
  EXPECT_FALSE(store.IsSongAssetExpired("s")) << "an unstamped song asset is fresh";

  // The stamp is stored to the minute, so the 59 seconds are lost and the age at 22:00 is exactly
  // 12 hours. The limit itself is not yet expired; one more minute makes it 12:01 and is.
  store.SetSongDataCachedTime(DateTime(2024, 5, 10, 10, 0, 59));
  EXPECT_EQ(Settings::GetString("CachedSongDataKey"), "05/10/2024 10:00");
  EXPECT_FALSE(store.IsSongDataExpired()) << "12 hours are not more than 12";
  Clock::Advance(TimeSpan(0, 1, 0));
  EXPECT_TRUE(store.IsSongDataExpired());

  // From 10:00 the day before to 22:01 now is 36 hours and one minute.
  store.SetSongDataAdsCachedTime(DateTime(2024, 5, 9, 10, 0, 0));
  EXPECT_FALSE(store.IsSongDataAdsExpired()) << "36 hours within the 48 of the ads data";

  store.SetSongDataCachedTime(DateTime::MinValue);
  EXPECT_EQ(Settings::GetString("CachedSongDataKey"), "01/01/0001 00:00");
  EXPECT_TRUE(store.IsSongDataExpired());
}

TEST_F(ProfileStorageTest, SongAssetStampAndDebugLine) {
  // From 1950 to the fake present is about 651,800 hours, which is still below the default limit.
  store.SetSongAssetCachedTime("s1", DateTime(1950, 1, 1));
  EXPECT_EQ(Settings::GetString("SongAssetKey_s1"), "01/01/1950 00:00");
  EXPECT_FALSE(store.IsSongAssetExpired("s1")) << "999999 hours by default";
  PlayerDataStore::ThisRun().debugMode = true;
  engine::LogCapture log;
  // The answer is the same in debug mode, but the call now also logs the song id and the limit it
  // used.
  EXPECT_FALSE(store.IsSongAssetExpired("s1"));
  EXPECT_TRUE(log.Contains("[DEBUG] IsSongAssetExpired  s1 : "));
  EXPECT_TRUE(log.Contains(" - 999999"));
  store.DeleteSongAssetCachedTime("s1");
  EXPECT_FALSE(Settings::HasKey("SongAssetKey_s1"));

  // A stamp that cannot be parsed is treated like a missing one and logs a warning that names the
  // key, so a damaged entry does not raise an error.
  Settings::SetString("SongAssetKey_s2", "garbage");
  EXPECT_FALSE(store.IsSongAssetExpired("s2"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SongAssetKey_s2"));
}

// The id has the 36 characters of a UUID in text form, with lower-case hex digits. It is kept in
// the settings, so deleting the key makes the next call create a different one.
TEST_F(ProfileStorageTest, BackupIdIsMadeOnce) {
  std::string id = store.GetBackupDataId();
  EXPECT_EQ(id.size(), 36u);
  for (char c : id) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-') << id;
  EXPECT_EQ(store.GetBackupDataId(), id);
  Settings::DeleteKey("GetBackupDataIdKey");
  EXPECT_NE(store.GetBackupDataId(), id);
}

TEST_F(ProfileStorageTest, BackupItemsInOrder) {
  // With nothing stored there are still four items, which lets the checks below rely on fixed
  // positions.
  auto items = store.CollectBackupData();
  ASSERT_EQ(items.size(), 4u);
  for (const auto& i : items) EXPECT_TRUE(i->IsEmpty());

  SetEvent("e1");
  store.SetPlayerName("Nova");
  store.SetWeekUnlock(2);
  store.SetPlayerAvatarId("av");
  items = store.CollectBackupData();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0]->key, "PlayerAvatarIdKey");
  // The type code tells a restore which kind of entry to write: 18 goes with the string here and 9
  // with the integer week below, although both carry their data as text.
  EXPECT_EQ(items[0]->typeCode, 18);
  EXPECT_EQ(items[1]->key, "e1current-week-unlock");
  EXPECT_EQ(items[1]->data, "2");
  EXPECT_EQ(items[1]->typeCode, 9);
  // A value that was never set keeps its place as an empty item, so the name stays at index 3.
  EXPECT_TRUE(items[2]->IsEmpty());
  EXPECT_EQ(items[3]->key, "PlayerNameKey");
  EXPECT_EQ(items[3]->data, "Nova");

  // A restore brings the week unlock back as an integer entry.
  Settings::DeleteKey("e1current-week-unlock");
  // The item carries the full key, event id included, so it writes to e1's entry. That event is
  // still running, which is why GetWeekUnlock finds the 2 again.
  items[1]->WriteToSettings();
  EXPECT_EQ(settings().KindOf("e1current-week-unlock"), engine::SettingKind::Int);
  EXPECT_EQ(store.GetWeekUnlock(), 2);
}

}  // namespace
}  // namespace game
