// The settings panel made from its template and pressed through the event
// system: the switches over a running demo play, the rows that wrap, the
// frame-rate choices of a 144 Hz screen, the data clearing on real files,
// the debug mode's five taps, and the stored on/off switch.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/SongData.h"
#include "core/play/config/DebugBuild.h"
#include "core/play/controller/SceneFeedback.h"
#include "core/play/ui/GameUI.h"
#include "core/stage/MapData.h"
#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Screen.h"
#include "engine/objects/Instantiate.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "engine/testing/SlotRestore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectGeometry.h"
#include "tests/core/play/scene/DemoPlayFixture.h"
#include "tests/ui/sceneflow/PopupDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/audio/SoundTriggers.h"
#include "ui/settings/Setting.h"
#include "ui/settings/SettingController.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/toolkit/CheckBoxAnimation.h"
#include "ui/toolkit/FpsCounter.h"

namespace game {
namespace {

using S = SettingController;
namespace fs = std::filesystem;

// The common popup's stand-in: remembers the question and presses a button by label.
class RecordingPopup : public game::test::PopupDouble {
 public:
  // Titles pile up, so a test can count how often it was asked; the buttons are replaced, so Press
  // acts on the latest question only.
  void ShowWithIcon(const std::string& title, const std::string&, const Buttons& b, bool) override {
    titles.push_back(title);
    buttons = b;
  }
  void Hide() override { ++hides; }
  void Press(const std::string& label) {
    for (auto& [text, action] : buttons)
      if (text == label) {
        // The action is copied before it runs because it may show another popup, which replaces
        // buttons and would destroy the function in mid-call. Returning straight after it keeps
        // the loop off a list that may have changed.
        auto run = action;
        run();
        return;
      }
    // A label that is not there is recorded as a failure, but the test carries on.
    ADD_FAILURE() << "no button " << label;
  }
  std::vector<std::string> titles;
  Buttons buttons;
  int hides = 0;
};

// Marks a file as one nobody may delete, the superuser included; false where
// the file system cannot mark files so.
bool SetUndeletable(const std::string& path, bool on) {
  // Read-only is enough for both ioctls, and it is the only way back in: a file once marked
  // immutable can no longer be opened for writing, so clearing the mark would fail.
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  // The present flags are read first and only the immutable bit is changed, so the file keeps
  // whatever other flags the file system gave it.
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    // Setting this bit needs a privilege as well as a file system that supports it, so an ordinary
    // user also gets false here.
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

// Fixture for the panel's tests. Much of what the panel touches is static and outlives a test, so
// the values are reset both before and after each one.
class SettingsScreenTest : public DemoPlayFixture {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    DemoPlayFixture::SetUp();
    QualitySettings::ResetForTests();
    S::ResetProcessValues();
    // A test that ends in debug mode would otherwise make the next panel open with its DebugPanel
    // row showing.
    PlayerDataStore::ThisRun().debugMode = false;
    SettingsScreen::Register();
    // Toasts land in a list in the order they are shown, so a test can check the wording and also
    // that nothing else was said.
    SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    // Clearing all data and entering debug mode both end by loading Home. A scene with one empty
    // object lets that load succeed without building the real one.
    SceneManager::Register("Home", [] { GameObject::Create("HomeStandIn"); });
  }
  void TearDown() override {
    // The hook may hold a lambda that refers to a test's local counters. Dropping it here covers a
    // test that leaves before its own last line.
    S::refreshTranslatedTexts = nullptr;
    PlayerDataStore::ThisRun().debugMode = false;
    S::ResetProcessValues();
    QualitySettings::ResetForTests();
    SceneManager::Unregister("Home");
    DemoPlayFixture::TearDown();
  }
  // The panel alone in its scene, after its first frame.
  SettingController* OpenAlone() {
    // Each call loads the scene again, so a test that calls this twice must take the new pointer
    // and drop the one it had.
    EXPECT_TRUE(SceneManager::LoadSceneNow(SettingsScreen::kSceneName));
    RunFrame();
    auto* s = Object::FindObjectOfType<SettingController>();
    EXPECT_NE(s, nullptr);
    return s;
  }
  // Paths are relative to the scroll view's Content, and that goes for the buttons such as
  // btnClose as well as the rows. A wrong path fails the test with its name and gives null, which
  // Click and Value accept but a direct caller must not dereference.
  static GameObject* At(SettingController* s, const std::string& path) {
    Transform* t = s->transform()->Find("Canvas/SafeArea/PanelDock/PanelDockFit/ScrollView/Content/" + path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject() : nullptr;
  }
  // The press goes through the event system and not to the controller's method, so a row whose
  // button is not wired up fails too.
  static void Click(SettingController* s, const std::string& path) {
    if (GameObject* go = At(s, path)) EventSystem::PointerClick(go);
  }
  static std::string Value(SettingController* s, const std::string& row) {
    GameObject* go = At(s, row + "/value");
    return go ? go->GetComponent<Text>()->text : "";
  }

  std::vector<std::string> toasts;
};

// The order is the contract: entry i must name the row of S::SwitchValue(i), so 9 is
// settingShowFPS and 11 is settingShowHUD. A switch added to kSwitches needs its name here at the
// same index, or the last entry stays null and cannot be made into a string.
const char* const kSwitchRows[S::kSwitches] = {"settingSFX",
                                               "settingMusic",
                                               "settingVibration",
                                               "settingOpponentNote",
                                               "settingShowRating",
                                               "settingShowCombo",
                                               "settingShowNoteSplash",
                                               "settingShowFlashLight",
                                               "settingShowCameraEffect",
                                               "settingShowFPS",
                                               "settingShowSongLength",
                                               "settingShowHUD",
                                               "settingGunSFX",
                                               "settingCombineNote",
                                               "settingTapAreaTransparent",
                                               "settingMultiNoteHitEffect",
                                               "settingTouchEffectRepeating"};

TEST_F(SettingsScreenTest, SwitchesNegateTheStoreAndReachARunningDemoPlay) {
  GameConfig::AUTO_PLAY = true;
  // Set before the scene loads, so the stage map is built at 1.2; the scale expected after closing
  // is worked out from that.
  S::SetCommonMapZoom(1.2f);
  LoadGameScene();
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20));
  SettingController* s = SettingsScreen::Open();
  ASSERT_NE(s, nullptr);
  RunFrame();
  EXPECT_TRUE(At(s, "CurrentMapZoom")->activeSelf()) << "the song's own zoom row shows over a play";
  EXPECT_EQ(Value(s, "CurrentMapZoom"), "1.2");

  for (int i = 0; i < S::kSwitches; ++i) {
    // The starting value is read and not assumed, as the switches need not share a default. Each
    // is pressed once, and the store and the box must both end up opposite to it.
    const bool before = S::SwitchValue(i);
    auto* box = At(s, std::string(kSwitchRows[i]) + "/CheckBox")->GetComponent<CheckBoxAnimation>();
    EXPECT_EQ(box->isEnable, before) << kSwitchRows[i];
    Click(s, std::string(kSwitchRows[i]) + "/CheckBox");
    EXPECT_EQ(S::SwitchValue(i), !before) << kSwitchRows[i];
    EXPECT_EQ(box->isEnable, !before) << kSwitchRows[i];
  }
  EXPECT_FALSE(platform::PlatformServices::haptics().enabled) << "vibration off at once";
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Settings::GetInt("is_show_hud", -1), 0);
  // The loop left both switches off. HUD is pressed on again and then turned off straight in the
  // store, while the counter's own switch stays on. Only the HUD value can then explain a hidden
  // counter, and the panel has to read it when it closes.
  Click(s, "settingShowHUD/CheckBox");
  Click(s, "settingShowFPS/CheckBox");  // back on: the counter's own switch
  S::SetIsShowHUD(false);

  const float before = gc->StageMap()->transform()->localScale.x;  // the common zoom, the song has none of its own
  // One step is 0.1, so 1.2 becomes 1.3. The value is stored for this song at once, but the map on
  // stage keeps its scale until the panel closes.
  Click(s, "CurrentMapZoom/btnNext");
  EXPECT_EQ(Value(s, "CurrentMapZoom"), "1.3");
  EXPECT_FLOAT_EQ(S::GetMapZoomSetting(gc->songID), 1.3f);
  EXPECT_FLOAT_EQ(gc->StageMap()->transform()->localScale.x, before) << "the map waits for the panel to close";
  ASSERT_NE(FpsCounter::ins.get(), nullptr);
  // The counter is forced on first, so finding it hidden later is the work of the closing panel
  // and not its earlier state.
  FpsCounter::ins->ShowFPS(true);

  Click(s, "btnClose");
  EXPECT_FALSE(s->gameObject()->activeSelf());
  // The scale is proportional to the zoom, so dividing by 1.2 gives the map's own scale and
  // multiplying by 1.3 the new one: a map of scale 1 goes from 1.2 to 1.3.
  EXPECT_FLOAT_EQ(gc->StageMap()->transform()->localScale.x, before / 1.2f * 1.3f);
  EXPECT_FALSE(FpsCounter::ins->isShowing) << "the HUD switch hides the counter when the panel closes";
  auto* ui = Object::FindObjectOfType<GameUI>();
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->hudContainer->Find("TimeBar")->gameObject()->activeSelf());

  // Opened again from the pause screen's button.
  ASSERT_TRUE(SettingsScreen::Open());
  // The panel is closed by code here, so that the button on the pause screen is what brings it
  // back.
  SettingsScreen::Close();
  ui->buttonPause->GetComponent<Button>()->Press();
  Transform* settingsButton = ui->transform()->Find("PauseDock/PauseScreen/btnSettings");
  ASSERT_NE(settingsButton, nullptr);
  EventSystem::PointerClick(settingsButton->gameObject());
  // It is the same controller as at the start: closing only deactivates the panel, and opening it
  // again over the same play wakes it.
  EXPECT_TRUE(s->gameObject()->activeSelf());
}

TEST_F(SettingsScreenTest, TheRepeatTouchEffectsSwitchReachesThePlayAtItsLoadAndFromThePanel) {
  GameConfig::AUTO_PLAY = true;
  // Written before the scene loads, so the play has to pick the choice up by itself, with no panel
  // there to pass it on.
  S::SetIsTouchEffectRepeatingEnable(false);
  LoadGameScene();
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20));
  // The wiring hands out a general feedback pointer; the cast gives null if the play runs with
  // some other kind, and the test stops there.
  auto* feedback = dynamic_cast<SceneFeedback*>(gc->Wiring().feedback);
  ASSERT_NE(feedback, nullptr);
  EXPECT_FALSE(feedback->isTouchEffectRepeatingEnable) << "the stored choice holds from the load";
  SettingController* s = SettingsScreen::Open();
  ASSERT_NE(s, nullptr);
  RunFrame();
  Click(s, "settingTouchEffectRepeating/CheckBox");
  EXPECT_TRUE(S::IsTouchEffectRepeatingEnable());
  EXPECT_TRUE(feedback->isTouchEffectRepeatingEnable) << "and a flip over the play reaches it";
}

TEST_F(SettingsScreenTest, RowsThatCycleWrapAtBothEnds) {
  // Of the configured languages only those with texts are offered: English
  // and French, at 1 and 3 of the list.
  S::SetCurrentLanguage(3);
  // A stored value outside the two directions. The first flip below must still land on 1 and the
  // second on 0, so a stray number does not stick.
  Settings::SetInt("currentNoteDirection", 5);
  SettingController* s = OpenAlone();
  EXPECT_FALSE(At(s, "CurrentMapZoom")->activeSelf()) << "no play, no song zoom";
  EXPECT_EQ(Value(s, "Language"), "Français");
  Click(s, "Language/btnNext");
  EXPECT_EQ(S::CurrentLanguage(), 1) << "past the list's end, round to English";
  EXPECT_EQ(Value(s, "Language"), "English");
  Click(s, "Language/btnPrevious");
  EXPECT_EQ(S::CurrentLanguage(), 3) << "back round the start, past the languages without texts";
  Click(s, "Language/btnNext");  // English again, for the rows below
  EXPECT_EQ(S::CurrentLanguage(), 1);

  // The number of levels comes from the engine's list, so the test holds when a level is added.
  // From n - 1 the next step must give 0, and from 0 the previous one n - 1.
  const int n = static_cast<int>(QualitySettings::names.size());
  S::SetQuality(n - 1);
  Click(s, "Quality/btnNext");
  EXPECT_EQ(S::Quality(), 0);
  // The stored choice and the engine's active level are kept apart, so both are checked after each
  // press.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(Value(s, "Quality"), QualitySettings::names[0]);
  Click(s, "Quality/btnPrevious");
  EXPECT_EQ(S::Quality(), n - 1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), n - 1);

  EXPECT_EQ(Value(s, "Server"), "S1");
  // There are two servers, so a step either way swaps them; the store keeps the choice as a flag
  // for the main one.
  Click(s, "Server/btnNext");
  EXPECT_EQ(Value(s, "Server"), "S2");
  EXPECT_FALSE(S::IsUseMainServer());
  Click(s, "Server/btnPrevious");
  EXPECT_EQ(Value(s, "Server"), "S1");

  Click(s, "settingNoteDirection/btnFlip");
  EXPECT_EQ(S::CurrentNoteDirection(), 1);
  Click(s, "settingNoteDirection/btnFlip");
  EXPECT_EQ(S::CurrentNoteDirection(), 0);

  // One step down from 0.05 would give -0.05, which has to stop at 0. Three steps up from there
  // read 0.3, so the text also hides the rounding error of adding 0.1 three times.
  S::SetCommonMapZoom(0.05f);
  Click(s, "CommonMapZoom/btnPrevious");
  EXPECT_FLOAT_EQ(S::CommonMapZoom(), 0) << "never below 0";
  for (int i = 0; i < 3; ++i) Click(s, "CommonMapZoom/btnNext");
  EXPECT_EQ(Value(s, "CommonMapZoom"), "0.3");
}

TEST_F(SettingsScreenTest, ClosingRefreshesTheLoadedScenesTextsOnlyWhenTheLanguageChanged) {
  int panelRefreshes = 0, everywhere = 0;
  // The hook gets the object whose texts to refresh, or null for all loaded scenes; the two cases
  // are counted separately.
  S::refreshTranslatedTexts = [&](GameObject* under) { under ? ++panelRefreshes : ++everywhere; };
  SettingController* s = OpenAlone();
  // The first fill may refresh more than once, so later counts are measured from here and not from
  // a fixed number.
  const int atStart = panelRefreshes;
  EXPECT_GE(atStart, 1) << "the panel's own texts at its first fill";
  Click(s, "btnClose");
  EXPECT_EQ(everywhere, 0);

  // Each opening takes the language of that moment as its starting point. This round steps away
  // and back, so closing finds no difference; the next one steps once and must refresh everywhere
  // exactly once.
  SettingsScreen::Open();
  Click(s, "Language/btnNext");
  EXPECT_EQ(panelRefreshes, atStart + 1) << "the panel follows each step at once";
  Click(s, "Language/btnPrevious");
  Click(s, "btnClose");
  EXPECT_EQ(everywhere, 0) << "back where it was when the panel opened";

  SettingsScreen::Open();
  Click(s, "Language/btnNext");
  Click(s, "btnClose");
  EXPECT_EQ(everywhere, 1);
  // The lambda refers to the two counters above, so it must go before they do.
  S::refreshTranslatedTexts = nullptr;
}

TEST_F(SettingsScreenTest, A144HzScreenOffersItsRateAndKeepsTheDefaultUntilAnArrow) {
  // Two modes of the same size that differ only in rate. The faster one joins the fixed 30 and 60
  // as a third choice.
  Screen::set_resolutions({{720, 1280, 60}, {720, 1280, 144}});
  SettingController* s = OpenAlone();
  EXPECT_EQ(s->fpsOptions, (std::vector<int>{30, 60, 144}));
  // The default of 120 is shown although it is not among the choices, and nothing replaces it
  // until an arrow is pressed.
  EXPECT_EQ(Value(s, "FPS"), "120");
  // With 120 missing from 30, 60, 144, stepping back lands on the last entry, 144, and not on the
  // nearest lower one. From 144 the next step wraps to 30.
  Click(s, "FPS/btnPrevious");
  EXPECT_EQ(S::FPS(), 144);
  EXPECT_EQ(Application::targetFrameRate, 144);
  EXPECT_EQ(Value(s, "FPS"), "144");
  Click(s, "FPS/btnNext");
  EXPECT_EQ(S::FPS(), 30);

  // A 60 Hz screen: two choices, cycling.
  Settings::DeleteKey("setting_fps");
  // Deleting the key clears only the stored rate; values held in the process are reset separately,
  // or the second half would start from the first half's choice.
  S::ResetProcessValues();
  Screen::set_resolutions({{720, 1280, 60}});
  // The choices are made for each panel, so it takes a fresh one to see the new screen.
  s = OpenAlone();
  EXPECT_EQ(Value(s, "FPS"), "60");
  Click(s, "FPS/btnNext");
  EXPECT_EQ(Value(s, "FPS"), "30");
  Click(s, "FPS/btnNext");
  EXPECT_EQ(Value(s, "FPS"), "60");
}

TEST_F(SettingsScreenTest, ClearingCachedDataDeletesTheFilesAndExpiresBothSongLists) {
  const std::string data = Application::persistentDataPath();
  const std::string banners = data + "/" + S::kCacheImageFolder;
  // A neighbour of the data folder whose path starts with the same characters, so a check that
  // only compared the beginnings of paths would wrongly count it as inside.
  const std::string outside = dataDir() + "-outside";
  fs::create_directories(banners);
  fs::create_directories(outside);
  std::ofstream(banners + "/banner.png") << "png";
  std::ofstream(outside + "/keep.txt") << "keep";
  for (const std::string& path :
       {SongData::AbsoluteCachedSongDataAssetPath(), SongData::AbsoluteCachedSongDataAdsAssetPath()}) {
    // An ofstream does not create folders; without this the write would fail silently and the
    // later check for a deleted file would prove nothing.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "cached";
  }
  // Both stamps start at some other date, so the clearing has to overwrite them; the earliest
  // possible date is what marks a list as expired.
  Settings::SetString("CachedSongDataKey", "12/30/2026 10:00");
  Settings::SetString("CachedSongDataAdsKey", "12/30/2026 10:00");
  SettingController* s = OpenAlone();
  Click(s, "btnClearCachedData");
  EXPECT_FALSE(fs::exists(banners));
  EXPECT_FALSE(fs::exists(SongData::AbsoluteCachedSongDataAssetPath()));
  EXPECT_FALSE(fs::exists(SongData::AbsoluteCachedSongDataAdsAssetPath()));
  EXPECT_TRUE(fs::exists(outside + "/keep.txt")) << "nothing outside the data folder";
  EXPECT_EQ(Settings::GetString("CachedSongDataKey"), "01/01/0001 00:00");
  EXPECT_EQ(Settings::GetString("CachedSongDataAdsKey"), "01/01/0001 00:00");
  // Comparing the whole list also shows that one press gives one toast, with no failure reported
  // before it.
  EXPECT_EQ(toasts, std::vector<std::string>{"Successfully"});
  // Files that are already gone count as cleared, so a second press succeeds too.
  Click(s, "btnClearCachedData");  // nothing left to delete
  EXPECT_EQ(toasts.back(), "Successfully");
  // This folder lies beside the test's data folder, so the test removes it itself.
  fs::remove_all(outside);
}

TEST_F(SettingsScreenTest, AStepThatCannotDeleteIsReportedNotCalledASuccess) {
  const std::string banners = Application::persistentDataPath() + "/" + S::kCacheImageFolder;
  fs::create_directories(banners);
  const std::string stuck = banners + "/banner.png";
  std::ofstream(stuck) << "png";
  if (!SetUndeletable(stuck, true)) GTEST_SKIP() << "this file system cannot keep a file from deletion";
  struct Release {
    std::string path;
    // Runs on every way out, a failed ASSERT included. With the mark still on, the file could not
    // be deleted when the test's folder is cleaned up.
    ~Release() { SetUndeletable(path, false); }
  } release{stuck};
  Settings::SetString("CachedSongDataKey", "12/30/2026 10:00");
  SettingController* s = OpenAlone();
  Click(s, "btnClearCachedData");
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_NE(toasts[0], "Successfully");
  // The image step fails, yet the song list is still expired: the steps do not depend on each
  // other, and the failure only changes the toast.
  EXPECT_EQ(Settings::GetString("CachedSongDataKey"), "01/01/0001 00:00") << "the other steps still ran";
}

TEST_F(SettingsScreenTest, ClearingAllDataAsksFirstThenEmptiesTheFileAndReloadsHome) {
  const std::string file = dataDir() + "/settings.db";
  // A real database file takes the place of the fixture's settings, so the test can look at what
  // reached the disk.
  ASSERT_TRUE(Settings::Open(file));
  auto popup = std::make_shared<RecordingPopup>();
  SceneFlowServices::popup = popup;
  S::SetVolumeLevel(3);
  // The volume lives twice, as a stored level and as a running value: 3 goes with 0.3 and the
  // default 10 with 1. Clearing has to put both back.
  S::CurrentVolume = 0.3f;
  PlayerDataStore::SetPlayerCoin(250);
  SettingController* s = OpenAlone();
  Click(s, "btnClearData");
  ASSERT_EQ(popup->titles.size(), 1u);
  EXPECT_EQ(S::VolumeLevel(), 3) << "nothing goes before the answer";
  popup->Press("No");
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 250);

  Click(s, "btnClearData");
  popup->Press("Yes");
  EXPECT_EQ(S::VolumeLevel(), 10);
  EXPECT_FLOAT_EQ(S::CurrentVolume, 1);
  // A second store opened on the same file sees only what was really written, so a deletion still
  // waiting in memory would fail here.
  EXPECT_FALSE(SqliteSettingsStore::Open(file)->Find("volume_level")) << "flushed at once";
  // The load of Home is only asked for by the press and takes effect in the frames that follow.
  RunFrames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Home");
  Settings::Close();
}

TEST_F(SettingsScreenTest, FiveTapsInADebugBuildLoadHomeInDebugMode) {
  SettingController* s = OpenAlone();
  EXPECT_FALSE(At(s, "DebugPanel")->activeSelf());
  GameConfig::DEBUG_MODE_ENABLE = 0;
  // Six taps, one more than needed, so a wrong count cannot pass for the configuration switch
  // doing its job.
  for (int i = 0; i < 6; ++i) Click(s, "txtVersion");
  EXPECT_FALSE(PlayerDataStore::ThisRun().debugMode) << "switched off by configuration";
  EXPECT_TRUE(toasts.empty());

  GameConfig::DEBUG_MODE_ENABLE = 1;
  engine::SlotRestore keep{DebugBuild::toolsEnabled};
  // Two gates must both be open: the configuration is already on here, and the build's own flag
  // alone keeps debug mode shut.
  DebugBuild::toolsEnabled = 0;
  EXPECT_FALSE(S::DebugModeAllowed()) << "release builds stay closed whatever the configuration says";
  DebugBuild::toolsEnabled = 1;
  ASSERT_TRUE(S::DebugModeAllowed());
  // Four taps must not be enough, which also shows that the six refused ones above left no count
  // behind.
  for (int i = 0; i < 4; ++i) Click(s, "txtVersion");
  EXPECT_FALSE(PlayerDataStore::ThisRun().debugMode);
  Click(s, "txtVersion");
  EXPECT_TRUE(PlayerDataStore::ThisRun().debugMode);
  EXPECT_EQ(toasts, std::vector<std::string>{"Debug mode enabled!"});
  RunFrames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Home");

  // The next panel opens with its debug panel; the typed address is kept, never used.
  s = OpenAlone();
  EXPECT_EQ(s->debugTapCount, 0);
  ASSERT_TRUE(At(s, "DebugPanel")->activeSelf());
  EXPECT_TRUE(s->settingEnableRemoteConfig->isEnable);
  Click(s, "DebugPanel/settingEnableRemoteConfig/CheckBox");
  EXPECT_EQ(Settings::GetInt("is_enable_remote_config", -1), 0);
  InputField* field = s->debugSongDataUrl.get();
  // The address is stored when editing ends, so the field has to be activated, filled and then
  // deactivated as a player would do it.
  field->ActivateInputField();
  field->set_text("http://127.0.0.1:9/songs");
  field->DeactivateInputField();
  EXPECT_EQ(Settings::GetString("DEBUG_SONGDATAURL"), "http://127.0.0.1:9/songs");
  EXPECT_EQ(PlayerDataStore::GetDebugSongDataUrl(), "");
}

// The developers' rows: hidden from the panel's first frame on, and in debug
// mode clear of the version line they are opened by, tall or wide.
TEST_F(SettingsScreenTest, TheDebugRowsStayOffTheVersionLine) {
  // Loaded directly because OpenAlone would already run the first frame, and this check is about
  // the state before it.
  ASSERT_TRUE(SceneManager::LoadSceneNow(SettingsScreen::kSceneName));
  auto* first = Object::FindObjectOfType<SettingController>();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(At(first, "DebugPanel")->activeInHierarchy()) << "before the panel's first frame";

  PlayerDataStore::ThisRun().debugMode = true;
  for (auto [width, height] : {std::pair{450, 800}, std::pair{1080, 1920}, std::pair{800, 450}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    // The size is set before the panel loads, so each pass lays out a new panel for it.
    Screen::SetResolution(width, height);
    SettingController* s = OpenAlone();
    RunFrame();  // a wide window's places
    // Hidden rows would make the overlap check below meaningless, so they must really be showing
    // first.
    ASSERT_TRUE(At(s, "DebugPanel")->activeInHierarchy());
    const Rect version = RectGeometry::WorldRect(static_cast<RectTransform*>(At(s, "txtVersion")->transform()));
    for (const char* row : {"settingEnableRemoteConfig", "settingEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA",
                            "settingEnableRemoteConfig_CHARACTER_CLOUD_URL", "debugSongDataUrl"}) {
      auto* rect = static_cast<RectTransform*>(At(s, std::string("DebugPanel/") + row)->transform());
      EXPECT_FALSE(RectGeometry::WorldRect(rect).Overlaps(version)) << row;
    }
  }
}

TEST_F(SettingsScreenTest, AStoredSwitchIsOnOnlyAtOneAndMutesTheMusicGroup) {
  auto mixer = std::make_shared<AudioMixer>("Main");
  mixer->ExposeParameter("Music Volume", 0, mixer->AddGroup("Music"));
  SoundManager::Instance()->mainMixer = Ref<AudioMixer>(mixer.get());
  auto make = [](const char* key) {
    GameObject* go = GameObject::Create("Switch");
    // The object stays inactive while it is put together, because the component reads its key and
    // its two pictures when it wakes; activating it last makes sure they are there.
    go->SetActive(false);
    auto* sw = go->AddComponent<Setting>();
    sw->settingName = key;
    sw->on = GameObject::Create("on", go->transform());
    sw->off = GameObject::Create("off", go->transform());
    go->SetActive(true);
    return sw;
  };
  // Starts at a value that neither outcome has, so a reading of -80 or 0 must come from the mixer.
  float db = 1;
  Setting* fresh = make("music_switch");
  EXPECT_TRUE(fresh->isOn);
  EXPECT_TRUE(fresh->on->activeSelf());
  EXPECT_FALSE(fresh->off->activeSelf());
  // Turning the switch off stores 0, swaps the two pictures and takes the music group down to -80
  // dB; the second press brings back 1 and 0 dB.
  fresh->ChangeSetting();
  EXPECT_EQ(Settings::GetInt("music_switch", -1), 0);
  EXPECT_FALSE(fresh->on->activeSelf());
  EXPECT_TRUE(fresh->off->activeSelf());
  ASSERT_TRUE(mixer->GetFloat("Music Volume", db));
  EXPECT_FLOAT_EQ(db, -80);
  fresh->ChangeSetting();
  EXPECT_EQ(Settings::GetInt("music_switch", -1), 1);
  ASSERT_TRUE(mixer->GetFloat("Music Volume", db));
  EXPECT_FLOAT_EQ(db, 0);

  Settings::SetInt("other_switch", 2);
  EXPECT_FALSE(make("other_switch")->isOn) << "2 is off here, unlike the store's flags";
}

TEST_F(SettingsScreenTest, EveryStepperCaptionEndsClearOfItsLeftArrow) {
  for (auto [width, height] : {std::pair{450, 800}, std::pair{800, 450}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Screen::SetResolution(width, height);
    SettingController* s = OpenAlone();
    RunFrame();  // a wide window's places
    Transform* content = s->transform()->Find("Canvas/SafeArea/PanelDock/PanelDockFit/ScrollView/Content");
    ASSERT_TRUE(content);
    int steppers = 0;
    for (Transform* row : content->children()) {
      // Rows without a caption or a left arrow give null here and are passed over, so only
      // steppers are measured.
      auto* caption = dynamic_cast<RectTransform*>(row->Find("caption"));
      auto* arrow = dynamic_cast<RectTransform*>(row->Find("btnPrevious"));
      if (!caption || !arrow) continue;
      ++steppers;
      const Rect c = RectGeometry::WorldRect(caption), a = RectGeometry::WorldRect(arrow);
      // A caption as long as its box ("Zone de frappe") keeps a gap to the arrow.
      EXPECT_LE(std::max(c.xMin(), c.xMax()), std::min(a.xMin(), a.xMax()) - 3) << row->gameObject()->name;
    }
    // Without a minimum count, a renamed child would make the loop skip the rows and the test pass
    // without measuring them.
    EXPECT_GE(steppers, 8);
  }
}

}  // namespace
}  // namespace game
