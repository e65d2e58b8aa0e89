/*
 * Checks when a character triggers its animator and what blocks it: singing, missing, idling on
 * beats, held notes and named animations, then the voice that sings with them. MakeCharacter
 * builds the character with an animator that records calls, and Triggers and CountCalls read that
 * record, which grows until ClearCalls. IStagePlay::current decides whether idling follows the
 * beats of a running play. Tempo is passed in by hand, and timers advance only through RunFrame,
 * RunFrames and RunSeconds. Voices go out through the INotePlayer slot, which may be empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "core/music/INotePlayer.h"
#include "core/notes/BoxBaseData.h"
#include "core/stage/Character.h"
#include "engine/log/Debug.h"
#include "engine/routines/Routines.h"
#include "tests/core/stage/StageFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CharacterTest : public StageTest {
 protected:
  // The triggers are numbered from 0, so 4 directions give Sing0 to Sing3 and the same for the
  // other three kinds. No states are set here; a test that depends on the length of an animation
  // adds its own.
  AnimSetup Poses(int directions = 4) {
    AnimSetup setup;
    setup.triggers = DirectionTriggers({"Sing", "SingLongStart", "SingLongEnd", "MissNote"}, directions);
    setup.triggers.push_back("Idle");
    return setup;
  }
};

TEST_F(CharacterTest, MirroredCharacterSwapsOuterDirectionsAndHighDirectionsFallBack) {
  struct Case {
    bool swapped;
    int directions;  // triggers the animator has per kind
    int sing;
    std::string expected;
  };
  // Mirroring turns 0 into 3 and 4 into 7, while 1 stays. A direction without its own trigger
  // drops by four: 6 plays Sing2 when the animator has only four, and a mirrored 4 then plays
  // Sing3 instead of Sing7.
  const Case cases[] = {
      {true, 4, 0, "Sing3"},  {true, 8, 4, "Sing7"},  {true, 4, 4, "Sing3"},
      {false, 4, 6, "Sing2"}, {false, 8, 6, "Sing6"}, {true, 4, 1, "Sing1"},
  };
  for (const Case& k : cases) {
    Character* c = MakeCharacter("Hero", Poses(k.directions), [&](Character& ch) { ch.isSwapCharacter = k.swapped; });
    c->Sing(k.sing);
    EXPECT_THAT(Triggers(c), ElementsAre(k.expected)) << "swapped " << k.swapped << " sing " << k.sing;
  }
}

TEST_F(CharacterTest, MissShowsMissMaterialUntilTheNextSingEvenWithoutThatTrigger) {
  AnimSetup setup = Poses();
  // Direction 2 has no lower direction to fall back to, so the later Sing(2) can trigger nothing
  // at all.
  std::erase(setup.triggers, "Sing2");
  Character* c = MakeCharacter("Hero", setup);
  auto normal = c->spriteRenderer->sharedMaterial();
  ASSERT_TRUE(c->materialMiss);
  // The miss look needs a material of its own with another shader, otherwise the comparisons below
  // could not tell the two looks apart.
  EXPECT_NE(c->materialMiss->shader, normal->shader);
  EXPECT_EQ(c->materialMiss->GetColor("_Color"), c->colorChangeWhenMiss);

  c->MissNote(1);
  EXPECT_THAT(Triggers(c), ElementsAre("MissNote1"));
  EXPECT_EQ(c->spriteRenderer->sharedMaterial(), c->materialMiss);

  c->Sing(2);  // no such trigger, still back to the normal look
  EXPECT_THAT(Triggers(c), ElementsAre("MissNote1"));
  // Restoring the look must not depend on finding the trigger, or a character with missing poses
  // would stay in its miss colour.
  EXPECT_EQ(c->spriteRenderer->sharedMaterial(), normal);
}

TEST_F(CharacterTest, IdlesOnEvenBeatsWhileAGameRuns) {
  FakeStagePlay play;
  IStagePlay::current = &play;
  Character* c = MakeCharacter("Hero", Poses());
  for (int beat = 0; beat < 5; ++beat) {
    play.beatIndex = beat;
    // Tick receives the tempo, but the beat number comes from the running play, so both have to be
    // set before each call.
    c->Tick(120);
  }
  EXPECT_THAT(Triggers(c), ElementsAre("Idle", "Idle", "Idle"));  // beats 0, 2, 4

  IStagePlay::current = nullptr;  // menus: every beat
  // The record still holds the three idles from above and has to be emptied before counting again.
  c->animator->ClearCalls();
  c->Tick(120);
  c->Tick(120);
  EXPECT_THAT(Triggers(c), ElementsAre("Idle", "Idle"));
}

TEST_F(CharacterTest, DanceCharacterDancesEveryBeatStartingRight) {
  FakeStagePlay play;
  IStagePlay::current = &play;
  AnimSetup setup = Poses();
  setup.triggers.insert(setup.triggers.end(), {"danceLeft", "danceRight"});
  setup.states = {{"idle_stop", 1}, {"danceLeft", 1}, {"danceRight", 1}};
  Character* c = MakeCharacter("Dancer", setup);
  // Nothing in the test sets danceIdle; the character works it out at creation from what its
  // animator controller offers.
  ASSERT_TRUE(c->danceIdle);
  for (int beat = 0; beat < 4; ++beat) {
    play.beatIndex = beat;
    c->Tick(100);
  }
  // A dancer goes down to one beat per idle, so odd beats count as well. Four beats give four
  // dances, alternating from the right.
  EXPECT_EQ(c->beatsPerIdle, 1);
  EXPECT_THAT(Triggers(c), ElementsAre("danceRight", "danceLeft", "danceRight", "danceLeft"));
}

TEST_F(CharacterTest, DanceEveryBeatBelowTwoStillDances) {
  FakeStagePlay play;
  IStagePlay::current = &play;
  AnimSetup setup = Poses();
  setup.triggers.insert(setup.triggers.end(), {"danceLeft", "danceRight"});
  setup.states = {{"idle_stop", 1}, {"danceLeft", 1}, {"danceRight", 1}};
  Character* c = MakeCharacter("Dancer", setup, [](Character& ch) { ch.danceEveryNumBeats = 1; });
  for (int beat = 0; beat < 3; ++beat) {
    play.beatIndex = beat;
    c->Tick(100);
  }
  EXPECT_EQ(c->beatsPerIdle, 1);
  // The speed depends on the number of beats per idle, so at a single beat it must still come out
  // positive for the dance to play forward.
  EXPECT_GT(c->idleSpeed, 0);
  EXPECT_EQ(Triggers(c).size(), 3u);
}

TEST_F(CharacterTest, SpeedsAreComputedOncePerTempo) {
  Character* c = MakeCharacter(
      "Hero", Poses(), [](Character& ch) { ch.idleClip = std::make_shared<engine::AnimationClip>("Idle", 1.0f); });
  c->Idle(120);
  // The same tempo again must not compute or send the speed a second time, hence one SetFloat for
  // two calls.
  c->Idle(120);
  EXPECT_EQ(CountCalls(c, "SetFloat", "IdleSpeed"), 1);
  // clip 1 s over a 0.5 s beat, spread over 2 - 0.15 beats
  EXPECT_NEAR(c->idleSpeed, 2.0f / 1.85f, 1e-5f);
  // At 60 BPM a beat lasts 1 s, so the 1 s clip is spread over 1.85 s and the speed is half of
  // that at 120 BPM.
  c->Idle(60);
  EXPECT_EQ(CountCalls(c, "SetFloat", "IdleSpeed"), 2);
  EXPECT_NEAR(c->idleSpeed, 1.0f / 1.85f, 1e-5f);

  // A tempo of 0 has no beat: the speeds stay.
  c->Idle(0);
  EXPECT_EQ(CountCalls(c, "SetFloat", "IdleSpeed"), 2);
}

TEST_F(CharacterTest, MissingIdleSpeedIsLoggedInDebugMode) {
  AnimSetup setup = Poses();
  // Leaves the animator without any float parameter, so IdleSpeed cannot be found.
  setup.floats.clear();
  Character* c = MakeCharacter("Plain", setup);
  PlayerDataStore::ThisRun().debugMode = true;
  engine::LogCapture log;
  c->Idle(100);
  // The switch belongs to the shared run data and is turned off before the check, so later tests
  // do not run in debug mode.
  PlayerDataStore::ThisRun().debugMode = false;
  EXPECT_TRUE(log.Contains("[DEBUG] Can not find parameter IdleSpeed in Plain"));
}

TEST_F(CharacterTest, BeatNeverCutsASingPoseShort) {
  Character* c = MakeCharacter("Hero", Poses(), [](Character&) {});
  // The controller is replaced after creation by one with real states, so that the sing pose has a
  // length which the beat could cut.
  c->animator->set_runtimeAnimatorController(MakeController([&] {
    AnimSetup s = Poses();
    s.states = {{"Sing1", 1}, {"Idle", 1}};
    return s;
  }()));
  c->Sing(1);
  // No frame has run since Sing(1), so its pose is still playing and this beat is dropped, not
  // queued for later.
  c->Idle(100);
  EXPECT_THAT(Triggers(c), ElementsAre("Sing1"));

  c->SingLongEnd(1);  // after a hold ends the beat may idle
  c->Idle(100);
  EXPECT_THAT(Triggers(c), ElementsAre("Sing1", "SingLongEnd1", "Idle"));
}

TEST_F(CharacterTest, HeldNoteRetriggersEverySingTime) {
  FakeStagePlay play;  // 120 BPM: a step of 0.125 s
  IStagePlay::current = &play;
  Character* c = MakeCharacter("Hero", Poses());
  // A step at 120 BPM is a quarter of a 0.5 s beat, 0.125 s, and the sing time is 0.04 s longer.
  EXPECT_NEAR(c->SingTime(), 0.165f, 1e-6f);
  c->SingLongStart(0);
  std::vector<int> frames;
  for (int f = 1; f <= 60; ++f) {
    RunFrame();
    // SingLongStart has already fired the trigger once, hence the 1 added to the count. A frame is
    // noted only when a further trigger appears in it.
    if (CountCalls(c, "SetTrigger", "SingLongStart0") > static_cast<int>(frames.size()) + 1) frames.push_back(f);
  }
  // 1/60 s frames: the timer passes 0.165 s every tenth frame.
  EXPECT_THAT(frames, ElementsAre(10, 20, 30, 40, 50, 60));
  EXPECT_NEAR(c->singTimeCache, 0.165f, 1e-6f);

  c->SingLongEnd(0);
  RunFrames(20);
  // The first trigger plus the six repeats. Twenty more frames would have added two if the end of
  // the note had not stopped the timer.
  EXPECT_EQ(CountCalls(c, "SetTrigger", "SingLongStart0"), 7);
  EXPECT_EQ(Triggers(c).back(), "SingLongEnd0");
}

TEST_F(CharacterTest, NamedAnimationFoundByContainmentBlocksPosesForItsLength) {
  AnimSetup setup = Poses();
  setup.states = {{"Idle", 1}, {"HeyCombo", 0.5f}};
  Character* c = MakeCharacter("Hero", setup);
  // No state has exactly this name; "HeyCombo" contains it and lends its length of 0.5 s. The
  // requested name is still what is stored in curAnim and sent to Play.
  c->PlayAnimationByName("Hey");
  ASSERT_TRUE(c->isPlayingNamedAnimation);
  EXPECT_EQ(c->curAnim, "Hey");
  EXPECT_EQ(CountCalls(c, "Play", "Hey"), 1);

  // Poses are dropped while the named animation runs; none of them is replayed when it ends.
  c->Sing(0);
  c->MissNote(0);
  EXPECT_THAT(Triggers(c), IsEmpty());

  RunSeconds(0.6);
  EXPECT_FALSE(c->isPlayingNamedAnimation);
  c->Sing(0);
  EXPECT_THAT(Triggers(c), ElementsAre("Sing0"));

  c->PlayAnimationByName("Nothing");  // no clip: nothing happens
  EXPECT_FALSE(c->isPlayingNamedAnimation);
}

TEST_F(CharacterTest, DisablingEndsANamedAnimation) {
  AnimSetup setup = Poses();
  // Five seconds long, and no frame runs in this test, so only disabling the object can have ended
  // it.
  setup.states = {{"Idle", 1}, {"Hey", 5}};
  Character* c = MakeCharacter("Hero", setup);
  c->PlayAnimationByName("Hey");
  ASSERT_TRUE(c->isPlayingNamedAnimation);
  c->gameObject()->SetActive(false);
  EXPECT_FALSE(c->isPlayingNamedAnimation);
}

TEST_F(CharacterTest, CharacterWithoutRendererStopsCreationEarly) {
  engine::GameObject* go = Create("Ghost");
  go->SetActive(false);
  auto* c = go->AddComponent<Character>();
  c->danceEveryNumBeats = 4;
  go->SetActive(true);
  // The beat count is taken over before creation stops for lack of a renderer. The miss material
  // and the tint come after that point and stay unset.
  EXPECT_EQ(c->beatsPerIdle, 4);
  EXPECT_FALSE(c->spriteRenderer);
  EXPECT_FALSE(c->materialMiss);
  EXPECT_FALSE(c->color);
  c->Idle(100);  // no animator: nothing, and no crash
  EXPECT_FALSE(c->HasAnimation("Idle"));
}

TEST_F(CharacterTest, HiddenWhenConfigurationHidesCharacters) {
  int saved = GameConfig::IS_SHOW_CHARACTER;
  GameConfig::IS_SHOW_CHARACTER = 0;
  Character* c = MakeCharacter("Hero");
  // The setting is read at creation, so it can be restored at once for the other tests while the
  // renderer stays off.
  GameConfig::IS_SHOW_CHARACTER = saved;
  EXPECT_FALSE(c->spriteRenderer->enabled());
  EXPECT_TRUE(c->color);  // a default tint is given
}

// A voice switch a test can flip, in place of the character the player has selected.
class VoiceSwitch : public ISelectedCharacterVoice {
 public:
  bool on = false;
  bool IsVoiceEnabled() const override { return on; }
};

TEST_F(CharacterTest, VoiceNeedsDataAndEitherTheForceOrTheSelectedSwitch) {
  Character* c = MakeCharacter("Hero");
  auto voice = std::make_shared<VoiceSwitch>();
  c->characterResource = voice;
  c->InitSoundFont(nullptr, true);  // no data: only the force is kept
  EXPECT_TRUE(c->voiceForced);
  // The force alone is not enough: without a clip and its regions there is nothing to sing with.
  EXPECT_FALSE(c->IsVoiceEnabled());
  EXPECT_FALSE(c->SoundFontData);

  engine::AudioClip clip("voice", 1, 1, 48000);
  engine::TextAsset regions("regions", engine::Bytes{'[', ']'});
  c->SoundFontClip = &clip;
  c->SoundFontTextAsset = &regions;
  // Drops the force so that from here only the selected character's switch decides.
  c->voiceForced = false;
  EXPECT_FALSE(c->IsVoiceEnabled());
  voice->on = true;
  EXPECT_TRUE(c->IsVoiceEnabled());
  EXPECT_TRUE(c->Singer()->IsVoiceEnabled());
}

// Stands in for the piano's note player; the play reaches it only through the slot.
struct HeardNotes : INotePlayer {
  int sampleRate = 0;
  std::vector<std::pair<int, ISoundFontSinger*>> notes;  // instrument, singer
  void SetSampleRate(int rate) override { sampleRate = rate; }
  void PrepareVoices(float) override {}
  void StopSound() override {}
  void PlaySound(BoxBaseData&, ISoundFontSinger* singer, int instrument) override {
    notes.emplace_back(instrument, singer);
  }
  // The accessor installed below captures nothing, so it reaches the recorder through this static.
  // It outlives the test, which therefore clears it before use.
  static HeardNotes& Shared() {
    static HeardNotes player;
    return player;
  }
};

TEST_F(CharacterTest, AVoicedCharacterSingsThroughTheInstalledNotePlayerOnly) {
  // Empties the slot through a destructor, because a failing ASSERT leaves the test early and the
  // next test would still find this player installed.
  struct SlotBack {
    ~SlotBack() { INotePlayer::SetAccessor(nullptr); }
  } slotBack;
  HeardNotes& heard = HeardNotes::Shared();
  heard = {};
  Character* c = MakeCharacter("Hero");
  engine::AudioClip clip("voice", 1, 1, 44100);
  engine::TextAsset regions("regions", engine::Bytes{'[', ']'});
  BoxBaseData note;
  note.note_id = 6;

  // No player installed: the voice is silent and nothing breaks.
  c->SoundFontClip = &clip;
  c->SoundFontTextAsset = &regions;
  c->soundFontSampleRate = 44100;
  c->InitSoundFont(nullptr, true);
  c->Sing(note);

  INotePlayer::SetAccessor([]() -> INotePlayer* { return &HeardNotes::Shared(); });
  // Called again because this is the step that hands the sample rate to the player, and the first
  // call found no player to take it.
  c->InitSoundFont(nullptr, true);
  EXPECT_EQ(heard.sampleRate, 44100);
  c->Sing(note);
  note.note_id = -1;  // the instrument is the lane's, counted from below too
  c->Sing(note);
  // With four lanes, note 6 gives instrument 2 and note -1 gives 3. Exactly two entries also show
  // that the note sung before the player was installed was not kept and played later.
  ASSERT_THAT(heard.notes, ElementsAre(std::pair{2, c->Singer()}, std::pair{3, c->Singer()}));

  // A character without voice data does not sing.
  Character* mute = MakeCharacter("Rival");
  mute->Sing(note);
  EXPECT_EQ(heard.notes.size(), 2u);
}

}  // namespace
}  // namespace game::testing
