// The tutorial play as a player meets it: from the mode hub's story weeks
// into the tutorial week's song, the shipped chart played headless with a
// touch timeline; the player answers each hint as it comes (touches the
// note under a hand, taps a dialogue through).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/TouchScriptPlayer.h"
#include "app/UiRoute.h"
#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/TutorialController.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

using engine::GameObject;
using game::GameController;
using game::GameState;
using game::RunningPlay;
using game::TutorialController;

// No interstitial; every rewarded ad is watched to its end.
class WatchedAds : public game::test::SceneAdsDouble {
 public:
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    if (cb) cb(false);
  }
  void ShowRewardedAd(std::function<void()> reward, std::function<void()>, std::function<void()>, bool) override {
    if (reward) reward();
  }
};

// The live markers (hand or warning) of the tutorial.
int LiveMarkers() {
  int n = 0;
  for (GameObject* go : engine::Object::FindObjectsOfType<GameObject>(true))
    n += go->transform()->parent() == nullptr && (go->name.rfind(TutorialController::kHandTemplate, 0) == 0 ||
                                                  go->name.rfind(TutorialController::kWarningTemplate, 0) == 0);
  return n;
}

// The dialogue box on screen now; none when no dialogue shows.
game::Dialog* ShownDialogue() {
  for (game::Dialog* d : engine::Object::FindObjectsOfType<game::Dialog>())
    if (d->gameObject()->activeInHierarchy()) return d;
  return nullptr;
}

class TutorialPlayTest : public engine::EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    platform::PlatformServices::Start({});
    platform::PlatformServices::Install(std::make_unique<platform::FakeAnalyticsService>());
    RegisterGame();
    // As later in a run: the login bonus popup has opened by itself already.
    game::PlayerDataStore::ThisRun().loginBonusShown = true;
    game::SceneFlowServices::ads = std::make_shared<WatchedAds>();
  }

  // A player's tap on a button: down on its centre, up a frame later.
  bool Tap(const std::vector<std::string>& path) {
    GameObject* target = nullptr;
    std::optional<engine::Vector2> point;
    const bool ready = RunUntil(
        [&] {
          target = UiRoute::FindTarget(path);
          point = target ? UiRoute::ScreenCentre(target) : std::nullopt;
          return point && UiRoute::IsTappable(target, *point);
        },
        2000);
    if (!ready) return false;
    Touch(*point);
    return true;
  }
  static void Touch(engine::Vector2 point) {
    engine::Input::Inject(engine::InputEvent::TouchDown(7, point));
    RunFrame();
    engine::Input::Inject(engine::InputEvent::TouchUp(7, point));
    RunFrame();
  }

  // The mode hub, STORY MODE, the tutorial's week and START (a fresh
  // player's week is still locked: its advert opens it), as a player goes
  // there; the touches of `timeline` play into the song.
  GameController* StartTutorialWeek(const std::string& timeline) {
    engine::SceneManager::LoadSceneNow(game::SceneController::SCENE_MODE_SELECT);
    RunFrames(2);
    EXPECT_TRUE(Tap({"btnStoryMode"}));
    auto weekSong = [] {
      auto songs = game::LevelController::ins->GetWeekSong(game::LevelController::ins->currentWeek);
      return songs.empty() ? std::string() : songs.front()->id;
    };
    for (int i = 0; i < 8 && weekSong() != "tutorial"; ++i) EXPECT_TRUE(Tap({"btnNextWeek"}));
    EXPECT_EQ(weekSong(), "tutorial");
    std::string error;
    auto script = TouchScript::Parse(timeline, "tutorial-touches", &error);
    EXPECT_TRUE(script) << error;
    engine::Input::set_touchSupported(true);
    auto* holder = GameObject::Create("TouchScript");
    engine::Object::DontDestroyOnLoad(holder);
    player = holder->AddComponent<TouchScriptPlayer>();
    player->script = std::move(*script);
    const bool locked = UiRoute::FindTarget({"btnStartWeek"}) == nullptr;
    EXPECT_TRUE(Tap({locked ? "btnTryWeek" : "btnStartWeek"}));
    EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::StoryMode);
    EXPECT_TRUE(RunUntil([] { return RunningPlay::Controller() && RunningPlay::Controller()->isPlaying(); }, 60 * 60));
    GameController* gc = RunningPlay::Controller();
    EXPECT_TRUE(gc && gc->GetComponent<TutorialController>()) << "the tutorial song in story mode is taught";
    return gc;
  }

  // Touches for the player's notes of the shipped tutorial chart (held for
  // long ones), leaving out the first `letPass`, and the extra lines given.
  static std::string TimelineFromChart(int letPass, const std::string& extra) {
    const auto text = engine::File::ReadAllText(engine::Application::streamingAssetsPath() + "/Level/tutorial.json");
    const nlohmann::json chart = engine::Json::ParseDocument(text.value_or("")).value.value();
    const double delay = 0.225;  // the play's start delays between song time and the chart
    std::string out = extra;
    int seen = 0;
    for (const auto& section : chart.at("song").at("notes")) {
      const bool mustHit = section.at("mustHitSection").get<bool>();
      for (const auto& n : section.at("sectionNotes")) {
        const int lane = n.at(1).get<int>();
        if (mustHit != (lane < 4) || seen++ < letPass) continue;
        const double down = n.at(0).get<double>() / 1000 + delay;
        const double up = down + std::max(0.06, n.at(2).get<double>() / 1000);
        out += std::to_string(down) + " down " + std::to_string(lane % 4) + "\n" + std::to_string(up) + " up " +
               std::to_string(lane % 4) + "\n";
      }
    }
    return out;
  }

  // Screen point of a world point through the play's camera.
  static engine::Vector2 ScreenPoint(GameController& gc, engine::Vector3 world) {
    engine::Camera* camera = gc.Wiring().mainCamera.get();
    if (!camera) return {world.x, world.y};
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  TouchScriptPlayer* player = nullptr;
};

TEST_F(TutorialPlayTest, ThreeNotesLetPassPauseWithAHandAndEachDialogueHintComesOnce) {
  // A wrong tap on an empty lane between the sixth and seventh notes.
  GameController* gc = StartTutorialWeek(TimelineFromChart(3, "5.925 down 0\n5.95 up 0\n"));
  ASSERT_NE(gc, nullptr);
  auto* tutorial = gc->GetComponent<TutorialController>();
  EXPECT_EQ(game::GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL, 0) << "the rival's notes wait at first";

  int handPauses = 0;
  std::map<std::string, int> dialogues;  // template name -> times shown
  std::set<int> seenDialogues;
  std::map<int, int> opponentOrders;  // box id -> icon order, a frame behind
  std::optional<std::pair<game::BoxBase*, int>> raised;
  bool raisedDrawn = false;          // ... and drawn, not a hidden note's place
  std::optional<int> restoredOrder;  // the raised note's order as its dialogue ends
  int maxMarkers = 0;
  bool musicHeldInEveryPause = true;
  const int total = static_cast<int>(gc->musicController->numNote());
  for (int frame = 0; frame < 60 * 120 && RunningPlay::Controller() == gc; ++frame) {
    if (gc->tally.PassedNotes() >= total && gc->gameState == GameState::PLAYING) break;
    maxMarkers = std::max(maxMarkers, LiveMarkers());
    if (gc->gameState == GameState::PAUSE_TUTORIAL) {
      musicHeldInEveryPause &= !gc->musicController->IsMusicRunning();
      if (game::Dialog* d = ShownDialogue()) {
        if (seenDialogues.insert(d->GetInstanceID()).second) {
          const std::string name = d->gameObject()->name.substr(0, d->gameObject()->name.find('('));
          ++dialogues[name];
          if (name == TutorialController::kOpponentNoteTemplate)
            gc->ForEachLiveBox([&](game::BoxBase* b) {
              if (b->isOpponent && b->icon && b->icon->sortingOrder == TutorialController::kRaisedNoteOrder) {
                raised = std::make_pair(b, opponentOrders[b->boxID]);
                raisedDrawn = b->icon->isVisible();
              }
            });
        }
        // The player reads each line and taps on.
        const auto centre = UiRoute::ScreenCentre(UiRoute::FindTarget({"DialogBox"}));
        ASSERT_TRUE(centre);
        Touch(*centre);
        if (raised && !restoredOrder && !d->gameObject()->activeSelf())
          restoredOrder = raised->first->icon->sortingOrder;
        continue;
      }
      GameObject* hand = tutorial->marker.get();
      ASSERT_NE(hand, nullptr) << "a tutorial pause without a dialogue shows its hand";
      EXPECT_EQ(hand->name.rfind(TutorialController::kHandTemplate, 0), 0u);
      ++handPauses;
      // The player touches the note under the hand.
      Touch(ScreenPoint(*gc, hand->transform()->position()));
      EXPECT_EQ(gc->gameState, GameState::PLAYING) << "a note touch ends the hand's pause";
      EXPECT_EQ(tutorial->marker.get(), nullptr);
      continue;
    }
    opponentOrders.clear();
    gc->ForEachLiveBox([&](game::BoxBase* b) {
      if (b->isOpponent && b->icon) opponentOrders[b->boxID] = b->icon->sortingOrder;
    });
    RunFrame();
  }
  EXPECT_EQ(handPauses, 3);
  EXPECT_EQ(dialogues, (std::map<std::string, int>{{TutorialController::kLongNoteTemplate, 1},
                                                   {TutorialController::kOpponentNoteTemplate, 1},
                                                   {TutorialController::kWrongTapTemplate, 1}}));
  EXPECT_TRUE(tutorial->opponentNoteShown && tutorial->longNoteShown && tutorial->wrongTapShown);
  EXPECT_TRUE(musicHeldInEveryPause);
  EXPECT_EQ(game::GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL, 1) << "a touch ended a tutorial pause";
  ASSERT_TRUE(raised) << "the rival's note was drawn above its hint";
  EXPECT_TRUE(raisedDrawn) << "the hint points at a rival note the play draws";
  EXPECT_NE(raised->second, TutorialController::kRaisedNoteOrder);
  EXPECT_EQ(restoredOrder, raised->second) << "its own order came back, not 0";
  EXPECT_EQ(gc->tally.wrongPressCount, 1);
  EXPECT_EQ(gc->tally.missCount, 1) << "the hands' notes were touched, not missed";
  EXPECT_LE(maxMarkers, 1) << "one marker at a time";
  RunFrames(2);
  EXPECT_EQ(LiveMarkers(), 0) << "every marker went with its hint";
}

TEST_F(TutorialPlayTest, NoHintWhilePausedOrLostAndAHandOnceRunningAgain) {
  GameController* gc = StartTutorialWeek("");
  ASSERT_NE(gc, nullptr);
  auto* tutorial = gc->GetComponent<TutorialController>();
  game::BoxBase* note = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        gc->ForEachLiveBox([&](game::BoxBase* b) { note = note ? note : (b->isOpponent ? nullptr : b); });
        return note != nullptr;
      },
      60 * 30));
  const float below = gc->tTapAreaPosition.y - game::GameConfig::OFFSET_BOX_TOUCHED;
  for (GameState state : {GameState::PAUSE, GameState::GAME_OVER, GameState::PRE_GAME_OVER}) {
    SCOPED_TRACE(static_cast<int>(state));
    gc->gameState = state;
    note->boxPosition.y = below;  // a note the player let pass, held where it is
    RunFrames(3);
    EXPECT_EQ(gc->gameState, state);
    EXPECT_EQ(tutorial->marker.get(), nullptr);
    EXPECT_EQ(LiveMarkers(), 0);
  }
  gc->gameState = GameState::PLAYING;
  ASSERT_TRUE(RunUntil([&] { return gc->gameState == GameState::PAUSE_TUTORIAL; }, 60 * 10));
  EXPECT_NE(tutorial->marker.get(), nullptr);
  EXPECT_EQ(LiveMarkers(), 1);
}

TEST_F(TutorialPlayTest, AWrongTapWhoseScriptIsMissingLetsThePlayGoOn) {
  // The hint's dialogue names a script the game does not have.
  GameObject* wrongTap = engine::Templates::Get(TutorialController::kWrongTapTemplate);
  ASSERT_NE(wrongTap, nullptr);
  wrongTap->GetComponent<game::Dialog>()->dialogTextId = "no-such-script";
  // Early, far from the first note on its lane.
  GameController* gc = StartTutorialWeek("1.2 down 3\n1.25 up 3\n");
  ASSERT_NE(gc, nullptr);
  auto* tutorial = gc->GetComponent<TutorialController>();
  ASSERT_TRUE(RunUntil([&] { return tutorial->wrongTapShown; }, 60 * 10));
  EXPECT_EQ(gc->tally.wrongPressCount, 1);
  EXPECT_EQ(gc->gameState, GameState::PLAYING) << "nothing waits on a script that is not there";
  EXPECT_EQ(ShownDialogue(), nullptr);
  RunFrames(2);
  EXPECT_EQ(LiveMarkers(), 0);
}

}  // namespace
}  // namespace app
