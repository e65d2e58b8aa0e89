#pragma once
#include <memory>
// One song played headless on the virtual clock, from boot to the result
// screen: boots the game, picks the song and difficulty on the level
// controller, loads the game scene and steps frames. main() and the start-up
// benchmark drive it.
#include <functional>
#include <optional>
#include <string>

#include "app/PlayReport.h"
#include "app/RunOptions.h"
#include "app/TouchScript.h"
#include "base/config/LevelModes.h"
#include "engine/log/Debug.h"
#include "engine/objects/Ref.h"

namespace game {
class Song;
class GameController;
}  // namespace game

namespace game {
class IBannerArea;
}

namespace app {

class HeadlessPlay {
 public:
  // Generous: a long song, its count-in, a lost play's sequence and the result reveal.
  static constexpr int kDefaultFrameLimit = 60 * 60 * 15;
  // The song catalogue's path on a content host (rb_make_content --server lays it there).
  static constexpr const char* kCataloguePath = "SongData/catalogue";
  // Where the random picks of a play without a person start.
  static constexpr int kRandomSeed = 20261;

  // Where the load's stages ("mapdata (0.120 s)") and passed-through log lines go.
  std::function<void(const std::string&)> onStage;
  std::function<void(engine::LogLevel, const std::string&)> onLog;
  // What the headless player did on the play's screens ("revival declined").
  std::function<void(const std::string&)> onEvent;
  // Nobody is there to take a second chance: a lost play goes on from the
  // game-over screen and declines the revival. A window's player answers
  // those screens themselves.
  bool declineRevival = true;
  // Nor to read the story's dialogue: each line is tapped on once it has
  // typed. A person in the window taps for themselves.
  bool readDialogue = true;

  explicit HeadlessPlay(RunOptions options);
  ~HeadlessPlay();
  HeadlessPlay(const HeadlessPlay&) = delete;
  HeadlessPlay& operator=(const HeadlessPlay&) = delete;

  // Boots and starts loading the song's game scene; false with a one-line
  // error, before any frame, when the input file, the result file's folder,
  // the assets, the song, its stage map or chart, or the game scene is missing.
  // With a content host the song catalogue is refreshed from it first (or
  // taken from the device while that copy is fresh).
  bool Start(std::string& error);
  // One frame of the fixed step, or of the given seconds (a window's measured time).
  void Step();
  void Step(double seconds);
  // Steps until the result screen has shown everything; false at the limit
  // or as soon as the play cannot start (failure() says why). Frames that
  // run while work off the main thread is in flight (a download, a file
  // task) are not counted: that work runs on the real clock and ends by its
  // own time-out.
  bool RunToResult(int frameLimit = kDefaultFrameLimit);
  // Runs frames while backend exchanges the play started (a posted best)
  // are under way, up to a bound, so the run does not quit in the middle.
  void SettleBackendCalls();
  static constexpr int kBackendSettleSeconds = 30;
  // The run's choices as the start settled them (a challenge task's song and difficulty).
  const RunOptions& options() const { return options_; }
  // Why the play cannot start (a failed download, load or chart), once known.
  const std::string& failure() const { return failure_; }

  // The frame the play controller first entered PLAYING; none before.
  std::optional<int> firstPlayingFrame() const { return firstPlayingFrame_; }
  bool isResultShown() const;
  int frames() const { return frames_; }
  // The result screen's figures; only meaningful once it is shown.
  PlayReport Report() const;
  std::vector<std::string> ScreenLines() const;

  // Tears the engine down (also done by the destructor).
  void Stop();

  // What the assets folder lacks for a play of the song ("no stage map maps/x.json"); none when it can
  // play. A song outside the build lacks nothing here: its archive brings its stage.
  static std::optional<std::string> MissingSongFile(const game::Song& song, game::Difficulty difficulty,
                                                    const std::string& assets);
  // False with a one-line error when the result file could not be written there.
  static bool CheckResultFile(const std::string& path, std::string& error);

 private:
  void WaitForCatalogue();
  // --challenge: selects the road map's task for play, its song and difficulty; false with an error.
  bool SelectChallenge(std::string& error);
  void WaitForPreload();
  bool StartWithMusic(std::string& error);

  // Runs frames while `waiting` holds, for as long as work off the main
  // thread is in flight and a little longer.
  void RunWhile(const std::function<bool()>& waiting);
  // Why the play cannot start, when it cannot.
  std::optional<std::string> PlayNotStarting() const;

  RunOptions options_;
  std::string failure_;
  bool started_ = false;
  int frames_ = 0;
  int maxCombo_ = 0;
  int wrongPresses_ = 0;
  // A shooting play's gun: its shots and the sight's reach while firing.
  bool gunPlayed_ = false;
  int gunShots_ = 0, gunLoopShots_ = 0;
  float sightMinX_ = 0, sightMaxX_ = 0;
  float perfectPercent_ = 0;
  float health_ = 0, maxHealth_ = 0;
  std::optional<int> firstPlayingFrame_;
  std::optional<int> firstMissFrame_, brokenFrame_;
  int stageSubscription_ = 0;
  bool debugModeBefore_ = false;
  bool recordCallsBefore_ = true;
  engine::Debug::Sink previousSink_;
  std::shared_ptr<game::IBannerArea> banner_;  // --banner: the strip the play keeps clear of
  // The player's setting choices of this run (tap-area height, note skin).
  void ApplySettingChoices();
  void ShowBanner(int pixels);
  // --verbose: each judgement is logged.
  void WatchJudgements(game::GameController& gc);
  engine::Ref<game::GameController> judgementsOf_;
};

}  // namespace app
