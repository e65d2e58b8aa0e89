// The settings store on the real SQLite settings file: fresh defaults, the
// flag rule, which writes reach the disk at once, the first-run language,
// the frame-rate default per screen, the tap-area heights, the song zoom
// following the common zoom, bound-checked stored indexes, and the readers
// elsewhere in the game that go through the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/config/GameConfig.h"
#include "content/songs/SongServices.h"
#include "core/music/MusicPlayer.h"
#include "core/play/controller/LevelLoadServices.h"
#include "core/timing/DoTrigger.h"
#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "engine/testing/EngineTest.h"
#include "platform/PlatformServices.h"
#include "platform/device/DeviceService.h"
#include "ui/settings/SettingController.h"

namespace game {
namespace {

using S = SettingController;

// The tests call the static getters and setters of SettingController on a settings database in the
// test's own data directory. A getter applies the default and the range rule when it reads, so the
// tests often write raw values through Settings to get past the setters. ApplySetting then carries
// the stored values to the engine and the platform. Some values are also remembered in the
// process, which is why they are reset before and after each test and between screens. Disk writes
// are judged through a second store opened on the same file.
class SettingStoreTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    QualitySettings::ResetForTests();
    S::ResetProcessValues();
    file = dataDir() + "/settings.db";
    // Fatal on failure, because the disk checks mean nothing without this file.
    ASSERT_TRUE(Settings::Open(file));
    // A known device language makes the first-run choice predictable: English is index 1.
    Device("English");
  }
  void TearDown() override {
    S::ResetProcessValues();
    QualitySettings::ResetForTests();
    platform::PlatformServices::Install(std::unique_ptr<platform::DeviceService>(new platform::LocalDeviceService()));
    EngineTest::TearDown();
  }
  static void Device(const std::string& language) {
    platform::DeviceConfig config;
    config.systemLanguage = language;
    platform::PlatformServices::Install(
        std::unique_ptr<platform::DeviceService>(new platform::LocalDeviceService(config)));
  }
  // What a second reader of the file sees: only what was written to disk.
  bool OnDisk(const std::string& key) const {
    auto other = SqliteSettingsStore::Open(file);
    return other && other->Find(key) != nullptr;
  }

  std::string file;
};

// Pairs the raw key with its reader, so that a test can store a value no setter would write and
// see how it is read.
struct FlagRow {
  const char* key;
  bool (*read)();
};
// The keys are the names in the settings file, and their spelling is mixed. They must match
// exactly: a misspelt key would leave the reader at its default, which is on, and the -1 check
// would fail.
const FlagRow kFlags[] = {
    {"is_show_fps", &S::IsShowFPS},
    {"is_show_hud", &S::IsShowHUD},
    {"is_show_rating", &S::IsShowRating},
    {"is_show_combo", &S::IsShowCombo},
    {"is_show_song_length", &S::IsShowSongLength},
    {"isVibration", &S::isVibration},
    {"isSfxOn", &S::isSfxOn},
    {"isBgMusicOn", &S::isBgMusicOn},
    {"isDisplayOpNote", &S::isDisplayOpNote},
    {"is_show_note_splash", &S::IsShowNoteSplash},
    {"IsFlashLightEnable", &S::isFlashLightEnable},
    {"IsCameraEffectEnable", &S::IsCameraEffectEnable},
    {"isGunSFXOn", &S::IsGunSFXOn},
    {"is_combine_note", &S::IsCombineNote},
    {"tap_area_transparent", &S::TapAreaTransparentEnabled},
    {"multi_note_hit_effect", &S::MultiNoteHitEffectEnable},
    {"is_touch_effect_repeating", &S::IsTouchEffectRepeatingEnable},
    {"is_use_main_server", &S::IsUseMainServer},
};

TEST_F(SettingStoreTest, AFreshInstallReadsEveryDefaultAndStartsWithThem) {
  for (const FlagRow& f : kFlags) EXPECT_TRUE(f.read()) << f.key;
  EXPECT_EQ(S::VolumeLevel(), 10);
  EXPECT_EQ(S::Quality(), 2);
  EXPECT_EQ(S::TapAreaPositionSetting(), 1);
  EXPECT_FLOAT_EQ(S::TapAreaPosition(), -2.9f);
  EXPECT_FLOAT_EQ(S::PlayerSensitivity(), 2.7f);
  EXPECT_FLOAT_EQ(S::CommonMapZoom(), 1);
  EXPECT_FLOAT_EQ(S::GetMapZoomSetting("neon-stride"), 1);
  EXPECT_EQ(S::CurrentNoteDirection(), 0);
  EXPECT_FLOAT_EQ(S::GetTimeNoteDelay("bluetooth"), 400);
  EXPECT_FLOAT_EQ(S::GetTimeNoteDelay("usb"), 400) << "any device but the speaker";
  EXPECT_FALSE(S::HasCustomTapAreaPosition());
  EXPECT_TRUE(S::IsShowFPSStatus());

  S::SetVolumeLevel(7);
  S::ApplySetting();
  // Level 7 of 10 gives a volume of 0.7.
  EXPECT_FLOAT_EQ(S::CurrentVolume, 0.7f);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(Application::targetFrameRate, 60) << "the default screen refreshes at 60 Hz";
  EXPECT_TRUE(platform::PlatformServices::haptics().enabled);
  // No language was stored, so ApplySetting has taken the one of the device.
  EXPECT_EQ(S::CurrentLanguage(), 1);
  S::SetIsVibration(false);
  // The vibration switch has to be applied again before the haptics service is checked.
  S::ApplySetting();
  EXPECT_FALSE(platform::PlatformServices::haptics().enabled);

  // The four switches below it are still on by default. Their Status readers must turn false
  // through the HUD switch alone.
  S::SetIsShowHUD(false);
  EXPECT_FALSE(S::IsShowFPSStatus()) << "the HUD switch covers the frame counter";
  EXPECT_FALSE(S::IsShowRatingStatus());
  EXPECT_FALSE(S::IsShowComboStatus());
  EXPECT_FALSE(S::IsShowSongLengthStatus());
}

TEST_F(SettingStoreTest, AFlagIsOnAboveZeroAndWrittenAsOneOrZero) {
  for (const FlagRow& f : kFlags) {
    Settings::SetInt(f.key, 2);
    EXPECT_TRUE(f.read()) << f.key;
    // A negative value must read as off, so a plain test for non-zero would not do.
    Settings::SetInt(f.key, -1);
    EXPECT_FALSE(f.read()) << f.key;
  }
  S::SetIsShowHUD(true);
  // The fallback of -5 is neither of the two written values, so a key that was not written cannot
  // pass for a zero.
  EXPECT_EQ(Settings::GetInt("is_show_hud", -5), 1);
  S::SetIsShowHUD(false);
  EXPECT_EQ(Settings::GetInt("is_show_hud", -5), 0);
}

TEST_F(SettingStoreTest, FlushedWritesAreOnDiskAtOnceTheOthersAfterANormalQuit) {
  S::SetQuality(3);
  S::SetFPSSetting(30);
  S::SetIsFlashLightEnable(false);
  S::SetIsCameraEffectEnable(false);
  S::SetIsCombineNote(false);
  S::SetCurrentNoteDirection(1);
  S::SetPlayerSensitivity(3.1f);
  S::SetCustomTapAreaPosition(500);
  S::SetTapAreaPositionSetting(3);
  const char* flushed[] = {
      "setting_quality",  "setting_fps",          "IsFlashLightEnable", "IsCameraEffectEnable",
      "is_combine_note",  "currentNoteDirection", "player_sensitivity", "custom_tap_area_position2",
      "tap_area_position"};
  // These writes come after the last flushed one on purpose of order: a flush that followed them
  // could carry them to the disk early and break the check that they are not there yet.
  S::SetVolumeLevel(4);
  S::SetCurrentLanguage(3);
  S::SetIsShowHUD(false);
  S::SetCommonMapZoom(1.4f);
  S::SetMapZoomSetting("neon-stride", 0.9f);
  S::SetTimeNoteDelay(120, "");
  const char* later[] = {"volume_level",    "CurrentLanguage",      "is_show_hud",
                         "common_map_zoom", "map_zoom_neon-stride", "timeNoteDelay"};
  for (const char* key : flushed) EXPECT_TRUE(OnDisk(key)) << key;
  for (const char* key : later) EXPECT_FALSE(OnDisk(key)) << key;

  Application::Quit();
  for (const char* key : later) EXPECT_TRUE(OnDisk(key)) << key;
  // Closing and reopening makes the values below come from the file and not from the memory of the
  // first store.
  Settings::Close();
  ASSERT_TRUE(Settings::Open(file));
  EXPECT_EQ(S::VolumeLevel(), 4);
  EXPECT_EQ(S::CurrentLanguageCode(), "fr");
  EXPECT_FLOAT_EQ(S::GetMapZoomSetting("neon-stride"), 0.9f);
}

TEST_F(SettingStoreTest, TheFirstRunTakesTheDevicesLanguageOnce) {
  struct Case {
    const char* device;
    int index;
    const char* code;
  };
  // The device's name must match a known one exactly: Chinese gives index 10, while
  // ChineseSimplified and the unsupported Dutch fall back to English. German is index 0, so zero
  // is a real choice and cannot mean unset.
  const Case cases[] = {{"French", 3, "fr"},      {"Dutch", 1, "en"},
                        {"Chinese", 10, "zh-CN"}, {"ChineseSimplified", 1, "en"},
                        {"German", 0, "de"},      {"Vietnamese", 9, "vi"}};
  for (const Case& c : cases) {
    // Removing the key makes every pass a first run again; otherwise the language stored by the
    // previous pass would stay.
    Settings::DeleteKey("CurrentLanguage");
    Device(c.device);
    S::ApplySetting();
    EXPECT_EQ(S::CurrentLanguage(), c.index) << c.device;
    EXPECT_EQ(S::CurrentLanguageCode(), c.code) << c.device;
  }
  // Stores index 0 on purpose: a check for a non-zero value instead of a stored key would replace
  // German with the device's French.
  S::SetCurrentLanguage(0);
  Device("French");
  S::SettingDefaultLanguage();
  EXPECT_EQ(S::CurrentLanguage(), 0) << "a stored language stays";
  EXPECT_EQ(S::CurrentLanguageName(), "Deutsch");

  // An index from outside (a restored backup) that names no language reads as English.
  for (int bad : {11, -1, 400}) {
    Settings::SetInt("CurrentLanguage", bad);
    EXPECT_EQ(S::CurrentLanguage(), 1) << bad;
    EXPECT_EQ(S::CurrentLanguageCode(), "en") << bad;
  }
}

TEST_F(SettingStoreTest, TheFrameRateDefaultsToTheScreensHighestRateUpTo120) {
  struct Case {
    int refresh;
    int fps;
  };
  for (const Case c : {Case{60, 60}, Case{120, 120}, Case{144, 120}}) {
    // Forgets the rate found in the previous pass, which maxFPS could otherwise still return.
    S::ResetProcessValues();
    // The list also holds a 60 Hz mode, so the highest rate has to be picked. For 144 Hz maxFPS
    // reports 144, while the default frame rate stops at 120.
    Screen::set_resolutions({{720, 1280, 60}, {720, 1280, c.refresh}});
    EXPECT_EQ(S::maxFPS(), c.refresh);
    EXPECT_EQ(S::FPS(), c.fps) << c.refresh;
    S::SetFPS();
    EXPECT_EQ(Application::targetFrameRate, c.fps);
  }
  S::SetFPSSetting(30);
  EXPECT_EQ(S::FPS(), 30) << "a stored rate is kept";

  // A screen that reports no rate: the platform's own rate, and the scan is tried again.
  Settings::DeleteKey("setting_fps");
  S::ResetProcessValues();
  Screen::set_resolutions({});
  EXPECT_EQ(S::maxFPS(), -1);
  EXPECT_EQ(S::FPS(), -1);
  S::SetFPS();
  EXPECT_EQ(Application::targetFrameRate, -1);
  Screen::set_resolutions({{720, 1280, 90}});
  // There is no reset before this, so the failed scan's -1 cannot have been kept as the answer.
  EXPECT_EQ(S::maxFPS(), 90);
}

TEST_F(SettingStoreTest, TapAreaHeightsPerSettingAndACustomHeightCutToTwoDecimals) {
  struct Case {
    int setting;
    float height;
  };
  for (const Case c :
       {Case{0, -4.5f}, Case{1, -2.9f}, Case{2, -2.0f}, Case{3, -4.5f}, Case{7, -2.9f}, Case{-2, -2.9f}}) {
    Settings::SetInt("tap_area_position", c.setting);
    EXPECT_FLOAT_EQ(S::TapAreaPosition(), c.height) << c.setting;
  }
  // A 9:16 screen, 10 world units tall: the pixel row of world height -3.456 (and of -3.459).
  Screen::SetResolution(720, 1280);
  // The stored height is a pixel row, and turning it into a world height takes the main camera, so
  // the camera must exist before the custom height is read.
  GameObject* cam = Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  S::SetTapAreaPositionSetting(3);
  for (float world : {-3.456f, -3.459f}) {
    // Turns a world height into its pixel row: -3.456 / 5 + 1 = 0.3088, half of that is 0.1544,
    // and times 1280 it is 197.632. Reading converts it back and cuts it to -3.45, where rounding
    // would give -3.46.
    S::SetCustomTapAreaPosition((world / 5.0f + 1.0f) / 2.0f * 1280.0f);
    EXPECT_FLOAT_EQ(S::TapAreaPosition(), -3.45f) << world;
  }
  GameConfig::CUSTOM_TAP_AREA_POSITION_ENABLE = 0;
  // With the feature off, -999 stands for no custom height, even though one is stored and setting
  // 3 is still selected.
  EXPECT_FLOAT_EQ(S::CustomTapAreaPosition(), -999);
  EXPECT_FLOAT_EQ(S::TapAreaPosition(), -4.5f) << "custom heights off: the low line";
}

TEST_F(SettingStoreTest, ASongsZoomFollowsTheCommonZoomUntilItHasItsOwn) {
  ILevelLoadHost& host = DefaultLevelLoadHost();
  S::SetCommonMapZoom(1.5f);
  EXPECT_FLOAT_EQ(S::GetMapZoomSetting("neon-stride"), 1.5f);
  EXPECT_FLOAT_EQ(host.GetMapZoomSetting("neon-stride"), 1.5f) << "the play's loader reads the store";
  S::SetMapZoomSetting("neon-stride", 0.8f);
  S::SetCommonMapZoom(2.0f);
  // The song's own zoom survives a later change of the common zoom, while a song without one takes
  // the new 2.0 at once.
  EXPECT_FLOAT_EQ(host.GetMapZoomSetting("neon-stride"), 0.8f);
  EXPECT_FLOAT_EQ(host.GetMapZoomSetting("echo-bloom"), 2.0f);
}

TEST_F(SettingStoreTest, ReadersAcrossTheGameFollowTheStoresRules) {
  // The flag rule holds for them too: a stored 2 is on.
  Settings::SetInt("is_show_hud", 2);
  Settings::SetInt("is_show_rating", 2);
  Settings::SetInt("IsFlashLightEnable", 2);
  Settings::SetInt("is_use_main_server", 2);
  EXPECT_TRUE(S::IsShowHUD());
  EXPECT_TRUE(S::IsShowRatingStatus());
  EXPECT_TRUE(AnimationTrigger::IsFlashLightEnabled());
  EXPECT_TRUE(SongServices::IsUseMainServer());
  Settings::SetInt("is_show_hud", 0);
  // The rating's own flag is still stored as 2, so only the HUD switch can turn it off here.
  EXPECT_FALSE(S::IsShowRatingStatus()) << "under the HUD switch";
  EXPECT_FALSE(S::IsShowComboStatus());
  Settings::SetInt("IsFlashLightEnable", -1);
  Settings::SetInt("is_use_main_server", 0);
  EXPECT_FALSE(AnimationTrigger::IsFlashLightEnabled());
  EXPECT_FALSE(SongServices::IsUseMainServer());
  S::SetVolumeLevel(3);
  // The music player sees the new level without a call to ApplySetting in between.
  EXPECT_FLOAT_EQ(MusicPlayer::CurrentVolume(), 0.3f);
}

}  // namespace
}  // namespace game
