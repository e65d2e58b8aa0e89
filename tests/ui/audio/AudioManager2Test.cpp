/*
 * Drives AudioManager2 through engine frames and reads the result off its sources, the stored
 * settings and the log. A source's volume is the stored volume times the game volume, and the
 * expected numbers below follow from that. A test that depends on settings present at creation
 * writes them before its first Manager() call. Music takes two paths: PlayBGMusic remembers its
 * clip as lastBgmClip, PlayBGMusicTemp does not, and the scene and fade tests rest on that
 * difference.
 */
#include "base/audio/AudioManager2.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "tests/ui/audio/AudioTestClips.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

class AudioManager2Test : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    testing::PackAudio(dataDir() + "/assets", {{"confirmMenu", 0.5}, {"missnote1", 0.2}, {"voice1", 0.5}});
    AudioManager2::IsMusicPlayerScreenPlaying = [] { return false; };
    menu = AudioClip::Create("menu", 48000 * 30, 1, 48000);
    song = AudioClip::Create("song", 48000 * 120, 1, 48000);
  }
  void TearDown() override {
    // The hook is static and one test makes it answer true, so it is put back before the next.
    AudioManager2::IsMusicPlayerScreenPlaying = [] { return false; };
    EngineTest::TearDown();
  }
  AudioManager2* Manager() { return AudioManager2::Instance(); }
  std::shared_ptr<AudioClip> menu, song;
};

TEST_F(AudioManager2Test, FirstRunWritesTheDefaultVolumes) {
  auto* m = Manager();
  // The fallback of -1 would show through if the key had not been written.
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("MUSIC_VOLUME_KEY", -1), 0.3f);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("SFX_VOLUME_KEY", -1), 0.5f);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("VOICES_VOLUME_KEY", -1), 0.5f);
  EXPECT_FALSE(m->IsMute());
  EXPECT_TRUE(m->bgmISLOOP());
  m->SetGameVolume(0.5f);
  m->PlayBGMusic(menu.get(), false);
  EXPECT_TRUE(m->IsPlayingBGM());
  EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.15f);
  EXPECT_TRUE(m->bgmSource->loop());

  // The loop switch is kept as a float, and half way is not on.
  engine::Settings::SetFloat("BGM_ISLOOP_KEY", 0.5f);
  EXPECT_FALSE(m->bgmISLOOP());
  m->MusicOn(true);
  EXPECT_FLOAT_EQ(m->musicVolume(), 0.3f);
}

TEST_F(AudioManager2Test, TheStoredGameVolumeScalesEverySourceFromTheStart) {
  // Level 5 out of 10 gives 0.5, and 0.3 times 0.5 is the 0.15 checked below; it must be stored
  // before Manager() is first called.
  engine::Settings::SetInt("volume_level", 5);
  auto* m = Manager();
  EXPECT_FLOAT_EQ(m->gameVolume, 0.5f);
  m->PlayBGMusic(menu.get(), false);
  EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.15f);
  engine::Settings::SetInt("volume_level", 40);
  EXPECT_FLOAT_EQ(AudioManager2::StoredGameVolume(), 1.0f) << "levels stop at 10";
}

TEST_F(AudioManager2Test, AStoredVolumeOutsideZeroToOneReadsAsItsDefault) {
  auto* m = Manager();
  m->SetGameVolume(1);
  // 7 and -2 fall back to the defaults 0.3 and 0.5; clamping would have given 1 and 0. The 0.25
  // lies in range and is kept.
  engine::Settings::SetFloat("MUSIC_VOLUME_KEY", 7);
  engine::Settings::SetFloat("SFX_VOLUME_KEY", -2);
  engine::Settings::SetFloat("VOICES_VOLUME_KEY", 0.25f);
  EXPECT_FLOAT_EQ(m->musicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(m->sfxVolume(), 0.5f);
  EXPECT_FLOAT_EQ(m->voiceVolume(), 0.25f);
  m->PlayBGMusic(menu.get(), false);
  EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.3f) << "no source is driven past full volume";
}

TEST_F(AudioManager2Test, EffectSourcesArePooledAndTheOldestIsTaken) {
  auto* m = Manager();
  // Six sounds fill the pool to its limit, so the seventh has to take a source that is still
  // playing.
  for (int i = 0; i < 6; ++i) m->PlaySFX("confirmMenu", "", -1);
  ASSERT_EQ(m->audioSourcesSFX.size(), 6u);
  AudioSource* first = m->audioSourcesSFX[0].get();
  m->PlaySFX("confirmMenu", "", -1);
  EXPECT_EQ(m->audioSourcesSFX.size(), 6u);
  EXPECT_TRUE(first->isPlaying());
  // A count of 2 would mean that the new sound was laid over the old one.
  EXPECT_EQ(first->oneShotCount(), 1u) << "index 0 was stopped and reused";

  m->SetAudioSourceSFXMax(2);
  m->PlaySFX("confirmMenu", "", -1);
  EXPECT_EQ(m->audioSourcesSFX.size(), 6u) << "a lower limit removes nothing";

  m->PlayVoiceClip("voice1");
  EXPECT_EQ(m->audioSourcesVoices.size(), 1u);

  engine::LogCapture log;
  m->PlaySFX("nothing-here", "", -1);
  EXPECT_TRUE(log.Contains("Not found"));
  m->PlayBGMusic("nothing-here");
  EXPECT_TRUE(log.Contains("Not found BGMusic: nothing-here"));

  // A limit of 0 with no sources still gives a source.
  m->audioSourcesVoices.clear();
  m->SetAudioSourceVoiceMax(0);
  EXPECT_NE(m->GetAudioSourceVoice(), nullptr);
}

TEST_F(AudioManager2Test, EffectVolumes) {
  auto* m = Manager();
  m->SetGameVolume(0.5f);
  m->ChangeSFXVolume(0);
  m->PlaySFX("confirmMenu", "", -1);
  AudioSource* src = m->audioSourcesSFX.back().get();
  EXPECT_TRUE(src->isPlaying());
  EXPECT_FLOAT_EQ(src->volume, 0.0f);
  // A negative last argument means the stored effect volume; 0.1 replaces it and is still scaled,
  // 0.1 times 0.5 making 0.05.
  m->PlaySFX("missnote1", "", 0.1f);
  EXPECT_FLOAT_EQ(m->audioSourcesSFX.back()->volume, 0.05f);
  m->ChangeSFXVolume(0.8f);
  // The change reaches every pooled source, also the one that was given a volume of its own.
  for (auto& s : m->audioSourcesSFX) EXPECT_FLOAT_EQ(s->volume, 0.4f);
}

TEST_F(AudioManager2Test, MuteKeepsTheChosenVolumes) {
  auto* m = Manager();
  m->ChangeBGMusicVolume(0.8f);
  m->ChangeSFXVolume(0.6f);
  m->ChangeVoiceVolume(0.4f);
  m->Mute(true);
  EXPECT_TRUE(m->IsMute());
  EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.0f);
  // A second save here would store the muted zeros as the choice and lose 0.8, 0.6 and 0.4.
  m->Mute(true);  // twice keeps the first choice
  m->Mute(false);
  EXPECT_FALSE(m->IsMute());
  EXPECT_FLOAT_EQ(m->musicVolume(), 0.8f);
  EXPECT_FLOAT_EQ(m->sfxVolume(), 0.6f);
  EXPECT_FLOAT_EQ(m->voiceVolume(), 0.4f);
  EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.8f);
}

TEST_F(AudioManager2Test, CrossFadeRunsInRealTimeWhilePaused) {
  auto* m = Manager();
  m->PlayBGMusic(menu.get(), false);
  // With game time stopped, only a fade on unscaled time can get anywhere.
  SetTimeScale(0);
  m->PlayBGMusic(song.get(), true);
  EXPECT_EQ(m->GetBgmClip(), menu.get());
  std::vector<float> volumes;
  AudioClip* switchedAt = nullptr;
  for (int i = 0; i < 45; ++i) {
    RunFrame();
    volumes.push_back(m->bgmSource->volume);
    if (!switchedAt && m->GetBgmClip() == song.get()) switchedAt = song.get();
  }
  EXPECT_EQ(m->GetBgmClip(), song.get());
  EXPECT_TRUE(m->IsPlayingBGM());
  EXPECT_EQ(m->lastBgmClip.get(), song.get());
  // Down to silence over the first 0.3 s, back up over the next, then full.
  float minVolume = *std::min_element(volumes.begin(), volumes.end());
  EXPECT_LT(minVolume, 0.03f);
  // Samples 2 and 10 lie on the way down, 25 and 32 on the way up.
  EXPECT_LT(volumes[10], volumes[2]);
  EXPECT_LT(volumes[25], volumes[32]);
  EXPECT_FLOAT_EQ(volumes.back(), 0.3f);
  for (float v : volumes) EXPECT_LE(v, 0.3f + 1e-6f);

  // The clip that already plays: no fade, no restart.
  float t = m->bgmSource->time();
  m->PlayBGMusic(song.get(), true);
  RunFrame();
  EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.3f);
  EXPECT_GE(m->bgmSource->time(), t);

  // A fade to no clip stops the music.
  m->PlayBGMusicTemp(nullptr, true);
  RunFrames(25);
  EXPECT_EQ(m->GetBgmClip(), nullptr);
  // Still the song: the temporary path leaves the remembered clip alone.
  EXPECT_EQ(m->lastBgmClip.get(), song.get());
}

TEST_F(AudioManager2Test, MusicPlayerScreenOwnsTheMusic) {
  auto* m = Manager();
  m->PlayBGMusic(song.get(), false);
  AudioManager2::IsMusicPlayerScreenPlaying = [] { return true; };
  // The request is only remembered: lastBgmClip changes, the playing clip does not.
  m->PlayBGMusic(menu.get(), false);
  EXPECT_EQ(m->GetBgmClip(), song.get());
  EXPECT_EQ(m->lastBgmClip.get(), menu.get());
}

TEST_F(AudioManager2Test, LastMenuMusicComesBackOnMenuScenes) {
  auto* m = Manager();
  m->PlayBGMusic(menu.get(), false);
  m->PlayBGMusicTemp(song.get(), false);
  m->StopBGM();
  EXPECT_EQ(m->GetBgmClip(), nullptr);
  engine::SceneManager::Register(SceneController::SCENE_LEADERBOARD, [] {});
  engine::SceneManager::Register("Other", [] {});
  engine::SceneManager::LoadScene("Other");
  RunSeconds(1.5);
  EXPECT_FALSE(m->IsPlayingBGM());
  engine::SceneManager::LoadScene(SceneController::SCENE_LEADERBOARD);
  // The music returns about a second after a menu scene loads: still silent at 0.9 s, playing by
  // 1.1 s.
  RunSeconds(0.9);
  EXPECT_FALSE(m->IsPlayingBGM());
  RunSeconds(0.2);
  EXPECT_TRUE(m->IsPlayingBGM());
  EXPECT_EQ(m->GetBgmClip(), menu.get());
  EXPECT_FLOAT_EQ(m->bgmSource->volume, 0.3f);
}

TEST_F(AudioManager2Test, LoopRange) {
  auto* m = Manager();
  m->PlayBGMusic(song.get(), false);
  engine::LogCapture log;
  struct Case {
    float a, b;
    const char* error;
  } bad[] = {{0, 0, "Loop end time must be bigger than loop start time"},
             {5, 2, "Loop end time must be bigger than loop start time"},
             {-1, 2, "Loop time must be bigger than 0"}};
  for (auto c : bad) {
    log.Clear();
    m->SetBGMLoop(true, c.a, c.b);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.a << " " << c.b;
  }

  // Starts at 5 s and has 5 s to play: running after 4.9 s, over and cleared by 5.1 s.
  m->SetBGMLoop(false, 5, 10);
  EXPECT_FALSE(m->bgmISLOOP()) << "the range rewrites the stored loop switch";
  EXPECT_NEAR(m->bgmSource->time(), 5.0f, 1e-3f);
  RunSeconds(4.9);
  EXPECT_TRUE(m->IsPlayingBGM());
  RunSeconds(0.2);
  EXPECT_FALSE(m->IsPlayingBGM());
  EXPECT_EQ(m->GetBgmClip(), nullptr);

  // Looping: back to the start of the section each time.
  m->PlayBGMusic(song.get(), false);
  log.Clear();
  m->SetBGMLoop(true, 5, 500);
  EXPECT_TRUE(log.Contains("Loop time must be bigger than audio clip length"));
  // A 2 s section entered at 2: after 2.5 s it has wrapped once and stands at 2.5, and 2 s more
  // brings it to the same place.
  m->SetBGMLoop(true, 2, 4);
  RunSeconds(2.5);  // once round and half a second in
  EXPECT_TRUE(m->IsPlayingBGM());
  EXPECT_NEAR(m->bgmSource->time(), 2.5f, 0.05f);
  RunSeconds(2.0);
  EXPECT_NEAR(m->bgmSource->time(), 2.5f, 0.05f);
}

}  // namespace
}  // namespace game
