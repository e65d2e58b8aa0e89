#pragma once
// The game played as a player plays it: boots, loads the home scene (or the
// screen --screen names) and follows a ui script. A tap is a click on the
// centre of its object's rectangle on the screen, sent through the event
// system's raycast as a mouse's is, once nothing covers the object, it is on
// the screen, enabled and something listens; text and keys arrive as the
// window's text and key events do. Each play is a player's: touches made
// from its chart go in as a finger's do (or a script's timeline, or the
// game's own auto play when the script asks for it). Says which
// scene comes up and what each result screen shows; in a window it can save
// a picture of every screen.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayReport.h"
#include "app/RoutePatience.h"
#include "app/RunOptions.h"
#include "app/ScreenCheck.h"
#include "app/TouchScript.h"
#include "app/UiScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine
namespace game {
class GameController;
class LevelData;
}  // namespace game

namespace app {

class UiRoute {
 public:
  // Virtual seconds a tap waits for its button, and an expectation for its
  // object, beyond its time, counted as RoutePatience counts them.
  static constexpr double kTapPatience = 30;
  static constexpr double kExpectPatience = 10;
  // Real seconds they wait at least as well: the network runs on the real
  // clock, however fast a headless run's own clock goes.
  static constexpr double kRealPatience = 10;
  // Virtual seconds after a tap before the next one looks for its button, so
  // it never lands on the screen the last tap is leaving.
  static constexpr double kTapSettle = 1;
  // How long a tap? waits for its popup (game seconds, as PopupWait counts
  // them), and a tap* for the first of its run.
  static constexpr double kIfShownPatience = 2;
  static constexpr double kFirstOfRunPatience = 10;
  // Virtual seconds a button stays tappable before the player taps it.
  static constexpr double kReaction = 0.5;
  // Virtual seconds run after the last step, for its scene change.
  static constexpr double kSettleSeconds = 5;
  // Virtual seconds at least from a double tap's first press to its second (the next frame after).
  static constexpr double kDoubleTapGap = 0.04;
  // Taps a tap* makes at most, should its popup never stop coming.
  static constexpr int kMaxRepeats = 50;
  // The finger a tap is made with, apart from the eight a play's touches use.
  static constexpr int kTapFinger = 9;
  // Real seconds a network step waits for the runner to stop or start the hosts.
  static constexpr double kNetworkSwitchSeconds = 30;
  // Frames between two looks for a popup to say.
  static constexpr int kPopupCheckFrames = 10;
  // Frames a painted step waits at most for the window's picture.
  static constexpr int kFrameWait = 30;

  // "scene: Home", "screen: ...", the result lines, "shot: FILE".
  std::function<void(const std::string&)> onLine;

  UiRoute(RunOptions options, UiScript script);
  ~UiRoute();
  UiRoute(const UiRoute&) = delete;
  UiRoute& operator=(const UiRoute&) = delete;

  // A window's hooks: pump its events before each frame (false: it closed),
  // and save a picture of the screen as it is now under that name.
  std::function<bool()> pump;
  std::function<void(const std::string& name)> shoot;
  // How the player's hand reaches the game: the left button at a screen
  // point, typed text, a key, the wheel turned at a screen point (notches as
  // engine::InputEvent::Scroll counts them). By default they go straight into
  // the engine's input as the window's events would; a window queues real
  // window events.
  std::function<void(engine::Vector2 point, bool down)> click;
  std::function<void(engine::Vector2 point, engine::Vector2 notches)> wheel;
  // The pressed finger (the mouse with its button down) moved to the point.
  std::function<void(engine::Vector2 point)> move;
  std::function<void(const std::string& text)> typeText;
  std::function<void(engine::KeyCode key, bool down)> key;
  // The window made this size, as a player drags its corner; by default the
  // engine's screen takes it straight away.
  std::function<void(int width, int height)> resize;
  // The window minimised or shown again, its focus lost or back; by default
  // straight to the engine as the desktop's window events reach it.
  std::function<void(bool minimised)> minimise;
  std::function<void(bool focused)> focus;
  // The window closed, as its close button does; by default the game quits.
  std::function<void()> closeWindow;

  // Looks at the screen at each picture (before each tap too) and a moment
  // after each scene change and tap. Each fault is said once ("screen check:
  // PATH: RULE"); the route goes on, and fails at its end with --screen-check.
  ScreenCheck screenCheck;
  const std::vector<ScreenCheck::Finding>& screenFaults() const { return faults_; }

  // Boots the game on its first screen; false with a one-line error.
  bool Start(std::string& error);
  // Runs the route to its end; false with the line that could not be done.
  bool Run(std::string& error);

  const std::vector<std::string>& scenes() const { return scenes_; }
  const std::vector<PlayReport>& results() const { return results_; }
  size_t stepsDone() const { return next_; }

  // The active object at the end of that path (see UiScript); none when absent.
  static engine::GameObject* FindTarget(const std::vector<std::string>& path);
  // Its rectangle on the screen, and that rectangle's centre; none for an object without one.
  static std::optional<engine::Rect> ScreenBox(engine::GameObject* go);
  static std::optional<engine::Vector2> ScreenCentre(engine::GameObject* go);
  // Its rectangle as drawn: a UI object's, else a shown picture's where the main camera draws it
  // (a picture drawn inside masks: what of it they show; none when they show nothing).
  static std::optional<engine::Rect> DrawnBox(engine::GameObject* go);
  // How many screen pixels one texture pixel of the pictures at or under the
  // object spans, the most over its sprites, its meshes' quads and its plain
  // canvas pictures, either way (as their cameras draw them); none when it
  // draws no such picture.
  static std::optional<double> PictureStretch(engine::GameObject* go);
  // How far in from its bottom-left corner the object's own picture stays
  // clear along its bottom edge, screen pixels as its rectangle stretches
  // it: 0 for a plain box or a picture without a sprite; none without a
  // shown picture.
  static std::optional<double> CornerClearance(engine::GameObject* go);
  // How much of the object's own plain picture (not sliced, filled or kept
  // in shape) `frame` shows as it is made where its rectangle, turned or
  // not, places it: of the picture's opaque texels that stand among texels
  // of their colour, the share the frame (bottom row first, the window's
  // size) shows in their colour under the tint, the least over the
  // rectangle's tenths across and down on the screen; `where` names that
  // tenth. None without such a picture shown opaque.
  static std::optional<double> PaintedShare(engine::GameObject* go, const engine::Texture2D& frame,
                                            std::string* where = nullptr);
  // Why a painted step does not hold on `frame`; empty when it holds, or
  // without a frame (no window draws).
  static std::string WhyNotPainted(const UiStep& step, const engine::Texture2D* frame);
  // What of that box the scroll views it lies in let through, for an object not faded out; none
  // when nothing of it is drawn.
  static std::optional<engine::Rect> ShownBox(engine::GameObject* go);
  // A click at that point lands on the object and does something (a press
  // that a tap just before would make a double tap's second does nothing).
  static bool IsTappable(engine::GameObject* go, engine::Vector2 point);
  // Why a tap on that path cannot land now ("btnUse at (225,136) is covered
  // by Popup/Panel"); empty when it can, with the point it lands on.
  static std::string WhyNotTappable(const std::vector<std::string>& path, engine::Vector2* point = nullptr);
  // Why a finger pressed there to drag would not land on the object (hidden,
  // off the screen, covered); empty when it lands, with the point.
  static std::string WhyNotDraggable(const std::vector<std::string>& path, engine::Vector2* point = nullptr);
  // Why the object is not on screen with that text (for absent: why it is);
  // empty when the step holds.
  static std::string WhyNotExpected(const UiStep& step);
  // Why an outcome step (expect-number, gap, box, stored, coins, best, achievement)
  // does not hold, naming what was found; empty when it holds. A best-fit
  // text's type is measured in `check`'s fonts (the even advance without one).
  static std::string WhyNotOutcome(const UiStep& step, const ScreenCheck* check = nullptr);
  // The music step: `heard` keeps the position of the look before.
  static std::string WhyNotMusic(const UiStep& step, std::optional<double>& heard);
  // The sound step: `started` gathers the clips started since the last
  // 'sound .. started' step, `mark` where the engine's count of them stood.
  static std::string WhyNotSound(const UiStep& step, std::vector<engine::AudioSource::Sounding>& started,
                                 uint64_t& mark);
  // The first number in a text ("Score: 1,250" reads 1250); none without one.
  static std::optional<double> FirstNumber(const std::string& text);
  // The reason a waiting step keeps after meeting `met`: one measured while its objects stood is not
  // overwritten by their later absence (a play's gap failing, then the result screen replacing it).
  static std::string KeptReason(const std::string& kept, const std::string& met);

 private:
  // False, with the first finding, when the screen check found faults.
  bool ScreenCheckPassed(std::string& error) const;
  void Frame();
  void Observe();
  void Shoot(const std::string& what);
  void CheckScreen();
  bool Playing() const;
  // A result stands that has not been read whole yet.
  bool ReadingResult() const;
  // `tapped`: whether the tap landed (a tap? whose popup did not come: not).
  bool Tap(const UiStep& step, std::string& error, bool* tapped = nullptr, double patience = kIfShownPatience);
  bool Expect(const UiStep& step, std::string& error);
  // Waits, past the last tap's settling, for the step's object to show with its centre on the screen.
  bool WaitCentreOnScreen(const UiStep& step, std::string& error);
  bool Wheel(const UiStep& step, std::string& error);
  bool Drag(const UiStep& step, std::string& error);
  bool WaitDraggable(const UiStep& step, std::string& error, engine::Vector2& from);
  // network down/up: the journey runner stops or starts the hosts while the game runs on.
  bool SwitchNetwork(const UiStep& step, std::string& error);
  bool CheckOutcome(const UiStep& step, std::string& error);
  // Runs frames until `whyNot` finds nothing wrong, or past the patience.
  bool WaitUntilHolds(const UiStep& step, std::string& error, const std::function<std::string(const UiStep&)>& whyNot);
  // One frame, counted against a step's patience.
  RoutePatience::Frame CountedFrame(RoutePatience& patience);
  // Where the game stands: its scene and its play's state; a change is the game moving on.
  static std::string GameState();
  // Gives a play that starts its player: the touches, a timeline or auto play.
  void FollowPlay();
  void TakeNextInput(game::GameController& gc);
  void RunFor(double seconds);

  RunOptions options_;
  UiScript script_;
  bool started_ = false;
  size_t next_ = 0;
  int networkSwitches_ = 0;  // network steps asked so far, numbering the asks
  double lastTapAt_ = -1;
  std::vector<std::string> scenes_;
  std::vector<PlayReport> results_;
  bool resultShown_ = false;
  bool versusShown_ = false;
  bool challengeResultShown_ = false;
  int maxCombo_ = 0;
  int playFrames_ = 0;
  bool debugModeBefore_ = false;
  std::string playDifficulty_;
  std::string popupShown_;
  std::string toastShown_;
  double checkDueAt_ = -1;    // the run's clock; below 0: none due
  int sceneOfLastFrame_ = 0;  // the active scene's handle as the last frame began
  std::vector<ScreenCheck::Finding> faults_;
  std::vector<engine::AudioSource::Sounding> soundsStarted_;
  uint64_t soundMark_ = 0;
  // What plays the next play, and the one running.
  enum class PlayInput { Chart, File, Auto };
  PlayInput nextInput_ = PlayInput::Chart;
  TouchScript nextTouches_;
  PlayInput playInput_ = PlayInput::Chart;
  TouchScript playTouches_;
  engine::Ref<game::GameController> followed_;
  bool playerGiven_ = false;
  bool songEnded_ = false;  // the followed controller ended a song; its next takes the next input
  bool playAuto_ = false;   // the last play was an auto play
  int plays_ = 0;           // plays started so far, numbering their seeds
  engine::Ref<engine::GameObject> player_;
  engine::Ref<game::LevelData> playedChart_;
  int sceneLoaded_ = 0;
};

}  // namespace app
