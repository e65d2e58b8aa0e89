// A whole play against the real song clock: a generated audio file, the
// chart released by the music controller, a scripted touch timeline and a
// stage whose characters' animator calls are recorded.
#include <algorithm>
#include <memory>

#include "core/music/MusicController.h"
#include "core/music/MusicPlayer.h"
#include "core/play/controller/MusicControllerLink.h"
#include "core/play/controller/PlayHostInstall.h"
#include "core/play/controller/SceneFeedback.h"
#include "core/play/level/GameStatic.h"
#include "core/scoring/GameAccuracyHandler.h"
#include "core/scoring/HealthBar.h"
#include "core/scoring/ScoringPlay.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "core/stage/StagePlay.h"
#include "engine/audio/AudioFile.h"
#include "engine/objects/Dependencies.h"
#include "online/backup/DataTransaction.h"
#include "tests/core/music/MusicTestAudio.h"
#include "tests/core/play/controller/PlayFixture.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"
#include "tests/core/stage/StageFixture.h"

namespace game {
namespace {

// The play around the clock: hands over the fixture chart and starts the
// controller's count-in when the audio has loaded.
class ChartHost : public MusicPlayHost {
 public:
  GameController* gc = nullptr;
  std::vector<BoxBaseData> notes;
  int bpm = 120;
  void SkipTime(float) override {}
  void startGame(int mode) override {
    if (gc) gc->startGame(mode);
  }
  MusicMapData* musicMapData() override { return nullptr; }
  std::string gameDifficultyText() const override { return "-normal"; }
  ChartReadResult LoadChart(LevelData& into, const Song&, const std::string&) override {
    into.boxes = notes;
    // A copied note leaves its turn behind; the chart reader sets turns in place.
    for (size_t i = 0; i < notes.size(); ++i) {
      into.boxes[i].turnIndex = notes[i].turnIndex;
      into.boxes[i].isLastNoteOfTurn = notes[i].isLastNoteOfTurn;
    }
    into.bpm = bpm;
    into.numNote = static_cast<int>(notes.size());
    return {};
  }
  ChartReadResult LoadVoiceChart(LevelData&, LevelData&) override { return {ChartReadStatus::NotFound, "none"}; }
};

class RealMusicPlayTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    clock = Create("Music")->AddComponent<MusicController>();
    clock->musicPlayer = Create("Player")->AddComponent<MusicPlayer>();
    link = std::make_unique<MusicControllerLink>(clock);
    gc->musicController = link.get();
    gc->songClock.beats = clock;
    host.gc = gc;

    testing::AnimSetup anims;
    anims.triggers = testing::DirectionTriggers({"Sing", "SingLongStart", "SingLongEnd", "MissNote"});
    anims.triggers.push_back("Idle");
    anims.states.emplace_back("Hey", 0.2f);  // the turn's combo pose
    map = Create("Map")->AddComponent<MapData>();
    hero = MakeCharacter("Hero", anims);
    villain = MakeCharacter("Villain", anims);
    map->myPlayer = hero;
    map->opPlayer = villain;
    map->myPlayers = {Ref<Character>(hero)};
    map->opPlayers = {Ref<Character>(villain)};
    gc->SetStageMap(map);
    stage = std::make_unique<BeatTickerStagePlay>(clock, nullptr);
    IStagePlay::current = stage.get();

    // The scene's health bar and judgement pop-ups instead of the recording doubles.
    HandDownPlayHosts(*gc, engine::Dependencies::OfScene());
    bar = Create("HealthBar")->AddComponent<HealthBar>();
    gc->LinkHealthBar(bar);
    GameObject* pop = Create("HitText");
    auto* text = pop->AddComponent<TextScoreBonusEffect>();
    text->gTextPerfect = Create("Perfect", pop->transform());
    text->gTextGood = Create("Good", pop->transform());
    text->mainText = Create("Line", pop->transform())->AddComponent<Text>();
    pop->SetActive(false);
    fx.textScoreBonusEffect = pop;
    fx.textParent = Create("Texts")->transform();
    PlayWiringStandIn::Wiring(*gc).feedback = &fx;
    gc->UseComboTextEachTurn(Create("ComboText"));
    gc->ComboTextEachTurn()->AddComponent<ComboTextEffect>();

    // Accuracy bands of the stage: clean while every note so far is perfect.
    bands = Create("Bands", map->transform())->AddComponent<GameAccuracyHandler>();
    bands->listEvents.resize(2);
    bands->listEvents[0].min = 99.99f;
    bands->listEvents[0].max = 101;
    bands->listEvents[0].trigger.AddListener([this] { ++cleanBand; });
    bands->listEvents[1].min = 0;
    bands->listEvents[1].max = 99.99f;
    bands->listEvents[1].trigger.AddListener([this] { ++dirtyBand; });
    map->listGameAccuracyChangeHandlers = {Ref<Component>(bands)};
  }
  void TearDown() override {
    IStagePlay::current = nullptr;
    PlayFixture::TearDown();
  }

  Character* MakeCharacter(const std::string& name, const testing::AnimSetup& setup) {
    GameObject* go = Create(name);
    go->SetActive(false);
    go->AddComponent<SpriteRenderer>()->set_sharedMaterial(std::make_shared<Material>("Sprites/Default"));
    auto* anim = go->AddComponent<Animator>();
    anim->set_runtimeAnimatorController(testing::MakeController(setup));
    auto* c = go->AddComponent<Character>();
    c->animator = anim;
    go->SetActive(true);
    anim->ClearCalls();
    return c;
  }
  static int Count(const Character* c, const std::string& trigger) {
    const auto& calls = c->animator->calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
      return call.method == "SetTrigger" && call.name == trigger;
    }));
  }

  // Writes the song's audio (a tone) as a WAV file where the player looks for
  // it, loads the level and runs until the music has started.
  void LoadAndStart(double seconds) {
    const std::string path = dataDir() + "/MusicData/realsong.mp3";
    std::filesystem::create_directories(dataDir() + "/MusicData");
    ASSERT_TRUE(AudioFile::WriteWav(path, testing::Tone(seconds), 1, 44100));
    song.id = "realsong";
    song.hasVocal = false;
    gc->songID = song.id;
    gc->LoadConfig();
    gc->LoadDifficultyConfig(level->gameDifficultMode);
    gc->tTapAreaPosition = gc->TapArea()->position();
    gc->UpdateDistanceMoving();
    gc->ResetPlayState();
    bar->Reset(ScoringPlay::ControllerAbove(*bar)->mapData());
    clock->Init(song, &host);
    gc->CalculateNoteSortingOrder(clock->levelData.get());
    gc->AddTick(map);
    clock->LoadMusic(song);
    // The file is read on a worker: real time passes between these frames.
    ASSERT_TRUE(testing::FramesUntil([&] { return clock->CanStartGame() || clock->isLoadMusicError; }));
    ASSERT_FALSE(clock->isLoadMusicError) << clock->loadError;
    gc->PrewarmPools();
    ASSERT_TRUE(RunUntil([&] { return clock->GetCurrentTimePlay() > 0; }, 20000));
    musicStart = Time::unscaledTimeAsDouble() - clock->GetCurrentTimePlay();
  }
  // When a note starting at `start` sits on the tap line, plus an offset.
  double OnLine(float start, float offset = 0) const {
    return musicStart + start + GameConfig::DELAY_TIME_CUSTOM_DEFAULT + GameConfig::DELAY_TIME_PLAY_MUSIC + offset;
  }

  // The pop-up now shown: its judgement picture and its line.
  TextScoreBonusEffect* ShownHitText() {
    auto& pools = fx.textScoreBonusEffectPoolHash;
    if (!pools.count("default-id")) return nullptr;
    TextScoreBonusEffect* last = nullptr;
    for (auto& used : pools.at("default-id")->usedItems)
      if (used) last = used->GetComponent<TextScoreBonusEffect>();
    return last;
  }

  MusicController* clock = nullptr;
  HealthBar* bar = nullptr;
  GameAccuracyHandler* bands = nullptr;
  int cleanBand = 0, dirtyBand = 0;
  SceneFeedback fx;
  std::unique_ptr<MusicControllerLink> link;
  std::unique_ptr<BeatTickerStagePlay> stage;
  ChartHost host;
  Song song;
  MapData* map = nullptr;
  Character* hero = nullptr;
  Character* villain = nullptr;
  double musicStart = 0;
};

TEST_F(RealMusicPlayTest, SongPlaysToItsEndWithJudgementsHealthAndSingingCharacters) {
  host.notes = {Note(4.0f, 1),              // hit on time
                Note(4.6f, 2, false),       // the opponent's, played at the line
                Note(5.0f, 0),              // missed
                Note(6.0f, 3, true, 0.5f),  // held to its tail
                Note(7.5f, 2)};             // hit after a speed change
  // Turns: the first (notes 1 and 3) is broken by the miss; the second ends unbroken.
  host.notes[0].turnIndex = host.notes[2].turnIndex = 1;
  host.notes[2].isLastNoteOfTurn = true;
  host.notes[3].turnIndex = host.notes[4].turnIndex = 2;
  host.notes[4].isLastNoteOfTurn = true;
  LoadAndStart(9.0);
  EXPECT_EQ(gc->gameState, GameState::PLAYING);
  const float ahead = gc->songClock.travel;
  ASSERT_FLOAT_EQ(ahead, 13.0f / 6.25f);
  Tap(OnLine(4.0f), 1);
  Input::timeline().Add(OnLine(6.0f), InputEvent::TouchDown(0, LanePoint(3)));
  Input::timeline().Add(OnLine(6.0f, 0.7f), InputEvent::TouchUp(0, LanePoint(3)));
  Tap(OnLine(7.5f), 2, 1);

  // Before the first note the characters only idle, on every second beat:
  // beats tick at 0.5 s steps, late by the start delays (0.725, 1.225, 1.725, 2.225).
  RunTo(musicStart + 0.3);
  const int idlesBefore = Count(hero, "Idle");
  RunTo(musicStart + 2.3);
  const int idlesEarly = Count(hero, "Idle");
  EXPECT_EQ(idlesEarly - idlesBefore, 2);
  EXPECT_EQ(Count(villain, "Idle"), idlesEarly);
  EXPECT_EQ(Count(hero, "Sing1"), 0);

  // The first box appeared when the clock was travel time ahead of the note.
  ASSERT_EQ(gc->Boxes().generatedNoteCount, 1);
  ASSERT_EQ(LiveBoxes().size(), 1u);
  EXPECT_NEAR(LiveBoxes()[0]->boxPosition.y, 10 - (2.3f - (4.225f - ahead)) * 6.25f, 6.25f * 2 * kFrame);

  std::vector<float> healthShown;
  gc->onHealthChange.Add([&](float f) { healthShown.push_back(f); });
  RunTo(OnLine(4.0f, 0.05f));
  EXPECT_EQ(gc->tally.perfectCount, 1);
  TextScoreBonusEffect* pop = ShownHitText();
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE(pop->gTextPerfect->activeSelf());
  EXPECT_EQ(pop->mainText->text, "x1");
  EXPECT_FLOAT_EQ(bar->currentHealth, 16);
  EXPECT_EQ(Count(hero, "Sing1"), 1);
  RunTo(OnLine(4.6f, 0.05f));
  EXPECT_EQ(Count(villain, "Sing2"), 1);
  EXPECT_EQ(gc->tally.combo, 1) << "the opponent's note is no hit of the player's";
  RunTo(OnLine(5.0f, 0.6f));
  EXPECT_EQ(gc->tally.missCount, 1);
  EXPECT_EQ(Count(hero, "MissNote0"), 1);
  EXPECT_EQ(gc->tally.combo, 0);
  EXPECT_FLOAT_EQ(bar->currentHealth, 15);
  ASSERT_FALSE(healthShown.empty());
  EXPECT_FLOAT_EQ(healthShown.back(), 0.5f);
  EXPECT_EQ(dirtyBand, 1) << "the miss moved the accuracy out of the clean band";
  EXPECT_EQ(cleanBand, 0);
  RunTo(OnLine(6.0f, 0.3f));
  EXPECT_GE(Count(hero, "SingLongStart3"), 1) << "held: the pose is started again every sing time";
  EXPECT_EQ(Count(hero, "SingLongEnd3"), 0) << "still held";
  RunTo(OnLine(6.0f, 0.8f));
  EXPECT_EQ(Count(hero, "SingLongEnd3"), 1);
  EXPECT_EQ(gc->tally.perfectCount, 2);

  // Faster notes are re-placed and still meet the line on their time.
  ASSERT_EQ(gc->Boxes().generatedNoteCount, 5);
  gc->ChangeSpeed(12.5f);
  RunTo(OnLine(7.5f, 0.05f));
  ASSERT_NE(ShownHitText(), nullptr);
  EXPECT_EQ(ShownHitText()->mainText->text, "x2");
  EXPECT_TRUE(ShownHitText()->gTextPerfect->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return !outcome.scenes.empty(); }, 20000));
  EXPECT_EQ(gc->tally.perfectCount, 3);
  EXPECT_EQ(Count(hero, "Sing2"), 1);
  EXPECT_GT(Count(hero, "Idle"), idlesEarly) << "back to idling between notes";
  EXPECT_EQ(dirtyBand, 1) << "75 % stays in its band";
  int combos = 0;
  for (const auto& call : hero->animator->calls()) combos += call.method == "Play" && call.name == "Hey";
  EXPECT_EQ(combos, 1) << "only the unbroken turn shows its combo";

  // PERFECT at combo 1 (1+2+1+1); the long note: ceil(3.125 / 1.6) = 2 units +
  // PERFECT at combo 1 (3) + normal 1; PERFECT at combo 2 (2+2+1+1).
  EXPECT_EQ(gc->tally.score, 5 + 6 + 6);
  EXPECT_EQ(gc->tally.combo, 2);
  // 15, +1 hit, -1 miss, +1 long hit (its hold is too short to heal), +1 hit.
  EXPECT_FLOAT_EQ(bar->currentHealth, 17);
  EXPECT_FLOAT_EQ(gc->GetAccuracy(), 75);
  EXPECT_EQ(gc->GetRatingFC(), "SDCB");
  EXPECT_EQ(outcome.scenes.back(), SceneController::SCENE_GAME_RESULT);
  ASSERT_EQ(outcome.scores.size(), 1u);
  EXPECT_EQ(std::get<0>(outcome.scores[0]), 17);
  EXPECT_TRUE(std::get<2>(outcome.scores[0]));
  DataTransaction* dt = DataTransaction::Instance();
  EXPECT_EQ(dt->gameResult, GameResult::WIN);
  EXPECT_EQ(dt->perfectCount, 3);
  EXPECT_EQ(dt->missCount, 1);
  EXPECT_FLOAT_EQ(dt->gameAccuracy, 75);
  EXPECT_EQ(gc->playResult()->Score, 17);
  EXPECT_EQ(gc->playResult()->MissCount, 1);
}

TEST_F(RealMusicPlayTest, AutoPlayOfTheRealClockIsAllPerfect) {
  for (int i = 0; i < 8; ++i) host.notes.push_back(Note(1.0f + 0.4f * static_cast<float>(i), i % 4));
  host.notes.push_back(Note(2.0f, 1, false));
  std::sort(host.notes.begin(), host.notes.end(),
            [](const BoxBaseData& a, const BoxBaseData& b) { return a.start_time < b.start_time; });
  LoadAndStart(5.0);
  gc->AutoPlay();
  ASSERT_TRUE(RunUntil([&] { return !outcome.scenes.empty(); }, 20000));
  EXPECT_EQ(gc->tally.perfectCount, 8);
  EXPECT_EQ(gc->tally.goodCount + gc->tally.coolCount + gc->tally.badCount + gc->tally.missCount, 0);
  EXPECT_EQ(gc->GetRatingFC(), "SFC");
  // PERFECT at combo k: k + 4.
  EXPECT_EQ(gc->tally.score, 36 + 4 * 8);
  EXPECT_FALSE(std::get<2>(outcome.scores.at(0))) << "auto play is not ranked";
  int sung = 0;
  for (int d = 0; d < 4; ++d) sung += Count(hero, "Sing" + std::to_string(d));
  EXPECT_EQ(sung, 8);
  EXPECT_EQ(Count(villain, "Sing1"), 1);
}

}  // namespace
}  // namespace game
