// Song records: names, per-difficulty values, address choice, cache paths,
// stored unlock keys and the catalogue's reading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/config/GameConfig.h"
#include "content/songs/AnimationData.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "content/songs/SongServices.h"
#include "content/songs/TimeData.h"
#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/image/Texture2D.h"
#include "engine/json/JsonRecords.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"

namespace game {

using engine::Settings;

// The tests below overwrite these SongServices slots, which are static and would otherwise carry
// over into the next test, so the fixture holds them in a SlotRestore member. SongData::iconLoader
// is not in the list, so a test that sets it must put it back to nullptr itself.
class SongRecordTest : public engine::EngineTest {
 protected:
  engine::SlotRestore keep{SongServices::isUseMainServer, SongServices::swapCharacterDefaultUnlockIds,
                           SongServices::isDownloaded};
  // Builds one address entry and leaves the last member of SongUrl empty, so a test states just
  // the difficulty, the main address and the backup address.
  static SongUrl Url(Difficulty d, std::string main, std::string backup) {
    return SongUrl{d, std::move(main), std::move(backup), {}};
  }
};

// With no fileId set, the names are built from id, and a song with vocals gets one suffix for the
// voices and another for the instrumental.
TEST_F(SongRecordTest, FileNamesFollowTheFileIdAndVocals) {
  Song s;
  s.id = "s1";
  EXPECT_EQ(s.GetFileName(), "s1");
  EXPECT_EQ(s.GetVoicesFileName(), "s1_Voices");
  EXPECT_EQ(s.GetInstFileName(), "s1_Inst");
  // A fileId replaces id as the base of the names. With hasVocal off there is no separate voice
  // track, so both names drop their suffix and lead to the same file, "track".
  s.fileId = "track";
  s.hasVocal = false;
  EXPECT_EQ(s.GetVoicesFileName(), "track");
  EXPECT_EQ(s.GetInstFileName(), "track");
  // An empty modId counts as no mod, so the week id answers. As soon as modId has text it wins,
  // although weekId is still set.
  s.modId = "";
  s.weekId = "w";
  EXPECT_EQ(s.ModOrWeekId(), "w");
  s.modId = "m";
  EXPECT_EQ(s.ModOrWeekId(), "m");
}

TEST_F(SongRecordTest, AddressSelectionPerDifficulty) {
  // A default collection already holds an entry per difficulty with empty addresses. That is why
  // the answer here is an empty string and not an empty optional, which is kept for a collection
  // without a usable entry (see partial below).
  SongUrlCollection fresh;
  EXPECT_EQ(fresh.GetAssetUrl(Difficulty::hard), "");  // the empty normal entry
  EXPECT_EQ(fresh.GetChartFileName("s1", Difficulty::hell), "s1");

  SongUrlCollection c;
  // The four entries cover the four states an entry can be in: main address only, both addresses,
  // backup only, and neither.
  c.SongUrls() = {Url(Difficulty::easy, "e", ""), Url(Difficulty::normal, "n", "nb"), Url(Difficulty::hard, "", "hb"),
                  Url(Difficulty::hell, "", "")};
  // One row per difficulty. cacheEnd is the part of the cache path after persistentDataPath,
  // because that folder differs between machines.
  struct Case {
    Difficulty d;
    std::string asset, backup, chart, cacheEnd;
  };
  const std::vector<Case> cases = {
      {Difficulty::easy, "e", "", "s1-easy", "/bundles/s1-easy"},
      {Difficulty::normal, "n", "nb", "s1", "/bundles/s1"},
      {Difficulty::hard, "", "hb", "s1-hard", "/bundles/s1-hard"},  // only a backup: still its own entry
      {Difficulty::hell, "n", "nb", "s1", "/bundles/s1"},           // empty entry: the normal one
  };
  // Asset, backup, chart name and cache path must agree on the same entry. For hell the entry has
  // no address at all, so all four come from the normal one: "n", "nb", "s1" and /bundles/s1. It
  // therefore shares its cached bundle with normal, while hard keeps "s1-hard" because its backup
  // address is enough to make it count.
  for (const auto& k : cases) {
    EXPECT_EQ(c.GetAssetUrl(k.d), k.asset);
    EXPECT_EQ(c.GetBackupAssetUrl(k.d), k.backup);
    EXPECT_EQ(c.GetChartFileName("s1", k.d), k.chart);
    auto path = c.GetCachedAssetPath("s1", k.d);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, engine::Application::persistentDataPath() + k.cacheEnd);
  }
  // The list goes entry by entry, main before backup, and skips empty strings: "e" from easy, "n"
  // and "nb" from normal, "hb" from hard, nothing from hell.
  EXPECT_EQ(c.AllUrls(), (std::vector<std::string>{"e", "n", "nb", "hb"}));

  // Without a normal entry nothing is selected.
  SongUrlCollection partial;
  // Easy has no entry here and there is no normal one to fall back on. The hard entry is not used
  // in its place, so callers must be ready for an empty optional from both the address and the
  // path.
  partial.SongUrls() = {Url(Difficulty::hard, "h", "")};
  EXPECT_FALSE(partial.GetAssetUrl(Difficulty::easy).has_value());
  EXPECT_FALSE(partial.GetCachedAssetPath("s1", Difficulty::easy).has_value());
  SongUrlCollection shared;
  // The hard entry repeats the two addresses of the normal one in swapped roles. Each address is
  // listed once, at the place where it was first seen.
  shared.SongUrls() = {Url(Difficulty::normal, "x", "y"), Url(Difficulty::hard, "y", "x")};
  EXPECT_EQ(shared.AllUrls(), (std::vector<std::string>{"x", "y"}));
}

// An id becomes part of a file name under the cache folder, so an id with a separator or a parent
// step must give no path at all.
TEST_F(SongRecordTest, UnsafeIdsNeverBecomePaths) {
  engine::LogCapture log;
  // The ids cover a step to the parent folder, a subfolder, an absolute path, the bare parent name
  // and a backslash separator.
  for (const std::string id : {"../escape", "a/b", "/etc/passwd", "..", "a\\b"}) {
    Song s;
    s.id = id;
    s.isIncludeInBuild = false;
    // Index 1 is the normal entry. It gets an address, and the song is marked as not built in, so
    // that an empty result below comes from the id and not from a song that has nothing to
    // download.
    s.songUrlCollection->SongUrls()[1].assetUrl = "https://cdn.example/x";
    EXPECT_FALSE(s.GetCachedAssetPath(Difficulty::normal).has_value()) << id;
    EXPECT_FALSE(s.HasCachedAsset()) << id;
    EXPECT_FALSE(s.GetChartResourceUrl(Difficulty::normal).has_value()) << id;
    s.ClearCachedAssets();  // nothing outside the cache folder is touched
  }
  // A refused id is also reported in the log. The count is taken over the whole loop, so it shows
  // that errors were logged, not how many each id caused.
  EXPECT_GT(log.Count(engine::LogLevel::Error), 0u);
}

// Follows one downloadable song through its states: not cached, cached, cleared, and finally
// marked as built in.
TEST_F(SongRecordTest, CachedBundleIsFoundAndClearedWithItsStamp) {
  Song s;
  s.id = "s1";
  s.isIncludeInBuild = false;
  s.songUrlCollection->SongUrls()[1].assetUrl = "https://cdn.example/s1";
  // The song has an address but no bundle on disk, so it needs a download. It does not need a link
  // added, because the normal entry already has one.
  EXPECT_TRUE(s.NeedToDownloadAsset());
  EXPECT_FALSE(s.NeedToAddDownloadLink());
  auto path = s.GetCachedAssetPath(Difficulty::normal);
  ASSERT_TRUE(path);
  // The folder is made first, since the test writes the bundle by hand and no download has created
  // it.
  engine::Directory::CreateDirectory(engine::Application::persistentDataPath() + "/bundles");
  ASSERT_TRUE(engine::File::WriteAllText(*path, "bundle"));
  EXPECT_TRUE(s.HasCachedAsset());
  // The stamp is stored under "SongAssetKey_" plus the song id and says when the bundle was
  // fetched. Clearing must remove file and stamp together: the expiry check in
  // ClearExpiredSongAssets goes by the stamp.
  Settings::SetString("SongAssetKey_s1", "01/01/2020 10:00");
  s.ClearCachedAssets();
  EXPECT_FALSE(engine::File::Exists(*path));
  EXPECT_FALSE(Settings::HasKey("SongAssetKey_s1"));

  s.isIncludeInBuild = true;  // built in: never downloaded, whatever the addresses
  EXPECT_FALSE(s.NeedToDownloadAsset());
  EXPECT_FALSE(s.NeedToAddDownloadLink());
  // A built-in chart is read from inside the Android package, where "!/" separates the archive
  // from the entry in it. Easy has no address of its own, and the entry name is the plain "s1"
  // without a suffix.
  EXPECT_EQ(*s.GetChartResourceUrl(Difficulty::easy),
            "jar:file://" + engine::Application::dataPath() + "!/assets/maps/s1");
}

TEST_F(SongRecordTest, PreviewAddressPrefersTheServerInUse) {
  // The query after "?" is ignored when the ending is checked, so "a.mp3?sig=1" passes. The ending
  // is compared with its case, so ".MP3" does not, and an empty address is no audio file either.
  EXPECT_TRUE(Song::IsAudioFileUrl("https://x/a.mp3?sig=1"));
  EXPECT_FALSE(Song::IsAudioFileUrl("https://x/a.MP3"));
  EXPECT_FALSE(Song::IsAudioFileUrl(""));
  Song s;
  s.musicPreviewAssetUrl = "https://main/p.ogg";
  s.musicPreviewAssetBackupUrl = "https://backup/p.wav";
  EXPECT_EQ(s.MusicPreviewAssetUrl(), "https://main/p.ogg");
  // With the main server out of use the backup address is preferred. This is a preference only:
  // once the backup is emptied below, the main address is given again although the slot still
  // answers false.
  SongServices::isUseMainServer = [] { return false; };
  EXPECT_EQ(s.MusicPreviewAssetUrl(), "https://backup/p.wav");
  s.musicPreviewAssetBackupUrl = "";
  EXPECT_EQ(s.MusicPreviewAssetUrl(), "https://main/p.ogg");
  // An address that does not end like an audio file is not handed out. With no backup left either,
  // the result is an empty string, which callers must treat as no preview.
  s.musicPreviewAssetUrl = "https://main/page";
  EXPECT_EQ(s.MusicPreviewAssetUrl(), "");
}

TEST_F(SongRecordTest, CopyKeepsIdentityAndSharesAddresses) {
  Song s;
  s.id = "s1";
  s.speedMultipleHell = 2.5f;
  s.createdDate = "2024-01-01";
  s.numCoinBonusNormal = 9;
  s.week = 3;
  s.bpm = 140;
  // CopyOf carries over a chosen set of fields, not the whole record. The hell speed and the week
  // arrive, while the created date, the normal coin bonus and the bpm are back at their defaults
  // of "", -1 and 0. A new field of Song needs a decision on which side it belongs.
  Song copy = Song::CopyOf(s);
  EXPECT_FLOAT_EQ(copy.GetSpeedMultiple(Difficulty::hell), 2.5f);
  EXPECT_EQ(copy.createdDate, "");
  EXPECT_EQ(copy.numCoinBonusNormal, -1);
  EXPECT_EQ(copy.bpm, 0);
  EXPECT_EQ(copy.week, 3);
  // The copy does not take the name over but gets a label made of a check mark, the week, song
  // name, singer and week id, joined by " - ". The parts after the week id are empty here, which
  // leaves the bare separators at the end.
  EXPECT_EQ(copy.name, "☑3 - " + copy.songName + " - " + copy.singer + " - " + copy.weekId + " -  - " + " - ");
  // Both songs point to the same address collection, so a write through the copy shows in the
  // source. Code that wants to change the addresses of a copy alone has to give it a collection of
  // its own first.
  copy.songUrlCollection->SongUrls()[0].assetUrl = "changed";
  EXPECT_EQ(s.songUrlCollection->SongUrls()[0].assetUrl, "changed");
}

TEST_F(SongRecordTest, DifficultyValuesAndPrice) {
  Song s;
  s.numCoinBonusEasy = 1;
  s.numCoinBonusNormal = 2;
  s.numCoinBonusHard = 3;
  s.numCoinBonusHell = 4;
  EXPECT_EQ(s.GetCoinBonus(Difficulty::easy), 1);
  EXPECT_EQ(s.GetCoinBonus(Difficulty::hell), 4);
  // A value that matches none of the difficulties with a bonus gets the normal bonus, here 2.
  EXPECT_EQ(s.GetCoinBonus(static_cast<Difficulty>(8)), 2);
  EXPECT_EQ(s.GetCoinToUnlock(), 0);  // never priced
  // The runtime price has three cases: untouched it gives 0, -1 stands for the default price of
  // 120, and a set price such as 55 is returned as it is.
  s.NumCoinUnlockRuntime = -1;
  EXPECT_EQ(s.GetCoinToUnlock(), 120);
  s.NumCoinUnlockRuntime = 55;
  EXPECT_EQ(s.GetCoinToUnlock(), 55);
  EXPECT_EQ(Song::gameDifficultMode(), Difficulty::normal);  // no level controller
  EXPECT_FALSE(s.IsNew());
}

TEST_F(SongRecordTest, StoredUnlockKeys) {
  Song s;
  s.id = "s1";
  // Free play uses the bare key, while the story mode puts its own name in front. These strings
  // are stored on players' devices, so changing their form would lose unlocks already made.
  EXPECT_EQ(s.NoteUpKey(GameMode::FreePlay), "unlock-note_up-s1");
  EXPECT_EQ(s.NoteUpKey(GameMode::StoryModeNoteUp), "StoryModeNoteUp-unlock-note_up-s1");
  EXPECT_FALSE(s.IsNoteUpUnlocked(GameMode::FreePlay));
  // Unlocking writes the key of the given mode only, so free play stays locked after the story
  // mode is opened.
  s.UnlockNoteUp(GameMode::StoryModeNoteUp);
  EXPECT_FALSE(s.IsNoteUpUnlocked(GameMode::FreePlay));
  EXPECT_TRUE(s.IsNoteUpUnlocked(GameMode::StoryModeNoteUp));
  // Setting the lock switch to 0 opens the feature without any stored key. UnlockNoteUp still
  // writes its key in that state, so the unlock is there if the switch is turned on again.
  GameConfig::IS_LOCK_NOTE_UP = 0;
  EXPECT_TRUE(s.IsNoteUpUnlocked(GameMode::FreePlay));
  s.UnlockNoteUp(GameMode::FreePlay);
  EXPECT_EQ(Settings::GetInt("unlock-note_up-s1", 0), 1);

  EXPECT_FALSE(s.IsSwapCharacterUnlocked());
  // An id in the default list counts as unlocked with nothing stored. The list is cleared again
  // before UnlockSwapCharacter, so that the last check rests on the stored key alone.
  SongServices::swapCharacterDefaultUnlockIds = {"s1"};
  EXPECT_TRUE(s.IsSwapCharacterUnlocked());
  SongServices::swapCharacterDefaultUnlockIds.clear();
  s.UnlockSwapCharacter();
  // The id follows "IsUnlockChar2" with no separator, unlike the note-up key.
  EXPECT_EQ(Settings::GetInt("IsUnlockChar2s1", 0), 1);
  EXPECT_TRUE(s.IsSwapCharacterUnlocked());
}

TEST_F(SongRecordTest, CatalogueReadsFromItsStoredForm) {
  // A small catalogue with the cases that matter: numbers read into enums (unlockType 2 is
  // BY_COIN, difficultMode 1 is normal), a song without addresses, two songs sharing an icon in
  // different fields, and an unknown member that must be skipped.
  const char* text = R"({
    "listSong": [
      {"id": "s1", "songName": "One", "weekId": "w1", "unlockType": 2, "numCoinUnlock": 50,
       "createdDate": "2024-05-01", "isIncludeInBuild": false,
       "songUrlCollection": {"songUrls": [{"difficultMode": 1, "assetUrl": "https://cdn.example/s1"}]},
       "opCharacterIcon": "icons/op"},
      {"id": "s2", "songName": "Two", "weekId": "w1", "myCharacterIcon": "icons/op"}
    ],
    "listHotSongsID": ["s2"],
    "weeksRelationships": [{"weekId": "w1", "nextWeeksId": ["w2"]}],
    "eventDataMasters": [{"eventId": "e7", "eventWeeksData": [{"weekId": "w9", "gameDifficultMode": 2}]}],
    "cloudSongDataUrl": "https://cdn.example/catalogue",
    "somethingNew": 1
  })";
  // Each sprite is named after the path it was asked for, so the icon checks below can tell by
  // name which icon was loaded.
  SongData::iconLoader = [](const std::string& path) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
    sprite->name = path;
    return sprite;
  };
  auto data = SongData::FromJson(text);
  SongData::iconLoader = nullptr;
  ASSERT_TRUE(data);
  ASSERT_EQ(data->listSong.size(), 2u);
  const Song& s1 = *data->listSong[0];
  EXPECT_EQ(s1.unlockType, SongUnlockType::BY_COIN);
  EXPECT_EQ(s1.numCoinUnlock, 50);
  ASSERT_EQ(s1.songUrlCollection->SongUrls().size(), 1u);
  EXPECT_EQ(s1.AssetUrl(), "https://cdn.example/s1");
  EXPECT_TRUE(data->listSong[1]->songUrlCollection->SongUrls().size() == 4u);  // none stored: four empty entries
  EXPECT_EQ(data->weeksRelationships[0].nextWeeksId, (std::vector<std::string>{"w2"}));
  ASSERT_EQ(data->eventDataMasters.size(), 1u);
  EXPECT_EQ(data->eventDataMasters[0]->eventWeeksData[0].gameDifficultMode, Difficulty::hard);

  // The offline list: built-in songs and downloaded ones.
  EXPECT_EQ(data->listSongOffline().size(), 1u);
  // At first only s2 is listed: it does not state isIncludeInBuild and counts as built in, while
  // s1 says false. Once the slot reports s1 as downloaded, both are listed.
  SongServices::isDownloaded = [](const Song& s) { return s.id == "s1"; };
  EXPECT_EQ(data->listSongOffline().size(), 2u);

  // One index entry per icon name, from the first song that shows it.
  ASSERT_EQ(data->CharacterIconDatas().size(), 1u);
  // s1 shows "icons/op" as the opponent and s2 as the player. The index goes by name across both
  // fields, so there is one entry and it belongs to s1, the first in the list.
  EXPECT_EQ(data->CharacterIconDatas()[0].SongId, "s1");
  // An unknown name gives an icon from the index, not null.
  EXPECT_EQ(data->GetCharacterIcon("unknown")->name, "icons/op");

  // Addresses: a configured one wins; the ads address falls back to the main one.
  EXPECT_EQ(data->CloudSongDataUrl(), "https://cdn.example/catalogue");
  GameConfig::SONG_DATA_URL = "https://remote.example/catalogue";
  EXPECT_EQ(data->CloudSongDataUrl(), "https://remote.example/catalogue");
  // The ads address falls back to the address stored in the catalogue, not to the configured
  // SONG_DATA_URL, which is still set to the remote one at this point.
  GameConfig::SONG_DATA_ADS_URL = "";
  EXPECT_EQ(data->CloudSongDataAdsUrl(), "https://cdn.example/catalogue");

  std::string error;
  // The three texts below are refused as a whole: a top level that is no object, a song that is no
  // object, and a song list that is no list. The result is null, and the reason goes to the error
  // string if one is passed.
  EXPECT_EQ(SongData::FromJson("[1,2]", &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(SongData::FromJson("{\"listSong\": [3]}", &error), nullptr);
  EXPECT_EQ(SongData::FromJson("{\"listSong\": 10}", &error), nullptr);
  EXPECT_EQ(error, "\"listSong\" is not a list");
  // Other lists are read more leniently than listSong: eventDataMasters of the wrong kind is left
  // empty and the catalogue still loads.
  auto noMasters = SongData::FromJson(R"({"listSong": [], "eventDataMasters": {"a": 1}})", &error);
  ASSERT_NE(noMasters, nullptr) << error;
  EXPECT_TRUE(noMasters->eventDataMasters.empty());
}

TEST_F(SongRecordTest, ExpiredAssetsAreClearedAndTheRestKept) {
  auto data = std::make_shared<SongData>();
  for (const char* id : {"old", "fresh"}) {
    auto s = std::make_shared<Song>();
    s->id = id;
    data->listSong.push_back(s);
  }
  // One stamp lies decades back and the other is written now, in the same month/day/year form.
  // With a limit of 24 hours only the first has expired.
  Settings::SetString("SongAssetKey_old", "01/01/2000 10:00");
  Settings::SetString("SongAssetKey_fresh", engine::DateTime::Now().ToString("MM/dd/yyyy HH:mm"));
  GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA = 24;
  data->ClearExpiredSongAssets();
  EXPECT_FALSE(Settings::HasKey("SongAssetKey_old"));
  EXPECT_TRUE(Settings::HasKey("SongAssetKey_fresh"));
  EXPECT_TRUE(data->IsExpired());  // no catalogue stamp yet
  // Clearing everything ignores the age, so the fresh stamp that survived the expiry check goes as
  // well.
  data->ClearAllSongAssets();
  EXPECT_FALSE(Settings::HasKey("SongAssetKey_fresh"));
}

TEST_F(SongRecordTest, SmallRecords) {
  // The numbers are points in time, not durations. The wait for a step is its time less that of
  // the step before, and the first counts from zero: 0.5, then 0.5 - 0.5 = 0, then 1.25 - 0.5 =
  // 0.75.
  std::vector<AnimationData> steps = {{"idle", 0.5f}, {"wave", 0.5f}, {"bow", 1.25f}};
  EXPECT_FLOAT_EQ(AnimationData::WaitAfter(steps, 0), 0.5f);
  EXPECT_FLOAT_EQ(AnimationData::WaitAfter(steps, 1), 0.0f);
  EXPECT_FLOAT_EQ(AnimationData::WaitAfter(steps, 2), 0.75f);

  // Members that TimeData does not know, such as "zone", do not spoil the reading.
  TimeData t = TimeData::FromResponse(true, R"({"year": 2025, "month": 7, "day": 14, "zone": "x"})");
  EXPECT_EQ(t.year, 2025);
  EXPECT_EQ(t.month, 7);
  EXPECT_EQ(t.day, 14);
  TimeData today = TimeData::Today();
  // A failed request gives today's date by the device clock, so callers get a usable date in
  // either case.
  TimeData failed = TimeData::FromResponse(false, "");
  EXPECT_EQ(failed.day, today.day);
  engine::LogCapture log;
  // Month 13 makes the answer no date. It is not clamped: today's month is used, as for a failed
  // request, and the log says why.
  TimeData damaged = TimeData::FromResponse(true, R"({"year": 2025, "month": 13})");
  EXPECT_EQ(damaged.month, today.month);
  EXPECT_TRUE(log.Contains("not a date"));
}

namespace {

// Everything a catalogue holds, as one text: two readers agree when their
// texts are equal.
std::string Dump(const SongData& d) {
  using engine::Json;
  std::string out;
  // Addresses and icons are written out besides the song's own JSON. An icon is compared by its
  // sprite name, with "-" for none, so this needs an iconLoader that names sprites after their
  // path.
  auto song = [&](const Song& s) {
    out += Json::ToJson(s) + Json::ToJson(*s.songUrlCollection);
    for (const auto& icon : {s.myCharacterIcon, s.opCharacterIcon, s.modIcon}) out += icon ? icon->name : "-";
    out += "\n";
  };
  for (const auto& s : d.listSong) song(*s);
  song(d.tempSong);
  out += Json::ToJson(d.eventData) + Json::ToJson(d.listNewSongsID) + Json::ToJson(d.listHotSongsID) +
         Json::ToJson(d.weeksRelationships) + Json::ToJson(d.modInfos) + Json::ToJson(d.localAdsBanners) + "\n";
  out += d.cloudSongDataUrl + "|" + d.cloudSongDataBackupUrl + "|" + d.cloudSongDataGamePackageId + "|" +
         d.cloudSongDataGameVersion + "|" + std::to_string(d.bundleFileSize) + "|" + std::to_string(d.buildVersion) +
         "|" + std::to_string(d.numSongBuild) + "\n";
  // The masters are held by pointer, so each is written out by its value. Two catalogues then
  // compare equal although their objects differ.
  for (const auto& e : d.eventDataMasters) out += Json::ToJson(*e) + "\n";
  return out;
}

// The reader of nodes the catalogue was read with before: the fast reader
// must give the same catalogue, and the same error, for every text.
std::shared_ptr<SongData> ReadAsNodes(const std::string& text, std::string* error) {
  // A text can fail at two stages, and both report through error: the parser for broken JSON,
  // FromDocument for sound JSON that is no catalogue. The pointer is written without a check, so
  // it must not be null.
  auto doc = engine::Json::Parse(text);
  if (!doc) {
    *error = doc.error;
    return nullptr;
  }
  return SongData::FromDocument(*doc, error);
}

// Reads one text in three ways, as nodes, with the fast reader and from a file, and expects the
// same catalogue or the same refusal each time. what names the case in the failure message.
void ExpectSameCatalogue(const std::string& text, const std::string& what) {
  // Both start from the same mark. If neither reader reports an error the marks still match, and
  // if just one of them does, the comparison shows it.
  std::string nodesError = "-", viewError = "-";
  auto nodes = ReadAsNodes(text, &nodesError);
  auto view = SongData::FromJson(text, &viewError);
  EXPECT_EQ(viewError, nodesError) << what;
  // Stops here if only one reader gave a catalogue, since Dump below needs both.
  ASSERT_EQ(view == nullptr, nodes == nullptr) << what;
  if (nodes) {
    EXPECT_EQ(Dump(*view), Dump(*nodes)) << what;
  }
  // The same text as a file, read as the game's start reads one (texts with
  // a byte order mark are turned into UTF-8 first and read apart).
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) return;
  const std::string path = engine::Application::persistentDataPath() + "/catalogue.json";
  ASSERT_TRUE(engine::File::WriteAllText(path, text));
  // The capture starts after the two reads above, so it is there for what LoadFile logs. LoadFile
  // has no error parameter, so its reason is looked for in the log, and it must be there exactly
  // when nothing was loaded.
  engine::LogCapture log;
  auto loaded = SongData::LoadFile(path);
  ASSERT_EQ(loaded == nullptr, view == nullptr) << what << " (as a file)";
  EXPECT_EQ(log.Contains("does not read: " + viewError), loaded == nullptr) << what << " (as a file)";
  if (loaded) {
    EXPECT_EQ(Dump(*loaded), Dump(*view)) << what << " (as a file)";
  }
}

}  // namespace

TEST_F(SongRecordTest, TheFastReaderGivesTheCatalogueTheNodeReaderGave) {
  SongData::iconLoader = [](const std::string& path) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4),
                                         engine::Vector2(0.5f, 0.5f));
    sprite->name = path;
    return sprite;
  };
  // RB_ASSETS names the asset folder. Unset or empty, the tests look in "assets" under the working
  // directory, and the ASSERT in the loop fails if the files are not there.
  const char* env = std::getenv("RB_ASSETS");
  const std::string assets = env && *env ? env : "assets";
  for (const std::string& shipped : {assets + "/SongData.json", assets + "/SongDataCharacterTest.json",
                                     assets + "/../tests/app/data/assets-mapless/SongData.json"}) {
    auto text = engine::File::ReadAllText(shipped);
    ASSERT_TRUE(text) << shipped;
    ExpectSameCatalogue(*text, shipped);
    // The file read straight from its bytes, as the game's start reads it.
    auto loaded = SongData::LoadFile(shipped);
    ASSERT_NE(loaded, nullptr) << shipped;
    EXPECT_EQ(Dump(*loaded), Dump(*SongData::FromJson(*text))) << shipped;
  }
  // Many songs, read one at a time, in order, each with its own values.
  std::string many = R"({"buildVersion": 3, "listSong": [)";
  // Every third song starts a new week and the icons repeat in fours, so a value that slips to a
  // neighbouring song shows. Song 599 has week 199, bpm 60 + 599 = 659 and icon "i/3". The song
  // name holds an escaped letter and an escaped quote, so it cannot be taken over byte for byte.
  for (int i = 0; i < 600; ++i)
    many += (i ? "," : "") + std::string(R"({"id": "s)") + std::to_string(i) + R"(", "week": )" +
            std::to_string(i / 3) + R"(, "weekId": "w)" + std::to_string(i / 3) + R"(", "bpm": )" +
            std::to_string(60 + i) + R"(, "songName": "n\u00e9 \")" + std::to_string(i) +
            R"(", "songUrlCollection": {"songUrls": [{"difficultMode": 1, "assetUrl": "b/)" + std::to_string(i) +
            R"("}]}, "myCharacterIcon": "i/)" + std::to_string(i % 4) + R"("})";
  many += R"(], "weeksRelationships": [{"weekId": "w0", "nextWeeksId": ["w1"]}], "tempSong": {"id": "t"}})";
  ExpectSameCatalogue(many, "many songs");
  ASSERT_EQ(SongData::FromJson(many)->listSong.size(), 600u);
  EXPECT_EQ(SongData::FromJson(many)->listSong[599]->bpm, 659);
  // A song read from a file keeps its addresses when the catalogue is gone
  // and the file rewritten.
  {
    const std::string path = engine::Application::persistentDataPath() + "/many.json";
    ASSERT_TRUE(engine::File::WriteAllText(path, many));
    // The catalogue is a temporary that ends with this statement, and only the pointer to the song
    // lives on. The song must therefore hold or keep alive all it needs to give its addresses
    // later.
    auto song = SongData::LoadFile(path)->listSong[599];
    ASSERT_TRUE(engine::File::WriteAllText(path, "{}"));
    EXPECT_EQ(song->songUrlCollection->GetAssetUrl(Difficulty::normal), "b/599");
    EXPECT_EQ(song->songUrlCollection->SongUrls().size(), 1u);
  }
  // Nested to the depth limit (512 levels read, 513 do not) inside a song
  // and inside a member of the top level.
  auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  // Pairs of a name and a text. The nesting cases count the levels around the brackets: in a song
  // these are the top object, the list and the song, so 3 + 509 = 512 still reads and 3 + 510 does
  // not. In a member it is the top object alone, so 1 + 511 reads and 1 + 512 does not. A list
  // nested directly in listSong gives 2 + 511 = 513, one too many.
  const std::vector<std::pair<std::string, std::string>> cases = {
      // A key written twice reads its last value, also when that value has
      // the wrong kind (the field keeps its default).
      {"repeated keys",
       R"({"listSong": [{"id": "a", "id": "b", "week": 4, "week": "x", "songName": "One",
           "songUrlCollection": {"songUrls": [{"assetUrl": "u1"}]}, "songUrlCollection": 3,
           "myCharacterIcon": "i/a", "myCharacterIcon": "i/b"}],
           "buildVersion": 2, "buildVersion": 7})"},
      // Numbers of every form into ints, floats, bools and enums.
      {"numbers",
       R"({"listSong": [{"week": 2.9, "numCoinUnlock": -3.7, "maxPP": 18446744073709551615, "bpm": -9223372036854775809,
           "specialMaxPPBonus": 1e300, "speedMultiple": 1e-3, "startTime": -0, "endTime": 12345678901234567890123,
           "hasVocal": 1, "isFreePlayOnly": true, "unlockType": 3, "songType": 9, "bundleFileSize": "7"}],
           "numSongBuild": 4.5, "bundleFileSize": 2.25})"},
      // Members of the wrong kind keep their defaults; unknown ones are left.
      {"wrong kinds",
       R"({"listSong": [{"id": 5, "songName": ["x"], "weekId": null, "isIncludeInBuild": "false",
           "songUrlCollection": {"songUrls": [3, {"difficultMode": 2, "assetUrl": "b"}, null]}, "later": {}}],
           "tempSong": {"id": "t", "opCharacterIcon": ""}, "listNewSongsID": [1, "n", null],
           "weeksRelationships": {"weekId": "w"}, "modInfos": [{"modId": "m"}, 4],
           "eventDataMasters": [{"eventId": "e"}, 7, {"eventWeeksData": [{"weekId": "w9"}]}],
           "eventData": "none", "cloudSongDataUrl": "https://host.example/a\u00e9\n"})"},
      {"empty", "{}"},
      {"no songs list kind", R"({"listSong": null})"},
      // What does not read, with the same error.
      {"not an object", "[1, 2]"},
      {"a song that is not an object", R"({"listSong": [{"id": "a"}, "b"]})"},
      {"a list that is not a list", R"({"listSong": {"id": "a"}})"},
      {"broken text", R"({"listSong": [{"id": "a"})"},
      {"a byte order mark", "\xEF\xBB\xBF{\"listSong\": []}"},
      {"bad bytes", "{\"listSong\": [{\"id\": \"\xFF\"}]}"},
      {"too deep", std::string(600, '[') + std::string(600, ']')},
      // A list written twice reads its last one, an empty one too.
      {"songs written twice",
       R"({"listSong": [{"id": "a"}], "buildVersion": 1, "listSong": [{"id": "b"}, {"id": "c"}]})"},
      {"songs emptied", R"({"listSong": [{"id": "a"}], "listSong": []})"},
      {"members written twice", R"({"eventData": {"eventId": "e", "weekIds": ["x"]}, "eventData": {"eventId": "f"},
           "tempSong": {"id": "t", "bpm": 5}, "tempSong": {"singer": "s"}, "eventDataMasters": [{"eventId": "m"}],
           "eventDataMasters": 4, "modInfos": [{"modId": "m"}], "modInfos": [], "cloudSongDataUrl": "a",
           "cloudSongDataUrl": 1})"},
      {"an escaped key", R"({"list\u0053ong": [{"id": "a"}], "listSong\u0000": [{"id": "b"}]})"},
      {"text after the object", R"({"listSong": [{"id": "a"}]} x)"},
      {"an object after the object", R"({"listSong": []} {})"},
      {"a closing brace too many", R"({"listSong": []}})"},
      {"a comma missing between songs", R"({"listSong": [{"id": "a"} {"id": "b"}]})"},
      {"a comma missing between members", R"({"buildVersion": 1 "listSong": []})"},
      {"a trailing comma", R"({"listSong": [{"id": "a"},]})"},
      {"values without their keys",
       R"({"title":"s":4,"level":1,"ticks":63800000"?0.5,","ks":63800000"?0.5,","z":-20},"tint":{"r":1,"g":0.5,"b":0.25,"a":1}})"},
      {"a bracket of the wrong kind", R"({"listSong": [{"id": "a"}}})"},
      {"an unclosed list", R"({"listSong": [{"id": "a"})"},
      {"a number too large for the fast parser",
       R"({"listSong": [{"id": "a", "bpm": 123456789012345678901234567890}]})"},
      {"a song nested to the limit", R"({"listSong": [{"id": "a", "x": )" + nested(509) + "}]}"},
      {"a song nested past the limit", R"({"listSong": [{"id": "a", "x": )" + nested(510) + "}]}"},
      {"a member nested to the limit", R"({"modInfos": )" + nested(511) + "}"},
      {"a member nested past the limit", R"({"modInfos": )" + nested(512) + "}"},
      {"a song list nested past the limit", R"({"listSong": [)" + nested(511) + "]}"},
      {"white space around", " \n\t{\"listSong\": [ {\"id\" : \"a\"} , {\"id\":\"b\"} ] }\r\n "},
      // Songs read straight from the text beside songs that are not plain
      // enough for that: each reads as the parsed one does.
      {"plain songs",
       "{\"listSong\": [{\"songName\": \"n\xC3\xA9 \xE2\x99\xAA\", \"bpm\" : 7 , \"id\": \"late\", \"name\": \"x\",\n"
       "  \"extra\": {\"a\": [1, {\"b\": null}, true, -2.5e3, \"\"]}, \"week\": 0, \"startTime\": 0.0,\n"
       "  \"endTime\": -0.0, \"speedMultiple\": 1E2, \"speedMultipleHard\": 1.5e-400, \"hasVocal\": false,\n"
       "  \"speedMultipleEasy\": 3.000, \"speedMultipleHell\": -12.0, \"bundleFileSize\": 1.50,\n"
       "  \"myCharacterIcon\": null, \"opCharacterIcon\": \"\", \"modIcon\": \"i/m\"},\n"
       " {\"id\": \"urls\", \"songUrlCollection\": {\"songUrls\": [{\"assetUrl\": \"a\", \"assetUrl\": \"b\"}]}},\n"
       " {\"id\": \"lists\", \"songUrlCollection\": {\"songUrls\": [{\"assetUrl\": \"1\"}, {}, {\"sha256\": \"3\"},\n"
       "   {\"difficultMode\": 3}, {\"assetUrl\": \"5\"}, {\"backupAssetUrl\": \"6\"}], \"songUrls\": [{}, {}]}},\n"
       " {\"id\": \"none\", \"songUrlCollection\": {\"songUrls\": []}},\n"
       " {\"id\": \"twice\", \"songUrlCollection\": {\"songUrls\": [{\"assetUrl\": \"a\"}]},\n"
       "   \"songUrlCollection\": {\"other\": 1}, \"bpm\": 3, \"bpm\": 4},\n"
       " {\"id\": \"kinds\", \"week\": true, \"bpm\": \"5\", \"hasVocal\": 0, \"songName\": 5, \"maxPP\": 1e2},\n"
       " {\"id\": \"esc\\u0061ped\", \"singer\": \"a\\\"b\"}, {\"i\\u0064\": \"key\"}]}"},
      {"a control character in a song", "{\"listSong\": [{\"id\": \"a\x01\"}]}"},
      {"a tab in a song's text", "{\"listSong\": [{\"id\": \"a\tb\"}]}"},
      {"bad bytes in a song's key", "{\"listSong\": [{\"i\xC3\": \"a\"}]}"},
      {"a number too large in a song", R"({"listSong": [{"speedMultiple": 1e400}]})"},
      {"a leading zero in a song", R"({"listSong": [{"bpm": 01}]})"},
      {"a point without digits in a song", R"({"listSong": [{"startTime": 1.}]})"},
      {"a sign alone in a song", R"({"listSong": [{"bpm": -}]})"},
      {"a plus sign in a song", R"({"listSong": [{"bpm": +1}]})"},
      {"a word cut short in a song", R"({"listSong": [{"hasVocal": tru}]})"},
      {"a word run on in a song", R"({"listSong": [{"hasVocal": falsey}]})"},
      {"a song cut short", R"({"listSong": [{"id": "a", "bpm": 5)"},
      {"a song cut in a text", R"({"listSong": [{"id": "a)"},
      {"a colon missing in a song", R"({"listSong": [{"id" "a"}]})"},
      {"a trailing comma in a song", R"({"listSong": [{"id": "a",}]})"},
      {"a trailing comma in a song's list", R"({"listSong": [{"songUrlCollection": {"songUrls": [{},]}}]})"},
  };
  // Files that end at a page's end, or just past or before it: the reader
  // looks at whole blocks past the text's last byte.
  for (size_t size : {4095u, 4096u, 4097u, 8192u}) {
    std::string edge = R"({"listSong": [{"id": "a", "songName": ")";
    // The filler makes up the exact size: what is left after the opening part and the four closing
    // characters.
    edge += std::string(size - edge.size() - 4, 'x') + R"("}]})";
    ASSERT_EQ(edge.size(), size);
    ExpectSameCatalogue(edge, "a text of " + std::to_string(size) + " bytes");
    // Without its last byte the text lacks the closing brace, so this checks that both readers
    // stop at the end with the same error.
    ExpectSameCatalogue(edge.substr(0, size - 1), "a text cut at " + std::to_string(size - 1) + " bytes");
  }
  for (const auto& [what, text] : cases) ExpectSameCatalogue(text, what);
  SongData::iconLoader = nullptr;
}

}  // namespace game
