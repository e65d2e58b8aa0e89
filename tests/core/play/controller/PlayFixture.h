/*
 * Builds a playable scene around a GameController, with recorders in place of feedback, outcome
 * and leaderboard, so tests can drive a play by time and touches and read back what it did. SetUp
 * makes the level, music clock, lanes and templates first, then the controller, and last hands it
 * its wiring. A test usually fills music.notes, calls StartPlay, queues touches with Tap at times
 * from HitTime, and moves on with RunTo. HitTime depends on the start time that StartPlay stores,
 * so StartPlay has to come first.
 */
#pragma once
// A headless play scene: four lane anchors at y 10, the tap line at y -3,
// the screen from -8 to 12, plain short and long note templates and a chart
// played against its own clock. Touch positions are world units (no camera).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/stage/BoostState.h"
#include "engine/input/Input.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"

namespace game {

// Keeps calls instead of showing anything. The four lane animations share one list, told apart by
// a kind word, so their order relative to each other is kept too.
class RecordingFeedback : public IPlayFeedback {
 public:
  std::vector<std::tuple<std::string, int, bool>> anims;
  std::vector<std::tuple<TextScoreBonusEffect::RatingState, std::string, std::string, int>> texts;
  int touchEffects = 0;
  void PlayTouchAnim(int lane, bool s) override { anims.emplace_back("touch", lane, s); }
  void PlayMissAnim(int lane, bool s) override { anims.emplace_back("miss", lane, s); }
  void StartLongTouchAnim(int lane, bool s) override { anims.emplace_back("long", lane, s); }
  void EndLongTouchAnim(int lane, bool s) override { anims.emplace_back("endlong", lane, s); }
  void TouchEffect(int, Vector3, bool) override { ++touchEffects; }
  void HitText(TextScoreBonusEffect::RatingState k, const std::string& combo, const std::string& timing,
               int order) override {
    texts.emplace_back(k, combo, timing, order);
  }
  int Count(const std::string& kind) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise. The kind must be spelled exactly as in
    // the overrides above, or the count is silently 0.
    for (auto& a : anims) n += std::get<0>(a) == kind;
    return n;
  }
};

// Scene changes are noted by name and not carried out, so a test goes on running in the same scene
// after the play has asked to leave.
class RecordingOutcome : public IPlayOutcomeSink {
 public:
  std::vector<std::tuple<int, bool, bool>> scores;
  std::vector<std::string> scenes;
  void AddScore(int score, bool custom, bool ranked) override { scores.emplace_back(score, custom, ranked); }
  void LoadScene(const std::string& name) override { scenes.push_back(name); }
};

class RecordingLeaderboard : public IPPLeaderboard {
 public:
  std::vector<PlayerPPPost> posts;
  std::vector<int> totals;
  void PostPlayerPP(const PlayerPPPost& post, std::function<void()> ok, std::function<void()>) override {
    posts.push_back(post);
    // Success is reported at once, inside the call, so whatever the play does on success has
    // happened by the time the post returns. PostTotalPP below calls neither of its callbacks.
    if (ok) ok();
  }
  void PostTotalPP(int total, std::function<void()>, std::function<void()>) override { totals.push_back(total); }
};

class PlayFixture : public engine::EngineTest {
 protected:
  GameController* gc = nullptr;
  LevelController* level = nullptr;
  // The controller gets raw pointers to these members. They outlive its use of them, since
  // TearDown runs before the fixture object is destroyed.
  ChartPlayMusic music;
  PlayHealthBar health;
  RecordingFeedback feedback;
  RecordingOutcome outcome;
  std::shared_ptr<RecordingLeaderboard> leaderboard = std::make_shared<RecordingLeaderboard>();
  double startTime = 0;
  static constexpr float kPerfectY = -3;
  static constexpr float kFrame = 1.0f / 200.0f;

  void SetUp() override {
    EngineTest::SetUp();
    // These switches are static and outlive a test, so they are set here and put back in TearDown;
    // otherwise one test's auto play could leak into the next.
    GameConfig::AUTO_PLAY = false;
    GameController::ClearAutoPlayTrigger();
    GameController::SetDebugNotDie(false);
    Input::set_touchSupported(true);
    SetFrameStep(kFrame);
    GameObject* lv = Create("Level");
    level = lv->AddComponent<LevelController>();
    level->gameDifficultMode = Difficulty::normal;

    Create("MusicClock")->AddComponent<ChartMusicClock>()->music = &music;
    GameObject* root = Create("Game");
    Transform* container = Create("Boxes", root->transform())->transform();
    for (int i = 0; i < 4; ++i) {
      Transform* a = Create("Lane" + std::to_string(i), root->transform())->transform();
      // Lanes 0 to 3 stand at x -3, -1, 1 and 3. LanePoint repeats this formula, so the two must
      // change together or taps will miss their lanes.
      a->localPosition = Vector3(-3.0f + 2.0f * static_cast<float>(i), 10, 0);
      anchors.push_back(a);
    }
    Transform* tap = Create("TapArea", root->transform())->transform();
    tap->localPosition = Vector3(0, kPerfectY, 0);
    Transform* top = Create("Top", root->transform())->transform();
    top->localPosition = Vector3(0, 12, 0);
    Transform* bottom = Create("Bottom1", root->transform())->transform();
    bottom->localPosition = Vector3(0, -8, 0);
    shortTemplate = Create("Box", root->transform());
    shortTemplate->AddComponent<BoxBase>();
    // Switched off once the component is on, so the template itself doesn't take part in the scene
    // as a note.
    shortTemplate->SetActive(false);
    longTemplate = Create("LongBox", root->transform());
    longTemplate->AddComponent<BoxBase>();
    longTemplate->SetActive(false);

    // A virtual call is fine here because SetUp runs on the fully built fixture, so a subclass's
    // override is the one used.
    gc = MakeController(root);
    gc->HandSession(std::make_shared<PlaySession>(level));
    PlayWiringStandIn::Wiring(*gc).boxsContainer = container;
    gc->SetLaneAnchors({anchors.begin(), anchors.end()});
    gc->UseTapAreas(tap, nullptr);
    PlayWiringStandIn::Wiring(*gc).topTransform = top;
    PlayWiringStandIn::Wiring(*gc).bottom1Transform = bottom;
    gc->SetNoteTemplates(shortTemplate, longTemplate);
    gc->musicController = &music;
    gc->Health().healthBar = &health;
    PlayWiringStandIn::Wiring(*gc).feedback = &feedback;
    PlayWiringStandIn::Services(*gc).outcomeSink = &outcome;
    PlayWiringStandIn::Services(*gc).ppLeaderboard = leaderboard;
    PlayWiringStandIn::Services(*gc).playerHasName = [] { return true; };
  }

  // A test that overrides controller steps adds its subclass here.
  virtual GameController* MakeController(GameObject* root) { return root->AddComponent<GameController>(); }

  void TearDown() override {
    GameConfig::AUTO_PLAY = false;
    GameController::ClearAutoPlayTrigger();
    Input::set_touchSupported(false);
    EngineTest::TearDown();
  }

  // The defaults give a short player note; a length above 0 makes it a long one.
  static BoxBaseData Note(float start, int id = 0, bool player = true, float length = 0) {
    BoxBaseData n;
    n.start_time = start;
    n.note_id = id;
    n.mustHitSection = player;
    n.length = length;
    return n;
  }

  // What the load sequence and the count-in do before the first frame.
  void StartPlay(float songLength = 0) {
    // Without a given length the song ends 3 s after the last note's start: a last note at 5 gives
    // 8, no notes give 3. It reads back(), so the notes should be in order of start time.
    if (songLength <= 0) songLength = (music.notes.empty() ? 0 : music.notes.back().start_time) + 3;
    music.songLength = songLength;
    gc->LoadConfig();
    gc->LoadDifficultyConfig(level->gameDifficultMode);
    gc->tTapAreaPosition = gc->TapArea()->position();
    gc->UpdateDistanceMoving();
    gc->ResetPlayState();
    health.Reset(gc->healthTuning.StartMaxHealth(0));
    gc->PrewarmPools();
    gc->BeginPlay();
    music.Play(gc->songClock.travel);
    // Taken with no frame between it and the music's start, so HitTime counts from the same
    // instant as the song.
    startTime = Time::unscaledTimeAsDouble();
  }

  // Unscaled time at which a note starting at `start` sits on the tap line, plus an offset.
  double HitTime(float start, float offsetSeconds = 0) const {
    // With startTime 10, a travel of 1 and a note at 2, the sum is 13 plus the two configured
    // delays. A negative offset gives an early hit, a positive one a late hit.
    return startTime + gc->songClock.travel + start + GameConfig::DELAY_TIME_CUSTOM_DEFAULT +
           GameConfig::DELAY_TIME_PLAY_MUSIC + offsetSeconds;
  }
  static Vector2 LanePoint(int lane) { return Vector2(-3.0f + 2.0f * static_cast<float>(lane), kPerfectY); }
  void Tap(double at, int lane, int finger = 0) {
    // Both events are queued ahead of time, so taps can be added before the clock runs. The finger
    // stays down 0.02 s, or four frames at kFrame; closer taps need different fingers.
    Input::timeline().Add(at, InputEvent::TouchDown(finger, LanePoint(lane)));
    Input::timeline().Add(at + 0.02, InputEvent::TouchUp(finger, LanePoint(lane)));
  }
  void RunTo(double t) {
    // The time is checked between frames, so the stop can fall up to one frame after t.
    RunUntil([&] { return Time::unscaledTimeAsDouble() >= t; }, 2000000);
  }
  std::vector<BoxBase*> LiveBoxes() {
    // A snapshot: notes that go live in later frames aren't in it, so ask again after running the
    // clock.
    std::vector<BoxBase*> out;
    gc->ForEachLiveBox([&](BoxBase* b) { out.push_back(b); });
    return out;
  }

  // Filled in lane order by SetUp, so the index is the lane number.
  std::vector<Transform*> anchors;
  GameObject* shortTemplate = nullptr;
  GameObject* longTemplate = nullptr;
};

}  // namespace game
