#pragma once
// Narrow seams between the play controller and services that live elsewhere
// (music clock, health bar, lucky items, tap-area feedback, result posting).
// Each has a plain default or none; tests plug recording doubles in.
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "core/notes/BoxBaseData.h"
#include "core/notes/NoteWindowCount.h"
#include "core/notes/box/BoxBase.h"
#include "core/scoring/ComboTextEffect.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/Animator.h"

namespace game {

// The music side of a play: its clock, the chart's notes in order and the
// end of the song.
class IPlayMusic {
 public:
  virtual ~IPlayMusic() = default;
  // The music's time, exact to the sample (readers that work in float take
  // their float of it).
  virtual double GetCurrentTimePlay() = 0;
  virtual bool CanGenerateNextNote() = 0;
  // The next chart note if it is due at time and not taken yet; marks it taken.
  virtual BoxBaseData* GetNextNote(float time) = 0;
  virtual bool CheckEndSong() = 0;
  virtual int numNote() const = 0;
  // Seconds of the loaded song audio; 0 before it has loaded.
  virtual float GetMusicLength() { return 0; }
  virtual void PauseMusic() {}
  // Starts or resumes the music at its current play time.
  virtual void PlayMusic() {}
  virtual void SetTimePlayMusic(float time) { (void)time; }
  // The chart-note cursor after a skip (notes up to the time are passed) or
  // a seek (every note is passed or released again by its time).
  virtual void SkipNoteToTime(float time) { (void)time; }
  virtual void DebugSeekNoteToTime(float time) { (void)time; }
  // The song's audio has loaded: a play may start.
  virtual bool CanStartGame() { return true; }
  virtual void SetCanStartGame(bool value) { (void)value; }
  virtual void SetCanGenerateNextNote(bool value) { (void)value; }
  // The play time sampled at the last frame.
  virtual float currentTime() { return GetCurrentTimePlay(); }
  // The music is sounding, so its play time moves on by itself; false before
  // it starts, while it waits or is paused, and after its end. The notes then
  // scroll on the frame time instead.
  virtual bool IsMusicRunning() { return false; }
  virtual void SetVoiceVolume(float volume) { (void)volume; }
  // The game speed changed: the music plays at that rate too. A clock that
  // runs on the scaled frame time follows the game speed by itself.
  virtual void ChangePlaybackSpeed(float speed) { (void)speed; }
  // Most notes of a tag and kind (0 short, 1 long, -1 any) within a window after one note, plus one.
  virtual int GetMaxNoteByTag(const std::string& tag, int kind, float window) {
    (void)tag, (void)kind, (void)window;
    return 1;
  }
  // The same for several kinds and windows of one tag at once.
  virtual void CountNotesInWindows(const std::string& tag, std::span<NoteWindowCount> asks) {
    for (NoteWindowCount& ask : asks) ask.count = GetMaxNoteByTag(tag, ask.kind, ask.window);
  }
};

// The player's health bar: stores, clamps and reports health.
class IHealthBar {
 public:
  virtual ~IHealthBar() = default;
  virtual float currentHealth() const = 0;
  virtual float maxHealth() const = 0;
  // Health steps; the bar turns each into its configured increase amount.
  virtual void Increase(int steps) = 0;
  // floor = min(trunc(current), minRemain); health = clamp(current - amount, floor, max).
  virtual void Decrease(float amount, int minRemain) = 0;
  // Health = the value clamped to [0, max].
  virtual void SetPlayerHealth(float health) = 0;
  // True when the bar raises its own death event (the controller listens to
  // it); false: the controller checks for 0 health after each damage.
  virtual bool ReportsDeath() const { return false; }
  // True when the bar tells the play after each change of health itself;
  // false: the controller does it.
  virtual bool ReportsChanges() const { return false; }
};

// Lucky items of a play (score boost, no-damage items, item presses).
class ILuckyItems {
 public:
  virtual ~ILuckyItems() = default;
  virtual float GetScoreBoost() = 0;
  virtual bool IsNotLoseHpWhenMissNote() = 0;
  virtual bool IsNotLoseHpWhenTouchWrong() = 0;
  virtual bool HandleTouch(float x, float y, int touchIndex, bool noteDownToUp) = 0;
  virtual void GenerateLuckyItem(int kind) = 0;
};

// Visual feedback of presses and hits (tap areas, touch effects, hit texts).
class IPlayFeedback {
 public:
  virtual ~IPlayFeedback() = default;
  virtual void PlayTouchAnim(int lane, bool secondRow) = 0;
  virtual void PlayMissAnim(int lane, bool secondRow) = 0;
  virtual void StartLongTouchAnim(int lane, bool secondRow) = 0;
  virtual void EndLongTouchAnim(int lane, bool secondRow) = 0;
  virtual void TouchEffect(int lane, Vector3 localPosition, bool remember) = 0;
  // A hit's splash from a chosen template (none: the scene's selected effect),
  // flipped for notes that travel upward.
  virtual void TouchEffectFrom(GameObject* effectTemplate, int lane, Vector3 localPosition, bool remember, bool up) {
    (void)effectTemplate, (void)up;
    TouchEffect(lane, localPosition, remember);
  }
  virtual void HitText(TextScoreBonusEffect::RatingState kind, const std::string& comboText,
                       const std::string& timingText, int sortingOrder) = 0;
  // A hit text from a chosen template (the note's, the map's or the play's).
  virtual void HitTextFrom(GameObject* textTemplate, TextScoreBonusEffect::RatingState kind,
                           const std::string& comboText, const std::string& timingText, int sortingOrder) {
    (void)textTemplate;
    HitText(kind, comboText, timingText, sortingOrder);
  }
  // Where the level's hit texts show: under `parent`, at a world position
  // with a local scale. Feedback that draws nothing has nothing to place.
  virtual void PlaceHitTexts(Transform* parent, Vector3 position, Vector3 scale) {
    (void)parent, (void)position, (void)scale;
  }
  // Fill the pool of a touch effect or hit text template with `count`
  // copies, one per frame; the controller runs them during the level load.
  // Feedback without pools has nothing to fill.
  virtual Routine PrewarmTouchEffects(GameObject* effectTemplate, int count);
  virtual Routine PrewarmHitTexts(GameObject* textTemplate, int count);
  // The per-turn combo text at the last note of an unbroken turn.
  virtual void ShowComboInTurn(ComboTextEffect& effect, int count) { effect.ShowComboText(count); }
  // The score panel redraws (score, misses, the auto play mark).
  virtual void UpdateScoreInfo() {}
};

// The in-play screens the play flow drives (count-in, game over, revival offer).
class IPlayScreens {
 public:
  virtual ~IPlayScreens() = default;
  virtual void StartGameCount() {}
  // A stage animation list starts: the skip button shows, the HUD and tap areas hide.
  virtual void StartAnimation() {}
  // The HUD objects shown when the play starts (health bar, time bar ...); none without a HUD.
  virtual std::vector<Ref<GameObject>>* StartGameObjects() { return nullptr; }
  // The count-in is over: the HUD and tap areas return, the banner hides.
  virtual void EndAnimation() {}
  // A list stopped short, its play never to come (the load failed): the skip button goes.
  virtual void StopAnimation() {}
  // False when there is no game-over screen to show.
  virtual bool ShowGameOverScreen() { return false; }
  // With the map's own game-over animator (may be none).
  virtual bool ShowGameOverScreen(Animator* customAnimator) {
    (void)customAnimator;
    return ShowGameOverScreen();
  }
  virtual void ShowReplayScreen() {}
  virtual void ShowWeekClearScreen() {}
  // The world heights the display leaves the tap rows: under the strip along
  // its top, above the health bar at its foot (none where it has no such piece).
  struct TapRowRoom {
    float top = std::numeric_limits<float>::infinity();
    float bottom = -std::numeric_limits<float>::infinity();
  };
  virtual TapRowRoom RoomForTapRows() { return {}; }
};

// The sequence played between a loss and the game-over screen.
class IPreGameOverSequence {
 public:
  virtual ~IPreGameOverSequence() = default;
  virtual void PreGameOver(std::function<void()> onFinished) = 0;
};

// Hand-over of a finished play's score and of the result scene.
class IPlayOutcomeSink {
 public:
  virtual ~IPlayOutcomeSink() = default;
  // The level controller's score step (totals, high score, leaderboard post);
  // ranked is false for auto play, bot play and debug skips.
  virtual void AddScore(int score, bool hasCustomSong, bool ranked) = 0;
  virtual void LoadScene(const std::string& name) = 0;
};

// A chart played against its own clock: the music time is the scaled time
// since Play, starting after a delay. Serves headless plays and benchmarks.
class ChartPlayMusic : public IPlayMusic {
 public:
  std::vector<BoxBaseData> notes;
  float songLength = 0;  // seconds; the song ends here

  void Play(float delay);
  void Advance(float dt);  // the owner feeds it scaled frame time
  double GetCurrentTimePlay() override { return playing_ ? time_ : 0.0f; }
  bool CanGenerateNextNote() override { return canGenerate_; }
  BoxBaseData* GetNextNote(float time) override;
  bool CheckEndSong() override;
  int numNote() const override { return static_cast<int>(notes.size()); }
  float GetMusicLength() override { return songLength; }
  void PauseMusic() override { paused_ = true; }
  void PlayMusic() override;
  void SetTimePlayMusic(float time) override;
  void SetCanGenerateNextNote(bool value) override { canGenerate_ = value; }
  bool IsMusicRunning() override { return playing_ && !paused_ && delay_ <= 0; }
  bool isPaused() const { return paused_; }
  int GetMaxNoteByTag(const std::string& tag, int kind, float window) override;
  size_t nextIndex() const { return next_; }

 private:
  bool playing_ = false;
  bool paused_ = false;
  bool canGenerate_ = true;
  float delay_ = 0;
  float time_ = 0;
  size_t next_ = 0;
};

// Feeds a ChartPlayMusic the scaled frame time; create it before the
// controller so the music time of a frame is known when the controller runs.
class ChartMusicClock : public Behaviour {
 public:
  std::string TypeName() const override { return "ChartMusicClock"; }
  ChartPlayMusic* music = nullptr;
  void Update() override;
};

// A health bar without drawing: current and maximum health with the clamp rule.
class PlayHealthBar : public IHealthBar {
 public:
  float health = 15;
  float maximum = 30;
  int dieCount = 0;  // times health reached 0
  std::function<void()> onChanged;

  float currentHealth() const override { return health; }
  float maxHealth() const override { return maximum; }
  void Increase(int steps) override;
  void Decrease(float amount, int minRemain) override;
  void SetPlayerHealth(float value) override;
  void Reset(float max) {
    maximum = max;
    health = max / 2;
  }
};

}  // namespace game
