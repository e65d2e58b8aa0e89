// The two character test plays run as the executable runs them (--mode
// CharacterTest --character ID, --mode CharacterTestV2) by a touch timeline
// with taps 3 s early, one late and one never made: the music jumps to an
// early tap's note, an untouched note halts the play at the line until the
// next tap, and no note is lost on the way to the result. The late tap,
// in the wrong lane, puts its note off key.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "app/HeadlessPlay.h"
#include "app/TouchScriptPlayer.h"
#include "app/tools/TouchTimeline.h"
#include "base/config/GameConfig.h"
#include "content/delivery/StageCharacterReader.h"
#include "core/events/EventHandler.h"
#include "core/music/MusicController.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/session/RunningPlay.h"
#include "core/scoring/HealthBar.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "core/timing/ITickable.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/files/File.h"
#include "engine/input/Input.h"
#include "engine/input/InputTimeline.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/Str.h"
#include "engine/ui/Image.h"
#include "modes/charactertest/CharacterTestSimulatorGameController.h"
#include "modes/charactertest/CharacterTestSimulatorGameControllerV2.h"
#include "modes/piano/PianoSoundController.h"
#include "progression/events/DataEventHandler.h"
#include "ui/popups/ToastManager.h"
#include "ui/selection/SelectionHubScene.h"

namespace app {
namespace {

// One press of the chart timeline: down at `time`, up `hold` later.
struct Press {
  double time = 0;
  double hold = 0.06;
  int lane = 0;
};

// The chart's presses for the notes of one side, in time order: the
// player's, or (the second test plays the other side) the opponent's.
std::vector<Press> ChartPresses(bool otherSide) {
  std::string chart =
      engine::File::ReadAllText(engine::Application::streamingAssetsPath() + "/Level/neon-stride.json").value_or("");
  if (otherSide) {
    chart = engine::Str::Replace(chart, "\"mustHitSection\":true", "\"mustHitSection\":T");
    chart = engine::Str::Replace(chart, "\"mustHitSection\":false", "\"mustHitSection\":true");
    chart = engine::Str::Replace(chart, "\"mustHitSection\":T", "\"mustHitSection\":false");
  }
  content::TouchTimelineOptions options;
  options.minHold = 0.06;
  std::istringstream in(content::TouchTimelineFor(chart, options));
  std::vector<Press> presses;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    double t = 0;
    std::string what;
    int lane = 0;
    if (!(words >> t >> what >> lane)) continue;
    if (what == "down") {
      presses.push_back({t, 0.06, lane});
    } else if (what == "up") {
      for (auto it = presses.rbegin(); it != presses.rend(); ++it)
        if (it->lane == lane) {
          it->hold = std::max(0.03, t - it->time);
          break;
        }
    }
  }
  std::sort(presses.begin(), presses.end(), [](const Press& a, const Press& b) { return a.time < b.time; });
  return presses;
}

// What the timeline does and where: a run of taps 3 s ahead of the last one's
// note, a note tapped a second late, a note never tapped (the taps after it
// each claim the note before theirs, and one more at the end the last).
struct TestTimeline {
  std::string path;
  double earlyAt = 0;  // the song time of the early run
  size_t notes = 0;
  int wrongLaneSteps = 0;  // the late tap's lane less its note's
  double lateNoteAt = 0;   // the late tap's note's time
};

TestTimeline WriteTestTimeline(const std::string& dir, bool otherSide) {
  std::vector<Press> p = ChartPresses(otherSide);
  TestTimeline out;
  out.notes = p.size();
  // After a rest, notes that reach 1.2 to 1.8 s on: the first of them is on
  // screen (some 2 s ahead) when the run starts 3 s before the last is due.
  size_t first = 0, last = 0;
  for (size_t k = 1; k < p.size() && !first; ++k) {
    if (p[k].time - p[k - 1].time < 3.3) continue;
    for (size_t j = k + 1; j < p.size() && p[j].time - p[k].time <= 1.8; ++j)
      if (p[j].time - p[k].time >= 1.2) {
        first = k;
        last = j;
        break;
      }
  }
  EXPECT_GT(first, 0u) << "the chart has no rest before a run of notes";
  if (first == 0) return out;
  out.earlyAt = p[last].time - 3;
  for (size_t k = first; k <= last; ++k) p[k] = {out.earlyAt + 0.05 * static_cast<double>(k - first), 0.02, p[k].lane};
  // Late and never, well after the early run; the never note is followed closely by the next.
  const size_t late = last + 6;
  size_t never = 0;
  for (size_t k = late + 4; k + 1 < p.size() && !never; ++k)
    if (p[k + 1].time - p[k].time <= 0.6) never = k;
  EXPECT_GT(never, late);
  if (never == 0) return out;
  out.lateNoteAt = p[late].time;
  p[late].time += 1.0;
  // ... and in the next lane over.
  const int wrongLane = (p[late].lane + 1) % 4;
  out.wrongLaneSteps = wrongLane - p[late].lane;
  p[late].lane = wrongLane;
  const Press end = p.back();
  p.erase(p.begin() + static_cast<long>(never));
  for (int i = 1; i <= 3; ++i) p.push_back({end.time + 0.6 * i, 0.06, end.lane});  // taps owed, and spare
  std::ofstream f(dir + "/character-test-touches.txt");
  for (const Press& press : p) {
    f << press.time << " down " << press.lane << "\n";
    f << press.time + press.hold << " up " << press.lane << "\n";
  }
  out.path = dir + "/character-test-touches.txt";
  return out;
}

// Steps the play, keeping what the timeline should show.
struct Watch {
  // The most the music got ahead of the clock over half a second, and from where.
  double mostAhead = 0;
  double aheadFrom = -1;
  float longestHalt = 0;  // seconds halted at the line with the music still
  bool musicMovedWhileHalted = false;
  int touchedPlayerNotes = 0;  // player notes seen touched at least once
};

class CharacterTestPlayTest : public engine::EngineTest {
 protected:
  // The options of a run of `mode` by the test timeline (the other side's for the second test).
  RunOptions Options(game::GameMode mode, const std::string& character, TestTimeline& timeline) {
    timeline = WriteTestTimeline(dataDir(), mode == game::GameMode::CharacterTestV2);
    RunOptions options;
    options.inputFile = timeline.path;
    options.mode = mode;
    if (!character.empty()) options.characters = {character};
    return options;
  }
  // Runs the play to its result (false: it never got there), watching as it goes.
  bool Run(HeadlessPlay& play, Watch& w, const std::function<void(game::GameController&)>& each = {}) {
    std::vector<double> recent;  // the music time of the last frames
    float halted = 0;
    double haltMusic = 0;
    std::vector<int> seen;
    for (int i = 0; i < HeadlessPlay::kDefaultFrameLimit && !play.isResultShown(); ++i) {
      play.Step();
      game::GameController* gc = game::RunningPlay::Controller();
      if (!gc || !gc->musicController) continue;
      const double music = gc->musicController->GetCurrentTimePlay();
      recent.push_back(music);
      if (recent.size() > 30) {
        const double from = recent[recent.size() - 31];
        if (music - from - 0.5 > w.mostAhead) {
          w.mostAhead = music - from - 0.5;
          w.aheadFrom = from;
        }
      }
      if (gc->gameState == game::GameState::PAUSE_TUTORIAL) {
        if (halted == 0) haltMusic = music;
        else if (std::abs(music - haltMusic) > 0.01) w.musicMovedWhileHalted = true;
        halted += 1.0f / 60;
        w.longestHalt = std::max(w.longestHalt, halted);
      } else {
        halted = 0;
      }
      gc->ForEachLiveBox([&](game::BoxBase* b) {
        if (!b->isOpponent && b->isTouched && std::find(seen.begin(), seen.end(), b->boxID) == seen.end())
          seen.push_back(b->boxID);
      });
      if (each) each(*gc);
    }
    w.touchedPlayerNotes = static_cast<int>(seen.size());
    return play.isResultShown();
  }
};

TEST_F(CharacterTestPlayTest, EarlyTapsPullTheMusicAnUntouchedNoteWaitsAndEveryTapSoundsInTheCharactersVoice) {
  TestTimeline timeline;
  HeadlessPlay play(Options(game::GameMode::CharacterTest, "chime", timeline));
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  Watch w;
  bool heardLaneClip = false, instrumentsSet = false;
  std::map<float, int> offKey;  // by note time: how far a tapped note stood from its chart pitch
  int taps = 0, jumps = 0;
  double worstJumpMusic = 0, worstJumpLead = 0, worstPlace = 0;
  ASSERT_TRUE(Run(play, w, [&](game::GameController& gc) {
    if (auto* test = dynamic_cast<game::CharacterTestSimulatorGameController*>(&gc)) {
      const double music = gc.musicController->GetCurrentTimePlay();
      const double scroll = gc.songClock.scroll.time;
      if (test->tapCount > taps && test->lastMusicJump > 0) {
        // The music stands at the claimed note's time and the notes the
        // play's delays and the note delay ahead of it.
        ++jumps;
        double nearest = 1e9;
        gc.ForEachLiveBox([&](game::BoxBase* b) {
          if (!b->isOpponent && b->isTouched) nearest = std::min(nearest, std::abs(b->noteStartTime - music));
        });
        worstJumpMusic = std::max(worstJumpMusic, nearest);
        const double lead = gc.songClock.travel - game::GameConfig::DELAY_TIME_PLAY_MUSIC -
                            game::GameConfig::DELAY_TIME_CUSTOM_DEFAULT - gc.timeNoteDelay / 1000.0;
        worstJumpLead = std::max(worstJumpLead, std::abs(scroll - music - lead));
      }
      taps = test->tapCount;
      // A note stands where its chart time puts it: at the line once the
      // scroll reaches it and its travel, with no delay added.
      if (gc.isPlaying() && gc.speed.boxSpeed > 0)
        gc.ForEachLiveBox([&](game::BoxBase* b) {
          if (b->isOpponent || b->isTouched) return;
          const double ahead = (b->boxPosition.y - gc.tTapAreaPosition.y) / gc.speed.boxSpeed;
          worstPlace = std::max(worstPlace, std::abs(ahead - (b->noteStartTime + gc.songClock.travel - scroll)));
        });
    }
    gc.ForEachLiveBox([&](game::BoxBase* b) {
      if (!b->isOpponent && b->isTouched) offKey[b->noteStartTime] = b->midi - b->boxBaseData.midi;
    });
    auto* piano = game::PianoSoundController::Existing();
    if (!piano || gc.TypeName() != "CharacterTestSimulatorGameController") return;
    // Three lane clips and the player's own instrument for the lane without one.
    if (piano->customInstruments.size() == 4 && piano->customInstruments[3] == piano->Instrument1 && piano->Instrument1)
      instrumentsSet = true;
    for (auto* s : engine::Object::FindObjectsOfType<engine::AudioSource>())
      if (s->isPlaying() && s->clip() && s->clip() == piano->customInstruments.front().get()) heardLaneClip = true;
  }));
  EXPECT_TRUE(instrumentsSet);
  EXPECT_TRUE(heardLaneClip) << "a tap on lane 0 sounds the character's first clip";
  auto late = std::min_element(offKey.begin(), offKey.end(), [&](const auto& a, const auto& b) {
    return std::abs(a.first - timeline.lateNoteAt) < std::abs(b.first - timeline.lateNoteAt);
  });
  ASSERT_NE(late, offKey.end());
  EXPECT_NEAR(late->first, timeline.lateNoteAt, 0.3) << "the timeline's presses stand the play's delay off the notes";
  EXPECT_EQ(late->second, timeline.wrongLaneSteps * game::GameConfig::OFFSET_MIDI_NOTE_ID_WRONG)
      << "the tap in the next lane put its note off key";
  EXPECT_EQ(offKey.begin()->second, 0) << "the first tap was in its note's lane";
  // The presses carry the play's delays; the music goes to the notes' chart times.
  EXPECT_GE(w.mostAhead, 2.5) << "the early run pulled the music some 3 s on";
  EXPECT_NEAR(w.aheadFrom, timeline.earlyAt, 0.6);
  EXPECT_GT(jumps, 0);
  EXPECT_LT(worstJumpMusic, 0.05) << "a jump takes the music to the tapped note's time";
  EXPECT_LT(worstJumpLead, 0.02) << "and the notes to its time and travel less the delays";
  EXPECT_LT(worstPlace, 0.02) << "in seconds of travel";
  EXPECT_GE(w.longestHalt, 0.8f) << "the late note held the play at the line";
  EXPECT_FALSE(w.musicMovedWhileHalted);
  const PlayReport r = play.Report();
  EXPECT_EQ(r.result, "WIN");
  EXPECT_EQ(r.miss, 0) << "no note is lost";
  EXPECT_EQ(static_cast<size_t>(r.perfect + r.good + r.cool + r.bad), timeline.notes);
}

// A character whose staged look carries a sound font sings each tap on it.
TEST_F(CharacterTestPlayTest, ASoundFontCharacterSingsTheTappedNotesOnItsFont) {
  TestTimeline timeline;
  HeadlessPlay play(Options(game::GameMode::CharacterTest, "hum", timeline));
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  bool sang = false;
  for (int i = 0; i < 60 * 30 && !sang; ++i) {
    play.Step();
    auto* gc = dynamic_cast<game::CharacterTestSimulatorGameController*>(game::RunningPlay::Controller());
    game::Character* singer = gc ? gc->character.get() : nullptr;
    if (!singer || !singer->SoundFontClip) continue;
    for (auto* s : engine::Object::FindObjectsOfType<engine::AudioSource>())
      sang = sang || (s->isPlaying() && s->clip() == singer->SoundFontClip.get());
  }
  EXPECT_TRUE(sang) << "a tap sounds the staged character's font";
  // Its own font, not the song's own player's.
  auto* gc = dynamic_cast<game::CharacterTestSimulatorGameController*>(game::RunningPlay::Controller());
  engine::GameObject* look = game::StageCharacterReader::LoadTemplate("hum");
  ASSERT_TRUE(gc && gc->character && look);
  EXPECT_EQ(gc->character->SoundFontClip.get(), look->GetComponent<game::Character>()->SoundFontClip.get());
}

// The test loads the song's stage as the device holds it: the player's
// stored custom map and music are neither played nor used up, no map is
// fetched, and the beat reaches the staged player and the stage alone.
TEST_F(CharacterTestPlayTest, TheLoadPlaysTheSongsOwnStageAndLeavesTheStoredCustomMapAndMusicAlone) {
  engine::Settings::SetString("MAP-InUseCharacter", "echo-bloom");
  engine::Settings::SetString("SONG-InUseCharacter", "echo-bloom");
  TestTimeline timeline;
  HeadlessPlay play(Options(game::GameMode::CharacterTest, "hero", timeline));
  std::vector<std::string> stages;
  play.onStage = [&](const std::string& stage) { stages.push_back(stage.substr(0, stage.find(" ("))); };
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  game::GameController* gc = nullptr;
  for (int i = 0; i < 60 * 30 && !(gc && gc->StageMap() && gc->LevelLoaded()); ++i) {
    play.Step();
    gc = game::RunningPlay::Controller();
  }
  ASSERT_TRUE(gc && gc->LevelLoaded());
  ASSERT_TRUE(gc->SongRecord() && gc->StageMap());
  EXPECT_EQ(gc->SongRecord()->id, "neon-stride") << "the song's own music";
  EXPECT_EQ(engine::Settings::GetString("SONG-InUseCharacter", ""), "echo-bloom");
  EXPECT_EQ(engine::Settings::GetString("MAP-InUseCharacter", ""), "echo-bloom");
  EXPECT_EQ(stages, (std::vector<std::string>{"mapdata", "character", "all level"})) << "no map download";
  game::HealthBar* bar = gc->Health().healthBarWidget.get();
  ASSERT_TRUE(bar && bar->myIcon && bar->opIcon);
  EXPECT_TRUE(bar->myIcon->sprite && bar->opIcon->sprite) << "the bar shows the stage's characters";
  EXPECT_EQ(bar->HealthFraction(), 0.5f) << "as it was built";

  game::MapData* map = gc->StageMap();
  ASSERT_TRUE(map->myPlayer && map->opPlayer);
  auto listens = [&](engine::GameObject* o) {
    const auto& l = gc->songClock.beats->listTick;
    return std::any_of(l.begin(), l.end(), [&](const engine::Ref<engine::GameObject>& r) { return r.get() == o; });
  };
  EXPECT_TRUE(listens(map->myPlayer->gameObject()));
  ASSERT_TRUE(map->opPlayer->gameObject()->GetComponent<game::ITickable>());
  EXPECT_FALSE(listens(map->opPlayer->gameObject())) << "the opponent keeps no beat in the test";
}

// Nobody taps in an auto play either: the first note waits at the line,
// the music still, until the player's tap takes it.
TEST_F(CharacterTestPlayTest, AnAutoPlayHaltsAtTheLineUntilTheNextTap) {
  RunOptions options;
  options.mode = game::GameMode::CharacterTest;
  options.characters = {"hero"};
  ASSERT_TRUE(options.autoplay());
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  game::GameController* gc = nullptr;
  for (int i = 0; i < 60 * 40 && !(gc && gc->gameState == game::GameState::PAUSE_TUTORIAL); ++i) {
    play.Step();
    gc = game::RunningPlay::Controller();
  }
  ASSERT_TRUE(gc && gc->gameState == game::GameState::PAUSE_TUTORIAL) << "the first note halts the auto play";
  auto touched = [&] {
    int n = 0;
    gc->ForEachLiveBox([&](game::BoxBase* b) { n += !b->isOpponent && b->isTouched; });
    return n;
  };
  const double halted = gc->musicController->GetCurrentTimePlay();
  for (int i = 0; i < 180; ++i) play.Step();
  EXPECT_EQ(gc->gameState, game::GameState::PAUSE_TUTORIAL) << "three seconds on";
  EXPECT_NEAR(gc->musicController->GetCurrentTimePlay(), halted, 0.01);
  EXPECT_EQ(touched(), 0);
  const auto point = TouchScriptPlayer::LaneScreenPoint(*gc, 2);
  ASSERT_TRUE(point);
  engine::Input::Inject(engine::InputEvent::TouchDown(0, *point));
  play.Step();
  engine::Input::Inject(engine::InputEvent::TouchUp(0, *point));
  play.Step();
  EXPECT_EQ(touched(), 1);
  EXPECT_EQ(gc->gameState, game::GameState::PLAYING);
}

TEST_F(CharacterTestPlayTest, ACharacterTheListDoesNotHoldIsRefusedAtStartAndInTheGameLeadsBackWithAToast) {
  RunOptions options;
  options.mode = game::GameMode::CharacterTest;
  options.characters = {"nobody"};
  std::string error;
  EXPECT_FALSE(HeadlessPlay(options).Start(error));
  EXPECT_NE(error.find("unknown character 'nobody' (characters: hero rival"), std::string::npos) << error;

  // A test the list cannot find its character for, as the game meets it.
  options.characters = {"hero"};
  HeadlessPlay play(options);
  error.clear();
  ASSERT_TRUE(play.Start(error)) << error;
  game::LevelController::ins->currentCharacterIndex = -1;
  bool toast = false;
  for (int i = 0;
       i < 600 && engine::SceneManager::GetActiveScene().name != game::SelectionHubScene::kCharacterTestSceneName;
       ++i) {
    play.Step();
    for (auto* t : engine::Object::FindObjectsOfType<game::Toast>(true))
      toast = toast || t->infoText == "This character cannot be tested";
  }
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, game::SelectionHubScene::kCharacterTestSceneName);
  EXPECT_TRUE(toast);
}

TEST_F(CharacterTestPlayTest, TheSecondTestPlaysAWindowWithTheVocalsFollowingHitsAndGivesTheEventHandlersBack) {
  // A handler that outlives the play: the play switches it off and gives it back.
  engine::GameObject* keeper = engine::GameObject::Create("KeptEvents");
  engine::Object::DontDestroyOnLoad(keeper);
  auto* kept = keeper->AddComponent<game::DataEventHandler>();
  // A window longer than the song: the song plays whole, and the chart's timeline fits it.
  game::GameConfig::TIME_CHARACTER_TEST_SONG = 400;
  TestTimeline timeline;
  HeadlessPlay play(Options(game::GameMode::CharacterTestV2, "", timeline));
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  float start = -1, end = -1, length = 0;
  bool voiceOnAfterHit = false, voiceOffAfterOpponent = false, eventsOff = false;
  Watch w;
  Run(play, w, [&](game::GameController& gc) {
    auto* v2 = dynamic_cast<game::CharacterTestSimulatorGameControllerV2*>(&gc);
    if (!v2) return;
    if (auto* music = engine::Object::FindObjectOfType<game::MusicController>(); music && music->canStartGame) {
      start = music->currentSong.startTime;
      end = music->currentSong.endTime;
      length = music->totalTimePlay;
    }
    if (v2->isPlaying()) eventsOff = eventsOff || (!game::DataEventHandler::ins && !game::Kez::EventHandler::ins);
    if (v2->voiceVolume == 1) voiceOnAfterHit = true;
    if (voiceOnAfterHit && v2->voiceVolume == 0) voiceOffAfterOpponent = true;
  });
  ASSERT_GT(length, 0);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, length);
  EXPECT_GE(w.mostAhead, 2.7) << "the early run pulled the music";
  EXPECT_GE(w.longestHalt, 0.8f) << "the late note held the play";
  EXPECT_FALSE(w.musicMovedWhileHalted);
  EXPECT_TRUE(eventsOff) << "no chart event runs in this play";
  EXPECT_TRUE(voiceOnAfterHit);
  EXPECT_TRUE(voiceOffAfterOpponent);
  ASSERT_TRUE(play.isResultShown());
  const PlayReport r = play.Report();
  EXPECT_EQ(r.result, "WIN");
  EXPECT_EQ(static_cast<size_t>(r.perfect + r.good + r.cool + r.bad), timeline.notes);
  EXPECT_EQ(game::DataEventHandler::ins.get(), kept) << "back once the play's scene went";
}

}  // namespace
}  // namespace app
