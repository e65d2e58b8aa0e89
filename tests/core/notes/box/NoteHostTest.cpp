// A note and the time bar on a host of their own, no play controller: what
// they ask of the play, in order, and what they do once it is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/music/DebugMusicTimebar.h"
#include "core/music/MusicTimeBar.h"
#include "core/notes/INoteHost.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/controller/PlayServices.h"
#include "engine/objects/Dependencies.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using RatingState = TextScoreBonusEffect::RatingState;

// A music clock that stands still until something writes its time, so the bars can be checked
// against exact seconds. It offers no notes and never reports the end of the song.
class ClockMusic : public IPlayMusic {
 public:
  float time = 0;
  double GetCurrentTimePlay() override { return time; }
  bool CanGenerateNextNote() override { return false; }
  BoxBaseData* GetNextNote(float) override { return nullptr; }
  bool CheckEndSong() override { return false; }
  int numNote() const override { return 0; }
  void SetTimePlayMusic(float t) override { time = t; }
};

// Being a Behaviour, this host lives on a game object and can be destroyed under a note that still
// refers to it. Requests that make the play do something append a line to calls, while questions
// are answered from the public fields, so comparing the whole vector checks order, arguments and
// the absence of extra requests at once.
class RecordingHost : public Behaviour, public INoteHost {
 public:
  std::string TypeName() const override { return "RecordingHost"; }

  std::vector<std::string> calls;
  bool playing = true;
  bool passedLine = false, exitedBottom = false;
  RatingState rating = RatingState::GOOD;
  float missDamage = 0;
  Transform* container = nullptr;
  ClockMusic music;

  bool isPlaying() const override { return playing; }
  bool IsTwoDrummelPlay() override { return false; }
  bool IsOpNoteSameWithPlayer() override { return false; }
  bool IsAutoPlayTriggered() const override { return false; }
  int DifficultyValue() const override { return 2; }
  MapData* GetMapData() override { return nullptr; }
  Transform* NoteContainer() override { return container; }
  Vector3 GetBoxesContainerPosition(bool) override { return Vector3::zero(); }
  // The perfect area sits at y -10, away from the spawned note's y of 5, so a recorded "effect at
  // -10" shows that the effect was placed at the area and not at the note.
  Vector3 GetPerfectAreaPosition(bool) override { return Vector3(0, -10, 0); }
  bool IsBoxPassTouchArea(BoxBase*) override { return passedLine; }
  bool isTriggerPerfect(BoxBase*) override { return false; }
  bool isTriggerExitBottom1(BoxBase*) override { return exitedBottom; }
  void RearmAtNextFixedStep(BoxBase*) override { calls.push_back("rearm"); }
  void TruePressButton(bool opponent) override { calls.push_back(opponent ? "press opponent" : "press"); }
  void HandleTouchSuccessNote(BoxBase*) override { calls.push_back("touch success"); }
  RatingState PlayBoxTouchedEffectText(BoxBase*) override {
    calls.push_back("judge");
    return rating;
  }
  // Any kind other than PERFECT gets 7, which is the bonus the GOOD touch adds to its score.
  int GetScoreTouchedBonus(RatingState kind) const override { return kind == RatingState::PERFECT ? 10 : 7; }
  void OnUpdateAccuracy() override { calls.push_back("accuracy"); }
  void OnTouchedBox(BoxBase*) override { calls.push_back("touched"); }
  void addTouchEffect(BoxBase*, Vector3 at, int, bool) override { calls.push_back("effect at " + Y(at)); }
  void PlayTouchAnim(int lane, bool) override { calls.push_back("anim " + std::to_string(lane)); }
  void StartLoopTouchAnim(int lane, bool) override { calls.push_back("loop " + std::to_string(lane)); }
  void StopLoopTouchAnime(int lane, bool) override { calls.push_back("stop loop " + std::to_string(lane)); }
  void AddScore(int points) override { calls.push_back("score " + std::to_string(points)); }
  void GainHealthFromHold(int pieces) override { calls.push_back("hold health " + std::to_string(pieces)); }
  // The height is wrapped in a vector only to share the whole-number formatting of Y.
  void SetSafePositionY(float y) override { calls.push_back("safe " + Y(Vector3(0, y, 0))); }
  float MissNoteDamage() const override { return missDamage; }
  void HandleMissNote(BoxBase*) override { calls.push_back("two-row miss"); }
  void MissNote(int lane, int damage, const std::string&) override {
    calls.push_back("miss " + std::to_string(lane) + " damage " + std::to_string(damage));
  }
  void countBoxPass(bool player) override { calls.push_back(player ? "pass" : "pass opponent"); }
  void CheckAndShowComboInTurn(BoxBase*) override { calls.push_back("combo turn"); }
  IPlayMusic* GetPlayMusic() override { return &music; }
  float MusicLength() const override { return 95; }
  float SongTime() override { return music.GetCurrentTimePlay(); }
  bool IsBotPlay() const override { return false; }
  void DebugSeekToTime(float time) override { calls.push_back("seek " + std::to_string(time)); }
  float PlaySongStart() const override { return songStart; }
  float PlaySongEnd() const override { return songEnd; }
  // A skip moves the clock instead of adding to calls, so its effect is read from music.time.
  void SkipMusicTo(float t) override { music.SetTimePlayMusic(t); }
  float songStart = 0, songEnd = 0;

 private:
  // The cast cuts the fraction off toward zero, which keeps float noise out of the compared
  // strings: -10.0 and -10.7 both give "-10".
  static std::string Y(Vector3 v) { return std::to_string(static_cast<int>(v.y)); }
};

class NoteHostTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = Create("Host")->AddComponent<RecordingHost>();
    host->container = Create("Notes")->transform();
  }
  // A length above zero makes the note a hold, zero a short touch. The recorded calls are cleared
  // last, so that whatever the set-up asked of the host is left out and a test sees only what it
  // triggers itself.
  BoxBase* Spawn(int lane, float length) {
    BoxBase* b = Create("Box")->AddComponent<BoxBase>();
    b->SetInfo(host);
    b->initBox(1, lane, 0, false, true, "", 0, length, Vector3(0, 5, 0), 0, 0);
    b->setScaleBox(length > 0 ? 4.0f : 2.0f);
    host->calls.clear();
    return b;
  }
  RecordingHost* host = nullptr;
};

TEST_F(NoteHostTest, AShortTouchAsksTheHostToJudgeScoreAndAnimate) {
  BoxBase* b = Spawn(2, 0);
  EXPECT_EQ(b->transform()->parent(), host->container);
  ASSERT_TRUE(b->touchedBox(0, 0));
  EXPECT_EQ(b->GetBoxState(), RatingState::GOOD);
  // GOOD: the host's bonus 7, its difficulty 2 and the note's own 1.
  EXPECT_EQ(host->calls,
            (std::vector<std::string>{"press", "touch success", "judge", "accuracy", "anim 2", "score 10", "touched"}));
}

TEST_F(NoteHostTest, APerfectHoldGivesTheHostHealthForItsExtraPieces) {
  host->rating = RatingState::PERFECT;
  BoxBase* b = Spawn(1, 1.0f);
  ASSERT_TRUE(b->touchedBox(0, 0));
  b->longTouchedBox(3.3f);  // past the repeat distance: a second effect; two pieces of health, one past the first
  b->touchEnd();
  // The expected score is taken from the note itself, so this checks that the score is sent
  // between the second effect and the end of the loop, not how large it is.
  EXPECT_EQ(host->calls,
            (std::vector<std::string>{"press", "touch success", "judge", "effect at -10", "accuracy", "loop 1",
                                      "touched", "effect at -10", "score " + std::to_string(b->calculateScore()),
                                      "stop loop 1", "hold health 1"}));
}

TEST_F(NoteHostTest, ANotePastTheLineIsMissedWithTheHostsDamageThenPasses) {
  host->missDamage = 3;
  BoxBase* b = Spawn(0, 0);
  host->passedLine = true;
  // One frame with the line passed is enough for the miss. The note is still active afterwards,
  // because it leaves only when it also exits at the bottom.
  RunFrames(1);
  EXPECT_EQ(host->calls, (std::vector<std::string>{"miss 0 damage 3"}));
  host->exitedBottom = true;
  // passedLine is still true in this frame, so the unchanged first entry also shows that a note is
  // charged for its miss just once.
  RunFrames(1);
  EXPECT_EQ(host->calls, (std::vector<std::string>{"miss 0 damage 3", "pass", "combo turn"}));
  EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST_F(NoteHostTest, ABoxOutlivesItsHostAndThenDoesNothing) {
  BoxBase* b = Spawn(0, 0);
  ASSERT_EQ(b->host(), host);
  // The host goes at once rather than at the end of a frame, so the next line already has to get
  // null from the note and not a stale pointer.
  Object::DestroyImmediate(host->gameObject());
  EXPECT_EQ(b->host(), nullptr);
  EXPECT_FALSE(b->touchedBox(0, 0));
  RunFrames(1);  // no host to ask: the box stays where it is, untouched
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_FALSE(b->isTouched);
}

// The bar is never handed the host directly: it has to find it among the scene's dependencies,
// which is why Provide comes before the bar is created and run.
TEST_F(NoteHostTest, TheTimeBarFollowsTheRunningHostsMusic) {
  ASSERT_TRUE(engine::Dependencies::OfScene().Provide<INoteHost>(host));  // as the play scene hands its play down
  auto* bar = Create("TimeBar")->AddComponent<MusicTimeBar>();
  bar->txtTimeLeft = Create("Left")->AddComponent<Text>();
  host->music.time = 30;
  RunFrames(1);
  EXPECT_EQ(bar->txtTimeLeft->text, "01:05");  // 95 s of music, 30 played
  // The click skips ten seconds ahead, from 30 to 40. The text compared further down is still the
  // one from the earlier frame, as no frame runs in between while the host plays.
  bar->OnBtnSkipTimeClick();
  EXPECT_FLOAT_EQ(host->music.time, 40);
  // A paused play leaves the bar as it was.
  host->playing = false;
  host->music.time = 90;
  // At 90 of 95 seconds a running play would show 5 seconds left, so the old text proves that the
  // bar did not refresh.
  RunFrames(1);
  EXPECT_EQ(bar->txtTimeLeft->text, "01:05");
}

TEST_F(NoteHostTest, TheTimeBarCountsOnlyTheSongsPartOfItsMusic) {
  ASSERT_TRUE(engine::Dependencies::OfScene().Provide<INoteHost>(host));  // as the play scene hands its play down
  auto* bar = Create("TimeBar")->AddComponent<MusicTimeBar>();
  bar->txtTimeLeft = Create("Left")->AddComponent<Text>();
  // The song covers 10 to 70 of the music, which makes 60 seconds. At music time 30 it has played
  // 30 - 10 = 20, leaving 40, and below a minute the text carries no minutes part.
  host->songStart = 10;
  host->songEnd = 70;
  host->music.time = 30;
  RunFrames(1);
  EXPECT_EQ(bar->txtTimeLeft->text, "40");  // 60 s of song, 20 of it played
  EXPECT_FLOAT_EQ(MusicTimeBar::SongDuration(*host), 60);
  // An end of 0 means that none is set, so the length of the music takes its place: 95 - 10 = 85.
  host->songEnd = 0;
  EXPECT_FLOAT_EQ(MusicTimeBar::SongDuration(*host), 85) << "no end: the song runs to the music's end";
}

TEST_F(NoteHostTest, TheDebugSeekBarJumpsTheRunningHostOnLift) {
  ASSERT_TRUE(engine::Dependencies::OfScene().Provide<INoteHost>(host));  // as the play scene hands its play down
  auto* bar = Create("SeekBar")->AddComponent<DebugMusicTimebar>();
  bar->sliderTime = Create("Slider")->AddComponent<Slider>();
  bar->txtTime = Create("Played")->AddComponent<Text>();
  RunFrames(1);
  PointerEventData lift;
  // Lifting the pointer without having moved the slider must leave the play alone, so a mere tap
  // does not restart or shift the song.
  bar->OnPointerUp(lift);
  EXPECT_EQ(host->calls, std::vector<std::string>{}) << "an unmoved slider seeks nowhere";
  // Setting the value updates the text straight away, without a frame, but the seek itself waits
  // for the lift below. That is why calls holds exactly one entry at the end.
  bar->sliderTime->set_value(0.2f);
  EXPECT_EQ(bar->txtTime->text, "19") << "the time the slider stands for, of 95 s";
  bar->OnPointerUp(lift);
  // The expected text is built from the same float product, because to_string prints six decimals
  // and would expose a difference in rounding.
  EXPECT_EQ(host->calls, std::vector<std::string>{"seek " + std::to_string(95 * 0.2f)});
}

}  // namespace
}  // namespace game
