/*
 * Supplies the doubles and the base fixture that play screen tests share. The host, the advert
 * double and the sound hooks write to one list of strings, so a test can check which calls were
 * made, how often and in what order. SetUp wires that list in before a test creates its screen.
 * The helpers that make and describe notes meet in a table keyed by object name, through which a
 * cloned note still finds its lane and direction.
 */
#pragma once
// A play scene for the in-play display and the end-of-play screens: a
// recording play controller that installs itself as the play's hosts,
// is handed down by the scene, recording adverts and sound hooks, and a level
// controller with one song.
#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelController.h"
#include "core/play/revive/PlayPanelServices.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/stage/MapData.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/time/Time.h"

namespace game {

// One object stands behind four interfaces. Queries return the public fields, which a test sets
// beforehand; commands mostly just log their name and arguments.
class RecordingPlayHost : public Behaviour,
                          public IGameUIHost,
                          public IPreGameOverHost,
                          public IRevivalController,
                          public IReplayController {
 public:
  RecordingPlayHost() = default;
  RecordingPlayHost(const RecordingPlayHost&) = default;

  // Must be set before the first logged call, since Log follows it without a check. PlayScreenTest
  // sets it right after adding the component, which works because Awake logs nothing.
  std::vector<std::string>* calls = nullptr;
  ScoreInfo scoreInfo;
  bool versus = false;
  Ref<Transform> tapAreas[2];
  Ref<MapData> map;
  int bpm = 120;
  Vector3 perfectLine{0, -3, 0};
  std::vector<Vector3> lanes{{-3, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {3, 0, 0}};
  std::vector<std::vector<std::shared_ptr<Sprite>>> touchEffects;
  bool noteDownToUp = false;
  // Lane and direction of each note object by name.
  std::map<std::string, PreGameOverNoteInfo> notes;

  void Log(const std::string& s) { calls->push_back(s); }

  // It answers for the play itself, handed down the scene as the play scene
  // hands down its own, for as long as it lives.
  void Awake() override {
    engine::Dependencies::OfScene().Provide<IGameUIHost>(this);
    engine::Dependencies::OfScene().Provide<IPreGameOverHost>(this);
  }

  ScoreInfo GetScoreInfo() override { return scoreInfo; }
  bool IsTwoDrummelPlay() override { return versus; }
  Transform* GetTapArea(int index) override { return tapAreas[index].get(); }
  // to_string writes six decimals and the first three characters are kept, so 0.25 becomes
  // "0.250000" and is logged as "0.2": cut, not rounded.
  void UpdateTapAreaPosition(float d) override { Log("UpdateTapAreaPosition(" + std::to_string(d).substr(0, 3) + ")"); }
  MapData* GetMapData() override { return map.get(); }
  int GetBpm() override { return bpm; }
  void SetVolume(bool isVoice, float f) override {
    Log(std::string("SetVolume(") + (isVoice ? "voice" : "inst") + "," + std::to_string(f).substr(0, 3) + ")");
  }
  void PauseGame() override { Log("PauseGame"); }
  void ResumeGame() override { Log("ResumeGame"); }
  void GoToHome() override { Log("GoToHome"); }
  void CheckAndShowRevivalPopup() override { Log("CheckAndShowRevivalPopup"); }
  void Revival(bool half) override { Log(half ? "Revival(half)" : "Revival(full)"); }
  void gameOver() override { Log("gameOver"); }
  void StartLoadNextLevel() override { Log("StartLoadNextLevel"); }
  void ReplayLevel() override { Log("ReplayLevel"); }

  void StartSlowMotion() override {
    // Really changes the time scale rather than only logging it, so game time runs at half the
    // speed of the frames until FinishSlowMotion sets it back to 1.
    Time::set_timeScale(0.5f);
    Log("StartSlowMotion");
  }
  void FinishSlowMotion() override {
    Time::set_timeScale(1);
    Log("FinishSlowMotion");
  }
  // Ignores its flag: either value gets the same line.
  Vector3 GetPerfectAreaPosition(bool) override { return perfectLine; }
  std::vector<Vector3> GetDefaultBoxPositions() override { return lanes; }
  std::vector<std::vector<std::shared_ptr<Sprite>>> GetTouchEffectSprites() override { return touchEffects; }
  bool IsNoteDownToUp() override { return noteDownToUp; }
  Transform* ControllerNode() override { return transform(); }
  GameObject* CreateSquareNote(int lane) override;
  PreGameOverNoteInfo DescribeNote(GameObject* note) override;
  // The cast drops the fraction, so 12.9 is logged as UpdateBar(12).
  void UpdateHealthBar(float d) override { Log("UpdateBar(" + std::to_string(static_cast<int>(d)) + ")"); }
  void PlayerMissNote(int lane) override { Log("MissNote(" + std::to_string(lane) + ")"); }
};

// Answers each advert request as the test says, at once.
class RecordingScreenAds : public IPlayScreenAds {
 public:
  enum class Outcome { Success, Failed, Skipped };
  Outcome rewardedOutcome = Outcome::Success;
  bool plainShown = false;
  bool rewardedInterstitialReady = false;
  // Holds the close callback of an advert that counted as shown, so that a test decides when it
  // closes. With plainShown false the callback is dropped and never runs.
  std::function<void()> pendingClose;
  std::vector<std::string>* calls = nullptr;

  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown, std::function<void()> onClosed) override {
    calls->push_back(isMain ? "ShowAdsAndLoading(main)" : "ShowAdsAndLoading");
    // onShown runs before pendingClose is stored, so code inside it still sees the value from an
    // earlier request.
    if (onShown) onShown(plainShown);
    if (plainShown) pendingClose = onClosed;
  }
  void ShowRewardedAd(std::function<void()> ok, std::function<void()> failed, std::function<void()> skipped,
                      bool hideLoading) override {
    calls->push_back(hideLoading ? "ShowRewardedAd(hide loading)" : "ShowRewardedAd");
    // Just one of the three runs, before this method returns. It is called without a null check,
    // so a caller must pass a real function for the outcome that is set.
    if (rewardedOutcome == Outcome::Success) ok();
    if (rewardedOutcome == Outcome::Failed) failed();
    if (rewardedOutcome == Outcome::Skipped) skipped();
  }
  bool IsRewardedInterstitialAdReady() override { return rewardedInterstitialReady; }
  void showBannerView(bool) override { calls->push_back("showBanner"); }
  void hideBannerView(bool) override { calls->push_back("hideBanner"); }
};

class PlayScreenTest : public engine::EngineTest {
 protected:
  // Lists every slot that SetUp fills, among others. Those slots hold lambdas that capture this
  // fixture or a pointer to its ads member. Being the first member here, it is destroyed after the
  // others.
  engine::SlotRestore keep{PlayPanelServices::endLoading,       PlayPanelServices::stopBGM,
                           PlayPanelServices::songTime,         PlayScreenServices::ads,
                           PlayScreenServices::playSfxClip,     PlayScreenServices::playSfx,
                           PlayScreenServices::playBgmTemp,     PlayScreenServices::translateContent,
                           PlayScreenServices::translateKey,    PlayScreenServices::showCommonPopup,
                           PlayScreenServices::hideCommonPopup, PlayScreenServices::showFpsCounter};
  void SetUp() override {
    EngineTest::SetUp();
    // This flag belongs to the run and not to the fixture, so it is cleared before and after each
    // test.
    PlayerDataStore::ThisRun().freeRevivalUsed = false;
    ads.calls = &calls;
    PlayScreenServices::ads = &ads;
    PlayScreenServices::playSfx = [this](const std::string& name, float v) {
      // Four characters of the volume are kept, so 0.1 is logged as "@0.10". Expected strings in
      // the tests depend on this width.
      calls.push_back("SFX " + name + "@" + std::to_string(v).substr(0, 4));
    };
    PlayScreenServices::playSfxClip = [this](AudioClip* clip) { calls.push_back("SFX clip " + clip->name); };
    PlayPanelServices::endLoading = [this](float s) {
      calls.push_back("EndLoading(" + std::to_string(s).substr(0, 3) + ")");
    };
    PlayPanelServices::stopBGM = [this] { calls.push_back("StopBGM"); };
    // Reads the field on each call, so a test can move the song time after SetUp. The component
    // passed in makes no difference.
    PlayPanelServices::songTime = [this](const engine::Component&) { return songTime; };
    host = Create("Play")->AddComponent<RecordingPlayHost>();
    host->calls = &calls;
    // The host hands out only its other two interfaces in Awake; these two are provided here.
    engine::Dependencies::OfScene().Provide<IRevivalController>(host);
    engine::Dependencies::OfScene().Provide<IReplayController>(host);
    level = Create("Level")->AddComponent<LevelController>();
    level->listSong = {std::make_shared<Song>("s1", "s1", "Night Run", "Kit", true, false, true, true)};
    level->currentSongId = 0;
  }
  void TearDown() override {
    PlayerDataStore::ThisRun().freeRevivalUsed = false;
    EngineTest::TearDown();
  }
  // Matches a whole entry, not a part: "ShowAdsAndLoading" does not find
  // "ShowAdsAndLoading(main)".
  bool Called(const std::string& s) const { return std::find(calls.begin(), calls.end(), s) != calls.end(); }
  int CountOf(const std::string& s) const { return static_cast<int>(std::count(calls.begin(), calls.end(), s)); }

  std::vector<std::string> calls;
  RecordingScreenAds ads;
  float songTime = 40;
  RecordingPlayHost* host = nullptr;
  LevelController* level = nullptr;
};

// Gives out the note inactive, so the caller has to switch it on. It also records the lane under
// "square" for DescribeNote; a second note takes over that entry. Defined outside the class in a
// header, it needs inline so that several test sources can include it.
inline GameObject* RecordingPlayHost::CreateSquareNote(int lane) {
  auto* note = GameObject::Create("square", transform());
  note->SetActive(false);
  GameObject::Create("icon", note->transform())->AddComponent<SpriteRenderer>();
  notes["square"] = {lane, false, 0, nullptr};
  return note;
}

inline PreGameOverNoteInfo RecordingPlayHost::DescribeNote(GameObject* note) {
  PreGameOverNoteInfo info;
  std::string name = note->name;
  // A clone carries the name of its source plus a suffix, so "note(Clone)" is looked up as "note".
  if (auto pos = name.find("(Clone)"); pos != std::string::npos) name = name.substr(0, pos);
  if (auto it = notes.find(name); it != notes.end()) info = it->second;
  // The icon is taken from the object passed in and not from the table, so a clone reports its own
  // renderer and not that of its source. This also runs for a name the table lacks, which
  // otherwise gets default values.
  for (auto* r : note->GetComponentsInChildren<SpriteRenderer>(true))
    if (r->gameObject()->name == "icon") info.icon = r;
  return info;
}

}  // namespace game
