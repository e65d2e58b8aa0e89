// The stage's animation lists: how long each kind of object holds a list,
// the skip button, the lose sequence and the map's media while paused.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/play/level/GameStatic.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/stage_animation/InGameAnimationControl.h"
#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "engine/render/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SlotRestore.h"
#include "engine/video/VideoSources.h"
#include "platform/video/StreamedVideoPlayer.h"
#include "tests/core/play/controller/PlayFixture.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"
#include "ui/dialogs/Dialog.h"

namespace game {
namespace {

class AnimationScreens : public IPlayScreens {
 public:
  int startAnims = 0, endAnims = 0, gameOverScreens = 0, counts = 0;
  Animator* gameOverAnimator = nullptr;
  void StartGameCount() override { ++counts; }
  void StartAnimation() override { ++startAnims; }
  void EndAnimation() override { ++endAnims; }
  bool ShowGameOverScreen(Animator* custom) override {
    ++gameOverScreens;
    // Keeps the animator it was given, so a test can tell whether the map's custom one was handed
    // on.
    gameOverAnimator = custom;
    return true;
  }
};

// Ad service that shows nothing and counts banner calls.
class BannerAds : public IPlayScreenAds {
 public:
  int banners = 0, hidden = 0;
  void ShowAdsAndLoading(bool, std::function<void(bool)> onShown, std::function<void()>) override {
    // Answers within the call, with false, so a caller that continues from this callback is not
    // held up. The second callback is not used.
    if (onShown) onShown(false);
  }
  void ShowRewardedAd(std::function<void()>, std::function<void()>, std::function<void()>, bool) override {}
  bool IsRewardedInterstitialAdReady() override { return false; }
  void showBannerView(bool) override { ++banners; }
  void hideBannerView(bool) override { ++hidden; }
};

// Fixture for a free-play stage with a map and a main camera. The lambdas set up here capture the
// fixture, so the slots and providers must not keep them after it is gone.
class StageAnimationTest : public PlayFixture {
 protected:
  // Covers the three static slots that SetUp points at this fixture's lambdas and ads member.
  engine::SlotRestore keep{PlayPanelServices::stopBGM, PlayScreenServices::playBgmTemp, PlayScreenServices::ads};
  AnimationScreens screens;
  BannerAds ads;
  MapData* map = nullptr;
  std::vector<std::string> audio;  // "bgm:<clip>" and "stop"
  int focusReleases = 0;
  std::vector<std::string> dialoguesLoaded;

  void SetUp() override {
    PlayFixture::SetUp();
    platform::StreamedVideoPlayer::ResetForTests();
    PlayPanelServices::stopBGM = [this] { audio.push_back("stop"); };
    // A request without a clip is recorded as "bgm:none", which keeps it apart from no request at
    // all.
    PlayScreenServices::playBgmTemp = [this](AudioClip* c) { audio.push_back("bgm:" + (c ? c->name : "none")); };
    PlayScreenServices::ads = &ads;
    Resources::RegisterProvider<TextAsset>([this](const std::string& path) -> std::shared_ptr<TextAsset> {
      // Only paths under maps/ are answered and recorded, so other text lookups do not disturb the
      // list the dialogue test compares.
      if (path.rfind("maps/", 0) != 0) return nullptr;
      dialoguesLoaded.push_back(path);
      auto a = std::make_shared<TextAsset>();
      // One spoken line, so a single advance is enough to close the dialogue.
      a->text = ":rival:Hello\n";
      return a;
    });
    PlayWiringStandIn::Wiring(*gc).gameUI = &screens;
    gc->Effects().releaseCharacterFocus = [this] { ++focusReleases; };
    gc->songID = "neon-stride";
    level->gameMode = GameMode::FreePlay;
    level->numRevival = 0;
    map = Create("Map")->AddComponent<MapData>();
    gc->SetStageMap(map);
    PlayWiringStandIn::Wiring(*gc).mainCamera = Create("MainCamera")->AddComponent<Camera>();
    startClip = std::make_shared<AudioClip>("start", 100, 1, 100);
    endClip = std::make_shared<AudioClip>("end", 100, 1, 100);
  }
  void TearDown() override {
    platform::StreamedVideoPlayer::ResetForTests();
    Resources::ResetForTests();  // the providers hold this fixture
    PlayFixture::TearDown();
  }

  // An object whose animator has a single state, so its expected length is clipLength /
  // stateSpeed. It starts inactive, which lets a test see the list switch it on and off again.
  Ref<GameObject> AnimatorObject(const std::string& name, float clipLength, float stateSpeed = 1) {
    GameObject* go = Create(name, map->transform());
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Show", std::make_shared<AnimationClip>(name, clipLength)).speed = stateSpeed;
    go->AddComponent<Animator>()->set_runtimeAnimatorController(controller);
    go->SetActive(false);
    return Ref<GameObject>(go);
  }
  // A hidden object with a local video clip. The player must not start by itself on activation, so
  // that playing is left to the list or the test.
  Ref<GameObject> VideoClipObject(const std::string& name, double length) {
    GameObject* go = Create(name, map->transform());
    auto* vp = go->AddComponent<VideoPlayer>();
    vp->playOnAwake = false;
    // The player gets a Ref made from a raw pointer, so the vector holds the shared pointer that
    // keeps the clip alive.
    clips.push_back(std::make_shared<VideoClip>(name, length));
    vp->clip = Ref<VideoClip>(clips.back().get());
    go->SetActive(false);
    return Ref<GameObject>(go);
  }
  // A hidden object with a scripted stream: it becomes ready after 0.1 s and runs for the given
  // length, or fails when an error text is given. Addresses are the script's keys, so each stream
  // in a test needs its own.
  Ref<GameObject> StreamObject(const std::string& address, double length, std::string error = "") {
    GameObject* go = Create("Stream-" + address, map->transform());
    auto* stream = go->AddComponent<platform::StreamedVideoPlayer>();
    stream->videoAddress = address;
    stream->videoPlayer()->playOnAwake = false;
    platform::StreamedVideoPlayer::Script(address, {length, 0.1, std::move(error)});
    go->AddComponent<SongStreamVideoPlayer>();
    go->SetActive(false);
    return Ref<GameObject>(go);
  }
  Ref<GameObject> DialogObject() {
    GameObject* go = Create("Dialog", map->transform());
    go->AddComponent<Dialog>();
    go->SetActive(false);
    return Ref<GameObject>(go);
  }
  // Sets whether the skip button may pass this object. Ensure supplies the control component that
  // the builders do not add themselves.
  static bool Skippable(const Ref<GameObject>& go, bool can) {
    InGameAnimationControl::Ensure(go.get())->canIgnore = can;
    return can;
  }

  // Seconds one PlayAnimation holds its caller.
  double PlaySeconds(const Ref<GameObject>& anim, int maxFrames = 4000) {
    Coroutine c = gc->StartCoroutine(gc->PlayAnimation(anim));
    // Game time is measured, not frames or wall time. The frame limit keeps an animation that
    // never ends from hanging the test: the elapsed time is returned anyway and the caller's check
    // fails on it.
    const double t0 = Time::timeAsDouble();
    RunUntil([&] { return !c.IsRunning(); }, maxFrames);
    return Time::timeAsDouble() - t0;
  }
  // Game time from this call until the predicate holds or the frames run out. Frames a test ran
  // before calling are not included, so callers add them back.
  double SecondsUntil(const std::function<bool()>& pred, int maxFrames = 4000) {
    const double t0 = Time::timeAsDouble();
    RunUntil(pred, maxFrames);
    return Time::timeAsDouble() - t0;
  }
  // Goes straight into the lose list in the GAME_OVER state, without the loss handling that
  // PreGameOver does first.
  void StartLoseList(std::vector<Ref<GameObject>> list) {
    map->listLoseAnimation = std::move(list);
    gc->gameState = GameState::GAME_OVER;
    gc->PlayLose();
  }

  std::shared_ptr<AudioClip> startClip, endClip;
  std::vector<std::shared_ptr<VideoClip>> clips;
};

// At 200 frames per second this is 0.01 s, the slack allowed because an animation can end only on
// a frame.
constexpr double kTick = 2.0 / 200.0;  // two frames

TEST_F(StageAnimationTest, AnimatorObjectLastsClipLengthOverStateSpeed) {
  struct Case {
    float speed;
    double seconds;
  };
  for (Case c : {Case{1, 2.0}, Case{2, 1.0}, Case{0.5f, 4.0}}) {
    Ref<GameObject> anim = AnimatorObject("Intro", 2.0f, c.speed);
    bool activeWhilePlaying = false;
    Coroutine run = gc->StartCoroutine(gc->PlayAnimation(anim));
    RunFrames(2);
    activeWhilePlaying = anim->activeSelf();
    // The two frames run above belong to the animation too. A 2 s clip at speed 0.5 must total 4
    // s.
    const double t = SecondsUntil([&] { return !run.IsRunning(); }) + 2 * kFrame;
    EXPECT_NEAR(t, c.seconds, kTick) << "speed " << c.speed;
    EXPECT_TRUE(activeWhilePlaying);
    EXPECT_FALSE(anim->activeSelf());
    EXPECT_TRUE(anim->GetComponent<InGameAnimationControl>()->isPlayed);
    // Played once: a second run ends at once and leaves it hidden.
    EXPECT_LT(PlaySeconds(anim), kTick);
    EXPECT_FALSE(anim->activeSelf());
  }
}

TEST_F(StageAnimationTest, VideoClipLastsOneSecondMoreAndShowsOnTheMainCamera) {
  Ref<GameObject> clip = VideoClipObject("Cutscene", 3.0);
  // The clip's 3 s plus the extra second.
  EXPECT_NEAR(PlaySeconds(clip), 4.0, kTick);
  EXPECT_FALSE(clip->activeSelf());
  EXPECT_EQ(clip->GetComponent<VideoPlayer>()->targetCamera.get(), gc->Wiring().mainCamera.get());
  EXPECT_FALSE(clip->GetComponent<VideoPlayer>()->isPlaying());

  // From an address: prepared first, then its length + 1 s; a failing one ends its step.
  VideoSources::Script("https://cdn.example/outro.mp4", {2.0, 1, 0.5, "", 30});
  VideoSources::Script("https://cdn.example/missing.mp4", {2.0, 1, 0.5, "not found", 30});
  for (const auto& [url, seconds] : {std::pair<std::string, double>{"https://cdn.example/outro.mp4", 3.5},
                                     std::pair<std::string, double>{"https://cdn.example/missing.mp4", 0.5}}) {
    Ref<GameObject> streamed = VideoClipObject("Remote", 0);
    auto* vp = streamed->GetComponent<VideoPlayer>();
    // The local clip of length 0 plays no part once the source is an address. Source and address
    // are set before the object is activated.
    vp->source = VideoSource::Url;
    vp->url = url;
    EXPECT_NEAR(PlaySeconds(streamed), seconds, 2 * kTick) << url;
    EXPECT_FALSE(streamed->activeSelf());
  }
}

TEST_F(StageAnimationTest, DialogueHoldsUntilClosedAndIsNamedAfterMapOrSong) {
  struct Case {
    std::string customMap;
    bool allowChange;
    std::string loaded;
  };
  // A custom map names the dialogue only if it is neither empty nor "default-map" and the map
  // allows changing the character; otherwise the song id does. So "night-club" loads its own
  // dialogue in the third case and the song's in the fourth.
  for (const Case& c :
       {Case{"default-map", true, "maps/neon-strideDialogue"}, Case{"", true, "maps/neon-strideDialogue"},
        Case{"night-club", true, "maps/night-clubDialogue"}, Case{"night-club", false, "maps/neon-strideDialogue"}}) {
    gc->ChooseCustomMap(c.customMap);
    map->isAllowChangeCharacter = c.allowChange;
    dialoguesLoaded.clear();
    Ref<GameObject> dialog = DialogObject();
    Coroutine run = gc->StartCoroutine(gc->PlayAnimation(dialog));
    // Three seconds without a tap: a dialogue has no length of its own and must not time out.
    RunFrames(600);
    EXPECT_TRUE(run.IsRunning()) << "the dialogue holds the list";
    EXPECT_TRUE(dialog->activeSelf());
    ASSERT_EQ(dialoguesLoaded, std::vector<std::string>{c.loaded});
    dialog->GetComponent<Dialog>()->ShowNextLine();  // on the last line: closed
    RunFrames(2);
    EXPECT_FALSE(run.IsRunning());
  }
}

TEST_F(StageAnimationTest, DialogueTapsWaitWhileThePlayBlocksTouches) {
  ASSERT_TRUE(engine::Dependencies::OfScene().Provide<GameController>(gc));  // as the play scene hands it down
  Ref<GameObject> box = DialogObject();
  Dialog* dialog = box->GetComponent<Dialog>();
  dialog->Load("maps/neon-strideDialogue");
  ASSERT_TRUE(box->activeSelf());
  gc->canTouchedNote = false;
  // Two taps are more than this dialogue needs, as the single tap after unblocking shows, so it
  // stays open only because the taps are refused.
  dialog->OnSkip();
  dialog->OnSkip();
  EXPECT_TRUE(box->activeSelf()) << "a blocked play takes no tap";
  gc->canTouchedNote = true;
  dialog->OnSkip();
  EXPECT_FALSE(box->activeSelf());
}

TEST_F(StageAnimationTest, StreamedVideoPlaysItsLengthAndAFailingOneIsHiddenWhileTheListGoesOn) {
  Ref<GameObject> good = StreamObject("good", 3.0);
  const double t = PlaySeconds(good);
  EXPECT_NEAR(t, 3.1, 0.05);  // ready after 0.1 s, then its length
  EXPECT_FALSE(good->activeSelf());
  EXPECT_EQ(gc->AnimationVideo(), nullptr);

  Ref<GameObject> failing = StreamObject("broken", 3.0, "network down");
  Ref<GameObject> after = AnimatorObject("After", 1.0f);
  // Has the song's video part but no stream beside it. The list must get past this one as well as
  // past the failing stream.
  Ref<GameObject> bare = Create("NoStreamPart", map->transform());
  bare->AddComponent<SongStreamVideoPlayer>();
  StartLoseList({failing, bare, after});
  // The failing video has to be caught while it is current, since AnimationVideo returns to null
  // once its step is over.
  RunUntil([&] { return gc->AnimationVideo() != nullptr; }, 100);
  EXPECT_EQ(gc->AnimationVideo(), failing->GetComponent<SongStreamVideoPlayer>());
  RunUntil([&] { return gc->AnimationsFinished(); }, 2000);
  EXPECT_TRUE(gc->AnimationsFinished());
  EXPECT_FALSE(failing->activeSelf());
  EXPECT_FALSE(bare->activeSelf());
  EXPECT_TRUE(after->GetComponent<InGameAnimationControl>()->isPlayed) << "the list went on";
  EXPECT_EQ(gc->AnimationVideo(), nullptr);
  EXPECT_EQ(screens.gameOverScreens, 1);
}

TEST_F(StageAnimationTest, UnknownObjectIsReportedAndPassedOver) {
  LogCapture logs;
  Ref<GameObject> plain = Create("Plain", map->transform());
  Ref<GameObject> after = AnimatorObject("After", 0.5f);
  // An object of no known kind and an empty reference each log the error once, and the animation
  // behind them still plays.
  StartLoseList({plain, Ref<GameObject>(), after});
  RunUntil([&] { return gc->AnimationsFinished(); }, 1000);
  EXPECT_TRUE(after->GetComponent<InGameAnimationControl>()->isPlayed);
  const auto errors = logs.Texts(LogLevel::Error);
  // The text is compared in full, so a change to the message in the controller must be made here
  // too.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "Co animation null hoac khong hop le"), 2);
}

TEST_F(StageAnimationTest, StartListPlaysItsOwnMusicOrNoneAndStartsThePlayAfter) {
  // Without a start clip no music is requested, yet the stop at the end still comes. An end or
  // lose list differs: it makes its request even with no clip.
  for (bool withClip : {true, false}) {
    audio.clear();
    map->backgroundMusicStart = withClip ? Ref<AudioClip>(startClip.get()) : Ref<AudioClip>();
    Ref<GameObject> anim = AnimatorObject("Intro", 1.0f);
    gc->SetStartAnimations({anim});
    // Cleared in each round, so the true value checked at the end can only come from this round's
    // list.
    gc->MarkGameStarted(false);
    gc->StartAnimationList(gc->PlayStartAnimations(), gc->StartAnimations());
    EXPECT_FALSE(gc->AnimationsFinished());
    EXPECT_EQ(gc->PlayingAnimations().size(), 1u);
    const double t = SecondsUntil([&] { return gc->AnimationsFinished(); }) + kFrame;
    EXPECT_NEAR(t, 1.0, kTick) << "no wait before a start list";
    const std::vector<std::string> expected =
        withClip ? std::vector<std::string>{"bgm:start", "stop"} : std::vector<std::string>{"stop"};
    EXPECT_EQ(audio, expected);
    // The reference reads as null because the object itself was destroyed, where other lists only
    // hide theirs.
    EXPECT_EQ(anim, nullptr) << "start animations are removed once over";
    EXPECT_TRUE(gc->GameStarted());
  }
  // Banners and the release of the character focus belong to the end and lose lists.
  EXPECT_EQ(ads.banners, 0);
  EXPECT_EQ(focusReleases, 0);
}

TEST_F(StageAnimationTest, EndListAsksForTheEndClipThenGoesToTheResult) {
  map->backgroundMusicEnd = Ref<AudioClip>(endClip.get());
  auto inst = std::make_shared<AudioClip>("inst", 100, 1, 100);
  map->musicInst = Ref<AudioClip>(inst.get());
  Ref<GameObject> outro = AnimatorObject("Outro", 1.0f);
  map->listEndAnimation = {outro};
  gc->gameState = GameState::PLAYING;
  gc->EndSong();
  EXPECT_FALSE(gc->AnimationsFinished());
  EXPECT_EQ(screens.startAnims, 1);
  // The end clip is requested within EndSong, before a frame has run.
  EXPECT_EQ(audio, std::vector<std::string>{"bgm:end"});
  EXPECT_EQ(ads.banners, 1);
  EXPECT_GE(focusReleases, 1);
  RunFrames(10);
  EXPECT_TRUE(outcome.scenes.empty()) << "the result waits for the list";
  const double t = SecondsUntil([&] { return !outcome.scenes.empty(); }) + 10 * kFrame;
  // Unlike a start list, an end list first waits ANIM_TIME and then plays its 1 s object. The ten
  // frames run above are added back.
  EXPECT_NEAR(t, GameConfig::ANIM_TIME + 1.0, kTick);
  EXPECT_EQ(outcome.scenes, std::vector<std::string>{SceneController::SCENE_GAME_RESULT});
  // After the list its music is stopped first, and only then does the map's instrumental begin;
  // the other order would silence the instrumental.
  EXPECT_EQ(audio, (std::vector<std::string>{"bgm:end", "stop", "bgm:inst"}));
  EXPECT_TRUE(gc->AnimationsFinished());
}

TEST_F(StageAnimationTest, LatencyAdviceJoinsTheEndListOnceForWirelessOutput) {
  Ref<GameObject> templ = AnimatorObject("LatencyTemplate", 0.5f);
  // Taken off the map, so the parent check below can pass only if the controller attaches the
  // dialog itself.
  templ->transform()->SetParent(nullptr);
  Resources::RegisterProvider<GameObject>([templ](const std::string& path) -> std::shared_ptr<GameObject> {
    if (path != "maps/TutorialAdjustLatencyAudioCanvas" || !templ) return nullptr;
    // The scene owns the template, so the shared pointer gets a deleter that does nothing; a
    // normal one would delete the object a second time.
    return std::shared_ptr<GameObject>(templ.get(), [](GameObject*) {});
  });
  struct Case {
    bool wireless;
    std::string song;
    GameMode mode;
    bool offered;
  };
  // The order of the cases matters. The first three must be refused for their output, song or
  // mode, because the fourth stores the setting that refuses the identical fifth.
  for (const Case& c :
       {Case{false, "neon-stride", GameMode::FreePlay, false}, Case{true, "tutorial", GameMode::FreePlay, false},
        Case{true, "neon-stride", GameMode::FreePlayLandscape, false},
        Case{true, "neon-stride", GameMode::FreePlay, true},
        Case{true, "neon-stride", GameMode::FreePlay, false}}) {  // offered once only
    map->listEndAnimation.clear();
    PlayWiringStandIn::Services(*gc).isBluetoothConnected = [&c] { return c.wireless; };
    gc->songID = c.song;
    level->gameMode = c.mode;
    gc->AddLatencyDialogToEndList(map);
    // Stops the test on a wrong size, since the next check reads element 0.
    ASSERT_EQ(map->listEndAnimation.size(), c.offered ? 1u : 0u) << c.song << " " << c.wireless;
    if (c.offered) {
      EXPECT_EQ(map->listEndAnimation[0]->transform()->parent(), map->transform());
    }
  }
  EXPECT_EQ(Settings::GetInt("is-show-dialog-adjust-latency-audio", 0), 1);
}

TEST_F(StageAnimationTest, LoseSequenceRunsTheLoseListThenTheGameOverScreen) {
  map->backgroundMusicEnd = Ref<AudioClip>();  // asked for even when the map has none
  Animator* custom = Create("CustomGameOver")->AddComponent<Animator>();
  map->animCustomGameOver = Ref<Animator>(custom);
  Ref<GameObject> lose = AnimatorObject("Lose", 1.0f);
  map->listLoseAnimation = {lose};
  gc->gameState = GameState::PLAYING;
  gc->PreGameOver();
  // PreGameOver does not have to start the list in the same call, so a few frames are allowed for
  // it.
  RunUntil([&] { return !gc->AnimationsFinished(); }, 10);
  EXPECT_EQ(audio, std::vector<std::string>{"bgm:none"});
  EXPECT_EQ(screens.startAnims, 1);
  EXPECT_EQ(screens.gameOverScreens, 0);
  RunUntil([&] { return screens.gameOverScreens > 0; }, 1000);
  // The test set PLAYING, so the loss sequence itself must have moved the state on.
  EXPECT_EQ(gc->gameState, GameState::GAME_OVER);
  EXPECT_EQ(screens.gameOverAnimator, custom);
  EXPECT_EQ(audio, (std::vector<std::string>{"bgm:none", "stop"}));
  EXPECT_EQ(ads.banners, 2) << "one for the list, one for the game-over screen";
  EXPECT_TRUE(lose->GetComponent<InGameAnimationControl>()->isPlayed);

  // The tutorial's lose list goes home instead.
  gc->isTutorialDialogShown = true;
  StartLoseList({AnimatorObject("Lose2", 0.5f)});
  RunUntil([&] { return gc->AnimationsFinished(); }, 1000);
  EXPECT_EQ(outcome.scenes, std::vector<std::string>{SceneController::SCENE_HOME});
  EXPECT_EQ(screens.gameOverScreens, 1);
}

TEST_F(StageAnimationTest, SkipPassesSkippableObjectsAndFinishesExactlyOnce) {
  // Skip before any list: nothing.
  gc->SkipAnimation();
  EXPECT_EQ(screens.endAnims, 0);

  // Three skippable objects, skip during the first: all hidden, finished at once.
  std::vector<Ref<GameObject>> three = {AnimatorObject("A", 2), AnimatorObject("B", 2), AnimatorObject("C", 2)};
  StartLoseList(three);
  // A skip before the first object is visible would not test cutting a running animation short.
  RunUntil([&] { return three[0]->activeSelf(); }, 100);
  gc->SkipAnimation();
  RunFrames(2);
  EXPECT_EQ(screens.gameOverScreens, 1);
  EXPECT_EQ(screens.endAnims, 1);
  // The second and third objects never had their turn; the skip must pass over them without
  // leaving one visible.
  for (auto& go : three) EXPECT_FALSE(go->activeSelf());
  // Five seconds, longer than the 2 s object that was cut short, so a coroutine left over from it
  // would show up as a second game-over screen.
  RunFrames(1000);
  gc->SkipAnimation();  // the list has ended: the button does nothing more
  RunFrames(5);
  EXPECT_EQ(screens.gameOverScreens, 1);
}

TEST_F(StageAnimationTest, SkipStopsAtTheFirstObjectThatMustBeSeen) {
  std::vector<Ref<GameObject>> list = {AnimatorObject("A", 2), AnimatorObject("B", 1), AnimatorObject("C", 0.5f)};
  // Only B is marked. Objects are skippable unless told otherwise, as the test above relies on.
  Skippable(list[1], false);
  StartLoseList(list);
  RunUntil([&] { return list[0]->activeSelf(); }, 100);
  gc->SkipAnimation();
  RunFrames(2);
  EXPECT_FALSE(list[0]->activeSelf());
  EXPECT_TRUE(list[1]->activeSelf()) << "the unskippable one plays in full";
  // C may be skipped, but the skip ends at B and must not reach past it.
  EXPECT_FALSE(InGameAnimationControl::Ensure(list[2].get())->isPlayed);
  const double t = SecondsUntil([&] { return screens.gameOverScreens > 0; }) + 2 * kFrame;
  // B's 1 s and C's 0.5 s both run in full: one press is not remembered for later objects. The
  // slack is doubled for two animations in a row.
  EXPECT_NEAR(t, 1.0 + 0.5, 2 * kTick) << "the second, then the third";
  EXPECT_TRUE(InGameAnimationControl::Ensure(list[2].get())->isPlayed);
  EXPECT_EQ(screens.gameOverScreens, 1);
}

TEST_F(StageAnimationTest, OldSkipFinishesAtOnceAndHidesEveryList) {
  Ref<GameObject> start = AnimatorObject("Start", 2), end = AnimatorObject("End", 2), lose = AnimatorObject("Lose", 2);
  // Neither of these lists is running. Their objects are made visible by hand to show that this
  // skip hides all three lists, not just the current one.
  start->SetActive(true);
  end->SetActive(true);
  gc->SetStartAnimations({start});
  map->listEndAnimation = {end};
  StartLoseList({lose});
  RunUntil([&] { return lose->activeSelf(); }, 100);
  gc->SkipAnimationOld();
  // Checked without running a frame: this skip finishes within the call.
  EXPECT_EQ(screens.gameOverScreens, 1);
  EXPECT_FALSE(start->activeSelf());
  EXPECT_FALSE(end->activeSelf());
  EXPECT_FALSE(lose->activeSelf());
  EXPECT_EQ(screens.endAnims, 1);
  RunFrames(1000);
  EXPECT_EQ(screens.gameOverScreens, 1);
}

TEST_F(StageAnimationTest, PauseStopsStageMediaAndResumeContinuesIt) {
  Ref<GameObject> dancer = AnimatorObject("Dancer", 1.0f);
  dancer->SetActive(true);
  Animator* animator = dancer->GetComponent<Animator>();
  // A speed other than the default 1, so a resume that merely reset the speed would be noticed.
  animator->speed = 1.5f;
  Ref<GameObject> screen = VideoClipObject("Screen", 100);
  screen->SetActive(true);
  VideoPlayer* video = screen->GetComponent<VideoPlayer>();
  video->Play();
  Ref<GameObject> stream = StreamObject("backdrop", 100);
  stream->SetActive(true);
  auto* streamed = stream->GetComponent<SongStreamVideoPlayer>();
  streamed->Preload();
  // The stream must be both ready and finished seeking before Play is called on it.
  RunUntil([&] { return streamed->isStreamReadyToStart && streamed->isVideoPlayerSeekComplete; }, 100);
  streamed->Play();
  RunUntil([&] { return streamed->videoPlayer->isPlaying(); }, 100);
  ASSERT_TRUE(video->isPlaying());

  music.songLength = 1000;
  // Puts the play in the middle of a running song, so that the pause acts on a started game.
  gc->MarkGameStarted(true);
  gc->gameState = GameState::PLAYING;
  gc->songClock.scroll.time = 1;
  gc->PauseGame();
  EXPECT_EQ(animator->speed, 0);
  EXPECT_FALSE(video->isPlaying());
  EXPECT_FALSE(streamed->videoPlayer->isPlaying());
  // A second pause finds the animator at 0. If it saved that value, the resume would restore 0 and
  // the dancer would stay frozen.
  gc->PauseGame();  // the speed of the first pause is kept
  gc->ResumeGame();
  RunFrames(2);
  EXPECT_EQ(animator->speed, 0) << "the media wait for the music";
  RunUntil([&] { return video->isPlaying(); }, 1000);
  EXPECT_EQ(animator->speed, 1.5f);
  RunUntil([&] { return streamed->videoPlayer->isPlaying(); }, 100);
  EXPECT_TRUE(streamed->videoPlayer->isPlaying());
  EXPECT_EQ(ads.hidden, 1);

  // A tutorial pause gives the speeds back on resume without the music.
  gc->gameState = GameState::PAUSE_TUTORIAL;
  gc->PauseGame();
  EXPECT_EQ(animator->speed, 0);
  gc->ResumeGame();
  EXPECT_EQ(animator->speed, 1.5f);
  EXPECT_EQ(gc->gameState, GameState::PAUSE_TUTORIAL);
}

TEST_F(StageAnimationTest, LossPausesVideosAndRevivalRewindsAllButTheMapsOwn) {
  Ref<GameObject> own = VideoClipObject("MapVideo", 100), extra = VideoClipObject("Extra", 100);
  own->SetActive(true);
  extra->SetActive(true);
  // Only this player is registered as the map's video; the other is merely found under the map.
  map->videoPlayer = Ref<VideoPlayer>(own->GetComponent<VideoPlayer>());
  VideoPlayer* ownVideo = own->GetComponent<VideoPlayer>();
  VideoPlayer* extraVideo = extra->GetComponent<VideoPlayer>();
  ownVideo->Play();
  extraVideo->Play();
  // Five seconds of playback give the rewind room before the start of the video.
  RunUntil([&] { return extraVideo->time() >= 5; }, 2000);
  gc->gameState = GameState::PLAYING;
  gc->PreGameOver();
  EXPECT_FALSE(ownVideo->isPlaying());
  EXPECT_FALSE(extraVideo->isPlaying());
  // Read after the loss has paused both videos, so the positions no longer move before the
  // revival.
  const double ownAt = ownVideo->time(), extraAt = extraVideo->time();
  gc->Revival(false);
  RunFrames(2);
  // The other video goes back by the same time as the music after a revival, while the map's own
  // stays where the loss stopped it.
  EXPECT_NEAR(extraVideo->time(), extraAt - GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL, 0.01);
  EXPECT_NEAR(ownVideo->time(), ownAt, 0.01);
}

}  // namespace
}  // namespace game
