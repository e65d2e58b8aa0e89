// The song previews screen as the game builds it, streaming previews that a
// real HTTP server on 127.0.0.1 serves: the playlist order, random picks,
// repeat modes at the end of a preview, seeking by the slider, failed and
// stalled loads, and the menu music it pauses and gives back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "base/audio/AudioManager2.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/settings/StoredSettings.h"
#include "content/songs/Song.h"
#include "core/music/MusicPlayerScene.h"
#include "core/music/MusicPlayerScreen.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioFile.h"
#include "engine/math/Random.h"
#include "engine/objects/Object.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "misc/ads/BannerArea.h"
#include "tests/core/music/MusicTestAudio.h"
#include "tests/engine/web/TestHttpServer.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/settings/SettingController.h"

namespace game {
namespace {

class RecordingAds : public game::test::SceneAdsDouble {
 public:
  int shown = 0;
  // Neither callback is called, so a preview that starts after this must not depend on the
  // advert's answer.
  void ShowAdsAndLoading(bool isMain, std::function<void(bool)>, std::function<void()>) override {
    EXPECT_TRUE(isMain);
    ++shown;
  }
};

class MusicPlayerScreenTest : public engine::EngineTest {
 protected:
  // Being the first member, it is built before SetUp swaps the services and destroyed after the
  // members below. TearDown does not put the services back itself, and the toast lambda holds a
  // pointer to this fixture.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  // The order matters: the services are swapped and the cached settings reset before the scene
  // loads, so nothing in it starts with the real ones or with values from an earlier test. The
  // scene is registered before it is loaded by name, and `ins` is read only after the load.
  void SetUp() override {
    EngineTest::SetUp();
    ads = std::make_shared<RecordingAds>();
    SceneFlowServices::ads = ads;
    SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    StoredSettings::ResetProcessValues();
    MusicPlayerScene::Register(BannerArea::ScreenAbove);
    SceneManager::LoadSceneNow(MusicPlayerScene::kSceneName);
    screen = MusicPlayerScreen::ins.get();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(LevelController::ins);
    RunFrame();
  }
  void TearDown() override {
    // These values belong to the process, not to the scene: the volume of 0.4 set by the menu
    // music test would otherwise reach the next test.
    StoredSettings::ResetProcessValues();
    EngineTest::TearDown();
  }

  // A preview of `seconds` of tone served as /files/<name>.wav.
  std::string ServePreview(const std::string& name, double seconds) {
    // The tone and the encoder must get the same rate, or the clip length would no longer equal
    // `seconds`, which the slider and end-of-preview checks rely on.
    auto bytes = engine::AudioFile::Encode(engine::AudioFileFormat::Wav16, testing::Tone(seconds, 22050), 1, 22050);
    server.Serve(name + ".wav", bytes, "audio/wav");
    return server.Url("/files/" + name + ".wav");
  }
  // An empty `preview` makes a song that next, previous and the random pick pass over.
  static std::shared_ptr<Song> MakeSong(const std::string& id, const std::string& preview) {
    auto s = std::make_shared<Song>();
    s->id = id;
    s->songName = "Song " + id;
    s->musicPreviewAssetUrl = preview;
    return s;
  }
  // Swaps the list only; the screen keeps its current song, which may then be missing from the new
  // list.
  void SetSongs(LevelController::SongList songs) { LevelController::ins->listSong = std::move(songs); }
  // Frames until the current preview plays (web replies need real time).
  bool UntilPlaying() {
    // Returns false when the limit runs out, so callers assert on it before they look at the clip
    // or the position.
    return testing::FramesUntil([this] { return screen->isPlaying; }, 5000);
  }
  static void Click(const char* name) {
    GameObject* b = GameObject::Find(name);
    // A failed ASSERT leaves only this helper; the calling test goes on with the click not made.
    ASSERT_TRUE(b) << name;
    EventSystem::PointerClick(b);
  }
  std::string Name() const { return screen->songNameTxt->text; }
  float Position() const { return screen->audioSource->time(); }

  testing_web::TestHttpServer server;
  std::shared_ptr<RecordingAds> ads;
  std::vector<std::string> toasts;
  MusicPlayerScreen* screen = nullptr;
};

TEST_F(MusicPlayerScreenTest, APreviewStreamsAndNextAndPreviousWrapOverTheSongsWithPreviews) {
  auto a = MakeSong("a", ServePreview("a", 3)), b = MakeSong("b", ""), c = MakeSong("c", ServePreview("c", 4));
  SetSongs({a, b, c});
  auto* panel = static_cast<RectTransform*>(screen->container->transform());
  // For a panel 300 wide this is -310: its whole width plus a gap of 10.
  EXPECT_FLOAT_EQ(panel->anchoredPosition.x, -10 - panel->rect().width) << "it starts off the left edge";

  // The song list's preview button: the advert, the panel slides in, the preview loads.
  MusicPlayerScreen::PreviewFromList(a);
  EXPECT_EQ(ads->shown, 1);
  // No frame has run since the call, so the loading look must be set by the call itself and not by
  // a later update.
  EXPECT_EQ(Name(), "Loading...");
  EXPECT_EQ(screen->songTimeTxt->text, "00:00");
  EXPECT_TRUE(screen->btnPause->activeSelf());
  EXPECT_FALSE(screen->btnPlay->activeSelf());
  ASSERT_TRUE(UntilPlaying());
  EXPECT_EQ(Name(), "Song a");
  EXPECT_NEAR(screen->songPlayProgress->maxValue(), 3.0f, 0.01f);
  EXPECT_TRUE(screen->audioSource->isPlaying());
  // Thirty frames are about half a second, enough for the slide to reach x = 0 and for the slider
  // to pass 0.3.
  RunFrames(30);
  EXPECT_FLOAT_EQ(panel->anchoredPosition.x, 0);
  EXPECT_GT(screen->songPlayProgress->value(), 0.3f) << "the slider follows the preview";

  // The same song again changes nothing, even paused.
  Click("btnPause");
  EXPECT_FALSE(screen->isPlaying);
  MusicPlayerScreen::PreviewFromList(a);
  // The advert is requested even for the song already loaded; only the load and the restart are
  // skipped.
  EXPECT_EQ(ads->shown, 2);
  EXPECT_FALSE(screen->isPlaying);
  EXPECT_EQ(Name(), "Song a");
  Click("btnPlay");
  EXPECT_TRUE(screen->isPlaying);
  EXPECT_TRUE(screen->audioSource->isPlaying());

  // Next skips the song without a preview and wraps; previous wraps back.
  struct Step {
    const char* button;
    std::shared_ptr<Song> expected;
    int adsAfter;
  };
  // With the list a, b, c and a current, next passes over b to c, then wraps to a; previous wraps
  // to c, then passes over b to a. Each press costs one advert, from 3 up to 6.
  for (const Step& step :
       {Step{"btnNext", c, 3}, Step{"btnNext", a, 4}, Step{"btnPrevious", c, 5}, Step{"btnPrevious", a, 6}}) {
    Click(step.button);
    EXPECT_EQ(screen->currentSong, step.expected) << step.button;
    EXPECT_EQ(ads->shown, step.adsAfter) << step.button;
    ASSERT_TRUE(UntilPlaying());
    EXPECT_EQ(Name(), step.expected->songName);
  }

  // With the current song gone from the list, next plays the first and previous the last.
  screen->Hide();
  SetSongs({c, a});
  screen->OnClickButtonNext(false);
  EXPECT_EQ(screen->currentSong, c);
  screen->Hide();
  screen->OnClickButtonPrevious();
  EXPECT_EQ(screen->currentSong, a);
}

// A shipped song names its preview by a path inside the assets; the player
// reads that file, and nothing outside the assets.
TEST_F(MusicPlayerScreenTest, AShippedSongsPreviewPlaysFromTheAssetsFolder) {
  const std::string assets = dataDir() + "/assets";
  std::filesystem::create_directories(assets + "/previews");
  engine::Application::set_streamingAssetsPath(assets);
  ASSERT_TRUE(engine::AudioFile::Write(assets + "/previews/a.ogg", engine::AudioFileFormat::Ogg,
                                       testing::Tone(6, 22050), 1, 22050));
  // A valid sound file just outside the assets: if it is refused, that cannot be because it is
  // absent or undecodable.
  ASSERT_TRUE(engine::AudioFile::Write(dataDir() + "/outside.ogg", engine::AudioFileFormat::Ogg,
                                       testing::Tone(6, 22050), 1, 22050));
  auto shipped = MakeSong("a", "previews/a.ogg");
  SetSongs({shipped});
  Click("btnPlay");
  ASSERT_TRUE(UntilPlaying());
  EXPECT_EQ(Name(), "Song a");
  EXPECT_NEAR(screen->songPlayProgress->maxValue(), 6.0f, 0.05f);
  const float before = Position();
  // Sixty frames are about one second; asking for half of that leaves room for a late start.
  RunFrames(60);
  EXPECT_GT(Position(), before + 0.5f) << "the preview's clock runs";
  EXPECT_TRUE(toasts.empty());

  // The first path climbs out directly, the second goes down one folder and then up two, and the
  // third names an existing preview but starts with a slash. All three must end in a toast without
  // playback.
  for (const char* climbing : {"../outside.ogg", "previews/../../outside.ogg", "/previews/a.ogg"}) {
    screen->Hide();
    toasts.clear();
    auto song = MakeSong(climbing, climbing);
    SetSongs({song});
    screen->Play(song);
    ASSERT_TRUE(testing::FramesUntil([&] { return !toasts.empty(); }, 5000)) << climbing;
    EXPECT_FALSE(screen->isPlaying) << climbing;
  }
}

TEST_F(MusicPlayerScreenTest, RandomPicksNeverTheCurrentSongAndTheFlagIsStored) {
  std::vector<std::shared_ptr<Song>> songs;
  for (const char* id : {"a", "b", "c", "d"}) songs.push_back(MakeSong(id, ServePreview(id, 2)));
  SetSongs(songs);
  EXPECT_EQ(screen->btnRandomImage->color, screen->disabledColor);
  Click("btnRandom");
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(engine::Settings::GetInt("IsPlayRandomMusic", -1), 1);
  EXPECT_EQ(screen->btnRandomImage->color, Color(1, 1, 1, 1));

  // The play button with nothing loaded picks some song.
  Click("btnPlay");
  ASSERT_TRUE(screen->currentSong);
  // Each press picks among four songs. If the current one were allowed, a single press would miss
  // it with chance 3/4 and all 24 with about 0.1 percent, so a broken rule hardly slips through.
  // The song changes at once, so the loop need not wait for the loads it overtakes.
  for (int i = 0; i < 24; ++i) {
    const auto before = screen->currentSong;
    Click(i % 2 ? "btnNext" : "btnPrevious");
    EXPECT_NE(screen->currentSong, before) << "press " << i;
  }
  ASSERT_TRUE(UntilPlaying());

  // Only the current song has a preview: nothing to pick, no advert.
  SetSongs({screen->currentSong, MakeSong("x", "")});
  const int adsBefore = ads->shown;
  const auto current = screen->currentSong;
  Click("btnNext");
  Click("btnPrevious");
  EXPECT_EQ(screen->currentSong, current);
  EXPECT_EQ(ads->shown, adsBefore);

  Click("btnRandom");
  EXPECT_EQ(engine::Settings::GetInt("IsPlayRandomMusic", -1), 0);
  EXPECT_EQ(screen->btnRandomImage->color, screen->disabledColor);
}

TEST_F(MusicPlayerScreenTest, TheRepeatModeCyclesAndDecidesTheEndOfAPreviewAtTwentyNinePointEight) {
  auto a = MakeSong("a", ServePreview("a", 30)), b = MakeSong("b", ServePreview("b", 2));
  SetSongs({a, b});
  EXPECT_EQ(screen->repeatTypeTxt->text, "ALL") << "the stored default";
  struct Shown {
    int stored;
    const char* text;
    bool lit;
  };
  // From the default 2 the presses store 0, 1, 2 and 0 again. Both repeating modes are lit; only
  // mode 0 has the disabled colour and no text.
  for (const Shown& s : {Shown{0, "", false}, Shown{1, "ONE", true}, Shown{2, "ALL", true}, Shown{0, "", false}}) {
    Click("btnRepeat");
    EXPECT_EQ(engine::Settings::GetInt("PlayRepeatMusicType", -1), s.stored);
    EXPECT_EQ(screen->repeatTypeTxt->text, s.text);
    EXPECT_EQ(screen->btnRepaeatImage->color, s.lit ? Color(1, 1, 1, 1) : screen->disabledColor);
  }

  // Plays a to its end under the stored mode; the last position seen before the end handling.
  auto playToEnd = [&](int mode) {
    engine::Settings::SetInt("PlayRepeatMusicType", mode);
    screen->Hide();
    screen->Play(a);
    EXPECT_TRUE(UntilPlaying());
    screen->audioSource->set_time(29.0f);
    float last = 0;
    bool ended = false;
    for (int i = 0; i < 200 && !ended; ++i) {
      RunFrame();
      const float t = Position();
      ended = t < last || !screen->isPlaying;
      if (!ended) last = t;
    }
    EXPECT_TRUE(ended) << "mode " << mode;
    // `last` is read once per frame, so it may lie up to one frame before 29.8. The accepted range
    // is about 29.782 to 29.833, with a millisecond for rounding at the lower edge.
    EXPECT_GE(last, 29.8f - 1.0f / 60 - 1e-3f) << "mode " << mode;
    EXPECT_LT(last, 29.8f + 1.0f / 30) << "mode " << mode << ": the end comes at 29.8 s, not at 30";
  };

  playToEnd(1);  // one: the same preview again
  EXPECT_TRUE(screen->isPlaying);
  EXPECT_LT(Position(), 0.1f);
  EXPECT_EQ(screen->currentSong, a);

  playToEnd(0);  // none: back to the start, stopped
  EXPECT_FALSE(screen->isPlaying);
  EXPECT_FALSE(screen->audioSource->isPlaying());
  EXPECT_FLOAT_EQ(Position(), 0);
  EXPECT_FLOAT_EQ(screen->songPlayProgress->value(), 0);
  EXPECT_TRUE(screen->btnPlay->activeSelf());
  EXPECT_FALSE(screen->btnPause->activeSelf());

  // Counted before the preview starts, so neither the direct Play nor the automatic move to b may
  // add an advert, unlike a press on next.
  const int adsBefore = ads->shown;
  playToEnd(2);  // all: the next song, without an advert
  EXPECT_EQ(screen->currentSong, b);
  EXPECT_TRUE(UntilPlaying());
  EXPECT_EQ(ads->shown, adsBefore);

  // A stored mode other than 0 to 2 leaves the labels as they are.
  engine::Settings::SetInt("PlayRepeatMusicType", 7);
  SceneManager::LoadSceneNow(MusicPlayerScene::kSceneName);
  RunFrame();
  EXPECT_EQ(MusicPlayerScreen::ins->repeatTypeTxt->text, "");
}

TEST_F(MusicPlayerScreenTest, OnlyADragOfMoreThanASecondSeeksAndNeverIntoTheEndMargin) {
  SetSongs({MakeSong("a", ServePreview("a", 70))});
  Click("btnPlay");
  ASSERT_TRUE(UntilPlaying());
  screen->audioSource->set_time(10.0f);
  Slider* slider = screen->songPlayProgress.get();
  // The distance is measured from the audio position, not from the slider's old value, which is
  // still near 0 here. 10.8 is 0.8 s from 10.0 and is ignored; 11.5 is 1.5 s away and seeks. The
  // small steps by which the slider follows playback therefore never seek.
  slider->set_value(10.8f);
  EXPECT_NEAR(Position(), 10.0f, 0.01f);
  slider->set_value(11.5f);
  EXPECT_NEAR(Position(), 11.5f, 0.01f);
  // Full right asks for 70.0 but lands on 69.6, so a drag to the edge does not finish the preview.
  slider->set_value(slider->maxValue());
  EXPECT_NEAR(Position(), 70.0f - 0.4f, 0.01f);
  // Two frames later the clock is near 65.93, shown as 01:05 because seconds are cut off, not
  // rounded. It also shows that 29.8 s is no fixed limit for longer previews.
  slider->set_value(65.9f);
  RunFrames(2);
  EXPECT_EQ(screen->songTimeTxt->text, "01:05");
  EXPECT_TRUE(screen->isPlaying);
}

TEST_F(MusicPlayerScreenTest, AFailedLoadTellsThePlayerAndEndsTheLoadingLook) {
  // Sent with an audio content type, so the failure has to come from the bytes themselves and not
  // from the header.
  server.Serve("text.wav", std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'}, "audio/wav");
  struct Case {
    const char* what;
    std::string url;
  };
  const Case cases[] = {{"404", server.Url("/files/absent.wav")},
                        {"not audio", server.Url("/files/text.wav")},
                        {"a file address", "file:///etc/hostname.wav"},
                        {"no host", "http://:" + std::to_string(testing_web::TestHttpServer::UnusedPort()) + "/a.wav"}};
  for (const Case& c : cases) {
    toasts.clear();
    auto song = MakeSong(c.what, c.url);
    SetSongs({song});
    screen->Play(song);
    ASSERT_TRUE(testing::FramesUntil([&] { return !toasts.empty(); }, 5000)) << c.what;
    // Comparing the whole list also checks that there is exactly one toast, with the same text
    // whatever the cause.
    EXPECT_EQ(toasts, std::vector<std::string>{"No ads or network is not available, please try again later"}) << c.what;
    EXPECT_FALSE(screen->isPlaying) << c.what;
    EXPECT_EQ(Name(), song->songName) << c.what;
    EXPECT_TRUE(screen->btnPlay->activeSelf()) << c.what;
    EXPECT_FALSE(screen->btnPause->activeSelf()) << c.what;
    // If the failed song stayed current, asking for it again would count as the same song and
    // change nothing.
    EXPECT_FALSE(screen->currentSong) << c.what << ": asking again retries";
  }
}

TEST_F(MusicPlayerScreenTest, AStalledPreviewTimesOutAndANewerSongWinsOverIt) {
  auto stalled = MakeSong("stalled", server.Url("/stall?x.wav")), b = MakeSong("b", ServePreview("b", 2));
  SetSongs({stalled, b});
  // Set before Play so that the stalled request runs under the short limit.
  screen->previewTimeoutMs = 300;
  screen->Play(stalled);
  // Makes sure the request has reached the server, so the toast below comes from a reply that
  // never arrived and not from a failed connection.
  ASSERT_TRUE(server.WaitForStalledRequest());
  EXPECT_EQ(Name(), "Loading...");
  ASSERT_TRUE(testing::FramesUntil([&] { return !toasts.empty(); }, 5000));
  EXPECT_FALSE(screen->isPlaying);
  EXPECT_EQ(Name(), "Song stalled");

  // A newer song while the older one still loads: the older reply is dropped.
  screen->previewTimeoutMs = 15000;
  screen->Play(stalled);
  screen->Play(b);
  ASSERT_TRUE(UntilPlaying());
  // Released only once b plays, so the old reply comes in late. The condition below is never true:
  // it just runs frames for a while to give that reply its chance to do harm.
  server.ReleaseStall();
  testing::FramesUntil([] { return false; }, 100);
  EXPECT_EQ(screen->currentSong, b);
  EXPECT_EQ(Name(), "Song b");
  // The length tells whose clip is loaded, which the name alone would not prove.
  EXPECT_NEAR(screen->audioSource->clip()->length(), 2.0f, 0.01f);
}

TEST_F(MusicPlayerScreenTest, ThePlayerOwnsTheMenuMusicWhilePlayingAndHideGivesItBack) {
  AudioManager2* audio = AudioManager2::Instance();
  auto menu = AudioClip::Create("menu", 48000 * 60, 1, 48000);
  audio->PlayBGMusic(menu.get(), false);
  ASSERT_TRUE(audio->IsPlayingBGM());
  SetSongs({MakeSong("a", ServePreview("a", 20))});
  Click("btnPlay");
  // Checked before any frame or reply, so the music stops on the press and not when the preview
  // arrives.
  EXPECT_FALSE(audio->IsPlayingBGM()) << "paused at once";
  ASSERT_TRUE(UntilPlaying());
  EXPECT_TRUE(AudioManager2::IsMusicPlayerScreenPlaying());
  auto other = AudioClip::Create("other", 48000 * 60, 1, 48000);
  // The refused request is not kept for later either: after Hide the music that plays is still
  // `menu`, not `other`.
  audio->PlayBGMusic(other.get(), false);
  EXPECT_EQ(audio->GetBgmClip(), menu.get()) << "no menu music while a preview plays";

  StoredSettings::CurrentVolume = 0.4f;
  // The new volume has to reach a preview that is already playing, not just the next one.
  SettingController::ApplyVolume();
  EXPECT_FLOAT_EQ(screen->audioSource->volume, 0.4f);

  // The hide button only moves the panel away. Hide() is the full stop: it ends the preview, drops
  // the song, deactivates the container and lets the menu music play again.
  Click("btnHide");
  RunFrames(30);
  EXPECT_TRUE(screen->isPlaying) << "sliding out keeps the preview";
  EXPECT_TRUE(screen->audioSource->isPlaying());
  screen->Hide();
  EXPECT_FALSE(screen->isPlaying);
  EXPECT_FALSE(screen->container->activeSelf());
  EXPECT_FALSE(screen->audioSource->isPlaying());
  EXPECT_FALSE(screen->currentSong);
  EXPECT_FALSE(AudioManager2::IsMusicPlayerScreenPlaying());
  EXPECT_TRUE(audio->IsPlayingBGM());
  EXPECT_EQ(audio->GetBgmClip(), menu.get());
}

}  // namespace
}  // namespace game
