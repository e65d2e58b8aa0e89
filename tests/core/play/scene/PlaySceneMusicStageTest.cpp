// The shipped voiced song played through the game scene: its characters sing
// the voice chart with their sampled voices, its lamps flash on the beats of
// its tempo, its partner cheers at a song time, and skips and seeks sweep
// that time trigger.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "base/store/PlayerDataStore.h"
#include "content/charts/SideNoteStats.h"
#include "core/music/MusicController.h"
#include "core/stage/MapData.h"
#include "core/timing/BeatTriggers.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Animator.h"
#include "tests/core/play/scene/DemoPlayFixture.h"

namespace game {
namespace {

class PlaySceneMusicStageTest : public DemoPlayFixture {
 protected:
  void SetUp() override {
    DemoPlayFixture::SetUp();
    GameConfig::AUTO_PLAY = true;  // a whole song without losing
    ChooseSong("echo-bloom", Difficulty::normal);
  }
  void Play() {
    LoadGameScene();
    ASSERT_TRUE(RunUntil([&] { return gc->isPlaying() && SongTime() > 0.2f; }, 60 * 20));
    music = Object::FindObjectOfType<MusicController>();
    ASSERT_NE(music, nullptr);
  }

  float SongTime() const { return gc->musicController->GetCurrentTimePlay(); }
  // The frames in which an animator was given a trigger.
  static std::vector<int> TriggerFrames(const Animator* a, const std::string& trigger) {
    std::vector<int> frames;
    for (const AnimatorCall& c : a->calls())
      if (c.method == "SetTrigger" && c.name == trigger) frames.push_back(c.frame);
    return frames;
  }
  Animator* AnimatorOf(const std::string& name) const {
    for (Transform* t : gc->StageMap()->transform()->children())
      if (t->gameObject()->name == name) return t->gameObject()->GetComponent<Animator>();
    return nullptr;
  }
  TimeMusicTrigger* Cheer() const {
    for (TimeMusicTrigger* t : Object::FindObjectsOfType<TimeMusicTrigger>())
      if (t->gameObject()->name == "partnerCheer") return t;
    return nullptr;
  }
  size_t Cheers() const { return TriggerFrames(AnimatorOf("pal"), "Hey").size(); }

  MusicController* music = nullptr;
};

TEST_F(PlaySceneMusicStageTest, CharactersSingTheVoiceChartWithTheirOwnVoices) {
  Play();
  MapData* map = gc->StageMap();
  ASSERT_TRUE(map->myPlayer && map->opPlayer);
  ASSERT_TRUE(map->HasBothVoicePlayer()) << "both stage characters ship a voice";
  ASSERT_TRUE(music->voiceData);
  const AudioClip* heroVoice = map->myPlayer->SoundFontClip.get();
  const AudioClip* rivalVoice = map->opPlayer->SoundFontClip.get();
  ASSERT_TRUE(heroVoice && rivalVoice && heroVoice != rivalVoice);

  // Each frame: the voice notes the song clock has just delivered, and whose voice sounds then.
  std::set<const BoxBaseData*> seen;
  int heroNotes = 0, rivalNotes = 0, heard = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    RunFrame();
    std::set<const AudioClip*> sounding;
    for (AudioSource* s : Object::FindObjectsOfType<AudioSource>())
      if (s->isPlaying() && s->pitch() >= 0.5f && s->pitch() <= 2.0f) sounding.insert(s->clip());
    for (const BoxBaseData& n : music->voiceData->boxes) {
      if (!n.isGenerate || !seen.insert(&n).second) continue;
      EXPECT_LE(n.start_time, SongTime() + 0.001f) << "a voice note is sung at its time, not before";
      EXPECT_GT(n.start_time, SongTime() - 0.1f) << "nor late";
      heroNotes += n.isHeroVoice;
      rivalNotes += n.isOpVoice;
      const bool heroSings = n.isHeroVoice && sounding.count(heroVoice);
      const bool rivalSings = n.isOpVoice && sounding.count(rivalVoice);
      heard += heroSings || rivalSings;
    }
  }
  EXPECT_GT(heroNotes, 10);
  EXPECT_GT(rivalNotes, 10);
  EXPECT_EQ(heard, static_cast<int>(seen.size())) << "every sung note sounds in its singer's voice";
  // Both sing with their own voice, so the song's voice track stays out.
  EXPECT_FALSE(level->GetCurrentSong()->hasVocal);
}

TEST_F(PlaySceneMusicStageTest, TheSingersSelectionsAreResolvedWithTheLoadNotEveryFrame) {
  PlayerDataStore::ThisRun().debugMode = true;  // each resolution logs its line
  LogCapture log;
  Play();
  auto resolutions = [&] {
    size_t n = 0;
    for (const LogLine& line : log.Lines()) n += line.text.find("inUseOPCharacter") != std::string::npos;
    return n;
  };
  const size_t atLoad = resolutions();
  RunFrames(60 * 10);
  PlayerDataStore::ThisRun().debugMode = false;
  ASSERT_TRUE(gc->StageMap()->HasVoicePlayer());
  EXPECT_EQ(resolutions(), atLoad) << "ten seconds of singing looked the opponent up again";
}

TEST_F(PlaySceneMusicStageTest, LampsFlashOnEverySecondBeatOfTheTempoAndPulseOnEachBeat) {
  Play();
  Animator* left = AnimatorOf("lamp-left");
  Animator* right = AnimatorOf("lamp-right");
  ASSERT_TRUE(left && right);
  std::map<int, float> timeAtFrame;
  std::set<float> scales;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    RunFrame();
    timeAtFrame[Time::frameCount()] = SongTime();
    scales.insert(left->transform()->localScale.x);
  }
  const std::vector<int> flashes = TriggerFrames(left, "flash");
  EXPECT_EQ(TriggerFrames(right, "flash"), flashes);
  // 96 beats a minute: a flash on beats 2, 4, 6 ... each on the frame the song reaches it.
  const float beat = 60.0f / 96.0f;
  int expectedBeat = -1;
  for (int f : flashes) {
    if (!timeAtFrame.count(f)) continue;  // before the recording began
    const int at = static_cast<int>(std::floor(timeAtFrame[f] / beat));
    EXPECT_EQ(at % 2, 0) << "frame " << f;
    if (expectedBeat >= 0) {
      EXPECT_EQ(at, expectedBeat) << "no beat skipped or fired twice";
    }
    expectedBeat = at + 2;
  }
  EXPECT_GE(flashes.size(), 8u);
  EXPECT_GT(scales.size(), 2u) << "the lamps pulse with the beat";

  // With flashing lights switched off the lamps stay dark.
  Settings::SetInt("IsFlashLightEnable", 0);
  left->ClearCalls();
  RunFrames(60 * 3);
  EXPECT_TRUE(TriggerFrames(left, "flash").empty());
}

TEST_F(PlaySceneMusicStageTest, PartnerCheersOnceAtItsSongTime) {
  Play();
  TimeMusicTrigger* cheer = Cheer();
  ASSERT_NE(cheer, nullptr);
  Animator* pal = AnimatorOf("pal");
  ASSERT_NE(pal, nullptr);
  const float at = cheer->timeTrigger;
  ASSERT_GT(at, 30.0f);
  ASSERT_TRUE(RunUntil([&] { return SongTime() > at - 0.5f; }, 60 * 60));
  EXPECT_EQ(Cheers(), 0u);
  ASSERT_TRUE(RunUntil([&] { return Cheers() > 0; }, 60 * 2));
  EXPECT_GT(SongTime(), at);
  EXPECT_LT(SongTime(), at + 0.1f);
  RunFrames(60 * 3);
  EXPECT_EQ(Cheers(), 1u);
}

TEST_F(PlaySceneMusicStageTest, SkipsAndSeeksFireTheTriggersTheySweepOnce) {
  Play();
  const float at = Cheer()->timeTrigger;
  // A skip past the cheer fires it during the jump, once.
  gc->SkipTime(at + 2 - SongTime());
  EXPECT_EQ(Cheers(), 1u);
  EXPECT_NEAR(SongTime(), at + 2, 0.05f);
  RunFrames(30);
  EXPECT_EQ(Cheers(), 1u);
  for (const BoxBaseData& n : music->levelData->boxes)
    if (n.start_time <= at + 2) {
      EXPECT_TRUE(n.isGenerate) << "notes passed over stay passed";
    }

  // Seeking back before it re-arms it without firing; seeking past fires it once more.
  gc->SeekToTime(at - 10);
  EXPECT_EQ(Cheers(), 1u);
  EXPECT_FALSE(Cheer()->triggered());
  gc->SeekToTime(at + 1);
  EXPECT_EQ(Cheers(), 2u);
  RunFrames(30);
  EXPECT_EQ(Cheers(), 2u);
  // Every seek replays the song up to its time: a trigger it passes fires once in it.
  gc->SeekToTime(at + 5);
  EXPECT_EQ(Cheers(), 3u);
  // Notes after the seek time come again; the play goes on from there.
  gc->SeekToTime(at - 10);
  for (const BoxBaseData& n : music->levelData->boxes) EXPECT_EQ(n.isGenerate, n.start_time <= at - 10);
  ASSERT_TRUE(RunUntil([&] { return gc->Boxes().generatedNoteCount > 0; }, 60 * 5));
}

TEST_F(PlaySceneMusicStageTest, MidSongMappingRemapsOnlyTheNotesStillToCome) {
  Play();
  ASSERT_TRUE(RunUntil([&] { return SongTime() > 20.0f; }, 60 * 30));
  auto own = std::make_shared<NoteMappingData>();
  gc->StageMap()->noteMappingData = own.get();
  // The stage's rule set: every player note without a tag is skipped.
  auto skipPlayer = std::make_shared<NoteMappingData>();
  NoteMappingItem rule;
  rule.id = NoteMappingData::ID_FOR_ALL_NOTE;
  rule.noteType = 2;
  rule.mappingNoteType = -1;
  skipPlayer->list = {rule};
  gc->MappingNote(skipPlayer.get());
  gc->MappingNote(skipPlayer.get());
  EXPECT_EQ(own->listRuntime.size(), 1u) << "a rule set given again replaces its rules";
  int skipped = 0, kept = 0;
  const auto& chart = music->levelData->boxes;
  for (size_t i = 0; i < chart.size(); ++i) {
    const bool player = music->levelData->NotesAsRead()[i].mustHitSection && chart[i].note_tag.empty();
    if (chart[i].isGenerate) {
      kept += !chart[i].isSkip;
      continue;
    }
    if (player) {
      EXPECT_TRUE(chart[i].isSkip) << i;
      ++skipped;
    }
  }
  EXPECT_GT(skipped, 10);
  EXPECT_GT(kept, 10) << "notes released before keep their mapping";

  // A custom map keeps its own rules.
  gc->StandOnCustomMap(true);
  auto other = std::make_shared<NoteMappingData>();
  other->list = {NoteMappingItem{}};
  gc->MappingNote(other.get());
  EXPECT_EQ(own->listRuntime.size(), 1u);
  gc->StageMap()->noteMappingData = Ref<NoteMappingData>();
}

TEST_F(PlaySceneMusicStageTest, ChartStatisticsWeighLongNotesByTheRunningSpeed) {
  Play();
  const int atStart = SideNoteStats(*music->levelData).totalWeight;
  gc->speed.boxSpeed = 1000;  // every long note now covers many box sizes
  SideNoteStats stats(*music->levelData);
  EXPECT_GT(stats.totalWeight, atStart + stats.totalNotes);
}

}  // namespace
}  // namespace game
