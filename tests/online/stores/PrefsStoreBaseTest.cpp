/*
 * Checks how typed values pass through PrefsStoreBase into Settings, and how BackupData carries
 * entries out as text and writes them back. Numeric type codes link the two: they choose the kind
 * of entry written and tell a restore how to read the text. A restore is filtered in steps: the
 * key must be one a backup gathers, the code and data must suit that key, and unlocks and week
 * entries must name a song or week of this install.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/store/BackupData.h"
#include "base/store/LevelState.h"
#include "base/store/PrefsStoreBase.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/Culture.h"

namespace game {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingKind;
using engine::Settings;

// Adds nothing to the base class, so the tests see its own behaviour, including a backup that
// gathers no records.
class PlainStore : public PrefsStoreBase {};

class PrefsStoreBaseTest : public engine::EngineTest {
 protected:
  PlainStore store;
};

TEST_F(PrefsStoreBaseTest, SupportedKindsWriteTheirEntryAndLogTheirCode) {
  // All three integer widths end up as Int entries. The number at the end of each logged line is
  // the type code that backup records use too, such as 9 for Int32 and 18 for String. Every case
  // writes the same key, so the latest write decides the entry's kind.
  struct Case {
    StoredValue value;
    SettingKind kind;
    std::string line;
  } cases[] = {
      {int32_t{5}, SettingKind::Int, "typecode: Int32, 9"},
      {int16_t{-3}, SettingKind::Int, "typecode: Int16, 7"},
      {int64_t{12}, SettingKind::Int, "typecode: Int64, 11"},
      {1.5f, SettingKind::Float, "typecode: Single, 13"},
      {std::string("x"), SettingKind::String, "typecode: String, 18"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    store.SetValue("k", c.value);
    EXPECT_EQ(settings().KindOf("k"), c.kind) << c.line;
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{c.line});
  }
  EXPECT_EQ(settings().commitCount(), 0) << "stores leave committing to the settings";
  // A 16-bit value is stored as a plain Int entry and must come back with its sign intact.
  store.SetValue("i", int16_t{-3});
  EXPECT_EQ(store.GetValue<int16_t>("i", 0), -3);
  EXPECT_EQ(store.GetValue<int32_t>("missing", 4), 4);
  EXPECT_EQ(store.GetValue("missing", "d"), "d");
}

TEST_F(PrefsStoreBaseTest, UnsupportedKindsFailAndKeepTheEntry) {
  // Gives the key a known value, so the check after the refused writes can show that it was not
  // touched.
  store.SetValue("k", int32_t{1});
  LogCapture log;
  try {
    store.SetValue("k", 2.5);
    FAIL() << "a double is refused";
  } catch (const UnsupportedTypeError& e) {
    EXPECT_STREQ(e.what(), "Unsupport type: Double");
  }
  // The type code is logged even when the value is then refused.
  EXPECT_TRUE(log.Contains("typecode: Double, 14"));
  EXPECT_THROW(store.SetValue("k", StoredValue{}), UnsupportedTypeError);
  EXPECT_EQ(Settings::GetInt("k"), 1);
  try {
    // Reads are refused by the requested type as well, although the key exists and a fallback is
    // given.
    store.GetValue<bool>("k", false);
    FAIL() << "a bool read is refused";
  } catch (const UnsupportedTypeError& e) {
    EXPECT_STREQ(e.what(), "Unsupport type: Boolean, Boolean");
  }
}

TEST_F(PrefsStoreBaseTest, WideIntegersAreClampedWithAWarning) {
  LogCapture log;
  // The value is held at the largest 32-bit integer. Plain narrowing would keep only the low 32
  // bits and give 705032704.
  store.SetValue("big", int64_t{5000000000});
  EXPECT_EQ(Settings::GetInt("big"), 2147483647);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "big"));
}

TEST_F(PrefsStoreBaseTest, ReadAndWriteByTypeCode) {
  Settings::SetString("s", "text");
  // Asking with the Boolean code still returns the text held in the entry, while an absent key
  // gives a 32-bit 0 even for the Int64 code.
  EXPECT_EQ(std::get<std::string>(PrefsStoreBase::ReadValueByTypeCode("s", TypeCode::Boolean)), "text");
  EXPECT_EQ(std::get<int32_t>(PrefsStoreBase::ReadValueByTypeCode("none", TypeCode::Int64)), 0);

  // Text that is no number becomes 0 instead of failing, and spaces around a number are ignored.
  // 99999999999 would fit 64 bits but not an Int entry, and here it becomes 0, unlike SetValue,
  // which clamps. A code without a numeric entry kind, such as UInt64, stores the text as it is.
  struct Case {
    std::string text;
    TypeCode code;
    SettingKind kind;
    std::string asText;
  } cases[] = {
      {"abc", TypeCode::Int32, SettingKind::Int, "0"},         {" 12 ", TypeCode::Int64, SettingKind::Int, "12"},
      {"99999999999", TypeCode::Int64, SettingKind::Int, "0"}, {"0.5", TypeCode::Single, SettingKind::Float, "0.5"},
      {"x", TypeCode::Single, SettingKind::Float, "0"},        {"", TypeCode::String, SettingKind::String, ""},
      {"hi", TypeCode::UInt64, SettingKind::String, "hi"},
  };
  for (const auto& c : cases) {
    PrefsStoreBase::WriteValueFromText("w", c.text, c.code);
    EXPECT_EQ(settings().KindOf("w"), c.kind) << c.text;
    auto item = BackupData::ReadFromSettings("w", static_cast<int>(c.code));
    EXPECT_EQ(item->data, c.asText) << c.text;
    // Removes the entry so that the next case starts without a value or kind left from this one.
    Settings::DeleteKey("w");
  }
}

TEST_F(PrefsStoreBaseTest, BackupRecordsOfPresentAndAbsentKeys) {
  EXPECT_TRUE(store.CollectBackupData().empty());
  // An absent key still yields a record to call methods on; it just reports itself as empty.
  EXPECT_TRUE(BackupData::ReadFromSettings("absent", 9)->IsEmpty());
  Settings::SetString("", "v");
  auto emptyKey = BackupData::ReadFromSettings("", 9);
  EXPECT_TRUE(emptyKey->IsEmpty());
  // The record carries the code of the text entry it found, 18, not the 9 that was asked for.
  EXPECT_EQ(emptyKey->typeCode, 18);

  Settings::SetString("PlayerNameKey", "");
  auto blank = BackupData::ReadFromSettings("PlayerNameKey", 18);
  EXPECT_FALSE(blank->IsEmpty()) << "a present empty text is an ordinary record";
  // Writing a blank record back must not wipe a name set in the meantime, so the present value
  // survives.
  Settings::SetString("PlayerNameKey", "kept");
  blank->WriteToSettings();
  EXPECT_EQ(Settings::GetString("PlayerNameKey"), "kept") << "empty data writes nothing";

  Settings::SetFloat("NOTE-Color-R-n1", 0.25f);
  // In this culture 0.25 would be formatted as "0,25", so the check below fails if the current
  // culture leaks into the record.
  engine::Culture::SetCurrent(engine::Culture::CommaDecimal);
  auto f = BackupData::ReadFromSettings("NOTE-Color-R-n1", 13);
  EXPECT_EQ(f->data, "0.25") << "numbers travel in the invariant culture";
  Settings::DeleteKey("NOTE-Color-R-n1");
  // The switch has to come before the write: the text was produced under one culture and is parsed
  // under another.
  engine::Culture::SetCurrent(engine::Culture::Invariant);
  f->WriteToSettings();
  EXPECT_FLOAT_EQ(Settings::GetFloat("NOTE-Color-R-n1"), 0.25f) << "read back on a device of another culture";
  f->DeleteFromSettings();
  EXPECT_FALSE(Settings::HasKey("NOTE-Color-R-n1"));
}

TEST_F(PrefsStoreBaseTest, RestoreWritesOnlyKeysABackupGathers) {
  // One or more samples of the key families a backup gathers, some with a prefix such as "e7" or
  // "OP-" and some without. This list and the next guard the filter from both sides, so a new
  // backed-up key belongs here and in the filter together.
  const std::vector<std::string> gathered = {"PlayerAvatarIdKey",
                                             "PlayerNameKey",
                                             "PlayerCoin",
                                             "e7current-week-unlock",
                                             "current-week-unlock",
                                             "current-week-unlock_e7note-up",
                                             "high_score_mode-story",
                                             "high_score_-2drummele7song-a",
                                             "high_score_StoryMode_song-a",
                                             "unlock_song_FreePlayShottingGame_song-a",
                                             "WeekUnlock-w1-StoryModeNoteUp",
                                             "WeekComplete-w1-FreePlay",
                                             "PT-UnlockCharacterpal",
                                             "UnlockCharacterhero",
                                             "OP-InUseCharacter",
                                             "InUseCharacter",
                                             "NOTE-UnlockCharacterneon",
                                             "NOTE-Color-B-neon",
                                             "MAP-UnlockCharactersong-a",
                                             "SONG-InUseCharacter",
                                             "healthbar-UnlockCharacterh1",
                                             "countdown-InUseCharacter"};
  // Several of these are near misses: a known prefix with nothing after it, a mode or week suffix
  // that does not exist, and a real key with a line break inside. Matching on the prefix alone
  // would let them through.
  const std::vector<std::string> refused = {"UnlockAllChallengeKey",
                                            "debug-offset-time",
                                            "DEBUG_SONGDATAURL",
                                            "is_enable_remote_config",
                                            "unlock_char_rival",
                                            "SongOption-FreePlay-song-a",
                                            "IsUnlockChar2",
                                            "GetBackupDataIdKey",
                                            "unlock_song_NoSuchMode_song-a",
                                            "unlock_song_FreePlay_",
                                            "WeekUnlock-w1-Nowhere",
                                            "high_score_",
                                            "UnlockCharacter",
                                            "NOTE-Color-R-",
                                            "login-day-b",
                                            "",
                                            "Player\nCoin"};
  for (const auto& key : gathered) {
    EXPECT_TRUE(BackupData::IsBackedUpKey(key)) << key;
    // The record must carry the code its key is gathered with, because a restore refuses other
    // kinds. The text "3" is valid as an integer, a float and a string, so one value serves the
    // whole list.
    const int code = BackupData::GatheredTypeCode(key).value_or(-1);
    BackupData(key, "3", code).WriteToSettings();
    if (code == 18) {
      EXPECT_EQ(Settings::GetString(key), "3") << key;
    } else if (code == 13) {
      EXPECT_FLOAT_EQ(Settings::GetFloat(key), 3.0f) << key;
    } else {
      EXPECT_EQ(Settings::GetInt(key), 3) << key;
    }
  }
  for (const auto& key : refused) {
    EXPECT_FALSE(BackupData::IsBackedUpKey(key)) << key;
    // A new capture for each key keeps an earlier key's message from satisfying the check.
    engine::LogCapture log;
    BackupData(key, "1", 9).WriteToSettings();
    EXPECT_FALSE(Settings::HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a backed-up setting")) << key;
  }
}

// A restore writes an entry only in the kind its key is backed up as, with
// data of that kind; anything else leaves the setting as it was.
TEST_F(PrefsStoreBaseTest, RestoreRefusesWrongKindsAndBadNumbers) {
  // An integer key takes codes 7, 9 and 11, yet its value must fit 32 bits: 2147483647 is written,
  // and one more is refused rather than clamped. Float text may use an exponent, but 1e99 is
  // beyond the float range, and a comma is never a decimal point. Good data under the wrong code
  // is refused too, as with "50" sent as text.
  struct Case {
    const char* key;
    int code;
    const char* data;
    bool written;
  };
  const Case cases[] = {
      {"PlayerCoin", 9, "120", true},         {"PlayerCoin", 7, "-4", true},
      {"PlayerCoin", 11, "2147483647", true}, {"PlayerCoin", 11, "2147483648", false},
      {"PlayerCoin", 9, "abc", false},        {"PlayerCoin", 9, "1,5", false},
      {"PlayerCoin", 18, "50", false},        {"PlayerCoin", 13, "5", false},
      {"PlayerCoin", 99, "5", false},         {"NOTE-Color-G-n", 13, "0.5", true},
      {"NOTE-Color-G-n", 13, "1E-05", true},  {"NOTE-Color-G-n", 13, "0,5", false},
      {"NOTE-Color-G-n", 13, "1e99", false},  {"NOTE-Color-G-n", 9, "1", false},
      {"PlayerNameKey", 18, "Alpha", true},   {"PlayerNameKey", 9, "7", false},
      {"InUseCharacter", 0, "hero-2", false},
  };
  for (const Case& c : cases) {
    // Starts each case from empty settings, so a key found afterwards can only come from this
    // entry.
    Settings::DeleteAll();
    engine::LogCapture log;
    const BackupData entry(c.key, c.data, c.code);
    EXPECT_EQ(entry.CheckRestorable(), c.written) << c.key << " " << c.code << " " << c.data;
    entry.WriteToSettings();
    EXPECT_EQ(Settings::HasKey(c.key), c.written) << c.key << " " << c.code << " " << c.data;
    if (!c.written) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not written")) << c.key;
    }
  }
  // Key, kind and code are all right here; the 300-character length alone makes the entry unfit.
  EXPECT_FALSE(BackupData("PlayerNameKey", std::string(300, 'x'), 18).CheckRestorable());
}

// Another install's backup may carry songs and weeks this one has not got:
// those unlocks and clears are left out, the rest of the restore written.
TEST_F(PrefsStoreBaseTest, ARestoreWritesOnlyTheSongsAndWeeksOfThisInstall) {
  // Nothing below passes this object on, so it has to exist before the first write and stay alive
  // through the loop. Week ids are known only through the songs that carry them: w2 counts as
  // present because song-b names it.
  class Catalogue : public LevelStateSource {
   public:
    std::vector<LevelSongRef> SongList() const override { return {{"song-a", "w1"}, {"song-b", "w2"}}; }
    std::string EventId() const override { return ""; }
  } catalogue;
  // Only unlocks and week entries are checked against the catalogue. A high score for a song this
  // install lacks is still written, and so is a key that names no song or week.
  const struct {
    const char* key;
    bool written;
  } cases[] = {
      {"unlock_song_FreePlay_song-a", true},
      {"unlock_song_FreePlay_song-elsewhere", false},
      {"WeekUnlock-w2-StoryMode", true},
      {"WeekUnlock-w-elsewhere-StoryMode", false},
      {"WeekComplete-w1-StoryModeNoteUp", true},
      {"WeekComplete-w9-FreePlay", false},
      {"high_score_StoryMode_song-elsewhere", true},
      {"PlayerCoin", true},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    BackupData(c.key, "1", 9).WriteToSettings();
    EXPECT_EQ(Settings::HasKey(c.key), c.written) << c.key;
    // A skipped entry is reported as a warning, and a written one must not produce that message.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "this install does not have"), !c.written) << c.key;
  }
}

}  // namespace
}  // namespace game
