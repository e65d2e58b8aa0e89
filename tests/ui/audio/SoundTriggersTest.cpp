/*
 * Checks the sound components by the one-shots they put on AudioManager2's effect pool and by the
 * music clip it holds. SetUp packs the button sound and fetches the manager; a test then builds
 * its object, lets it act and counts with EffectsPlaying. The mixer test stands apart: it reads a
 * mixer parameter and SoundManager's own source.
 */
#include "ui/audio/SoundTriggers.h"

#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "tests/ui/audio/AudioTestClips.h"

namespace game {
namespace {

class SoundTriggersTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    testing::PackAudio(dataDir() + "/assets", {{"se_bt_ok", 0.2}});
    shortClip = AudioClip::Create("short", 48000 * 3, 1, 48000);
    longClip = AudioClip::Create("long", 48000 * 45, 1, 48000);
    tenClip = AudioClip::Create("ten", 48000 * 10, 1, 48000);
    manager = AudioManager2::Instance();
  }
  // Sums one-shots over the whole pool, since sounds may land on different sources.
  int EffectsPlaying() {
    int n = 0;
    for (auto& s : manager->audioSourcesSFX) n += static_cast<int>(s->oneShotCount());
    return n;
  }
  std::shared_ptr<AudioClip> shortClip, longClip, tenClip;
  AudioManager2* manager = nullptr;
};

TEST_F(SoundTriggersTest, LongClipsPlayAsMusicOthersAsEffects) {
  auto* go = Create("Panel");
  // Switched off first, so that enabling happens only after the clip list is filled.
  go->SetActive(false);
  auto* p = go->AddComponent<PlaySoundOnEnable>();
  p->listAudioClip = {Ref<AudioClip>(shortClip.get()), Ref<AudioClip>(longClip.get()), Ref<AudioClip>(tenClip.get())};
  go->SetActive(true);
  EXPECT_EQ(EffectsPlaying(), 2) << "3 s and exactly 10 s are effects";
  EXPECT_EQ(manager->lastBgmClip.get(), longClip.get());
  // lastBgmClip is set at once, but the source changes clip only within the fade, so time has to
  // pass.
  RunSeconds(0.7);
  EXPECT_EQ(manager->GetBgmClip(), longClip.get()) << "faded in as music";
}

TEST_F(SoundTriggersTest, DelayedPlayWaitsForGameTime) {
  auto* go = Create("Panel");
  go->SetActive(false);
  auto* p = go->AddComponent<PlaySoundOnEnable>();
  p->timeDelay = 0.5f;
  p->listAudioClip = {Ref<AudioClip>(shortClip.get())};
  go->SetActive(true);
  EXPECT_EQ(EffectsPlaying(), 0);
  SetTimeScale(0);
  // Sixty frames with game time stopped must not use up the 0.5 s delay.
  RunFrames(60);
  EXPECT_EQ(EffectsPlaying(), 0);
  SetTimeScale(1);
  RunSeconds(0.55);
  EXPECT_EQ(EffectsPlaying(), 1);
}

TEST_F(SoundTriggersTest, DisableAndTriggerPlayEffects) {
  auto* go = Create("Panel");
  auto* off = go->AddComponent<PlaySoundOnDisable>();
  off->listAudioClip = {Ref<AudioClip>(), Ref<AudioClip>(longClip.get())};
  auto* trig = go->AddComponent<PlaySoundTrigger>();
  trig->listAudioClip = {Ref<AudioClip>(shortClip.get())};
  trig->Trigger();
  EXPECT_EQ(EffectsPlaying(), 1);
  go->SetActive(false);
  EXPECT_EQ(EffectsPlaying(), 2) << "the empty entry is skipped, the long clip is an effect here";
  EXPECT_EQ(manager->GetBgmClip(), nullptr);
}

TEST_F(SoundTriggersTest, ButtonClickSound) {
  auto* go = Create("Ok");
  auto* button = go->AddComponent<engine::Button>();
  auto* bs = go->AddComponent<ButtonSound>();
  bs->buttonType = ButtonSound::ButtonSoundType::se_bt_ok;
  RunFrame();
  manager->ChangeSFXVolume(0);
  button->onClick.Invoke();
  ASSERT_EQ(EffectsPlaying(), 1);
  EXPECT_FLOAT_EQ(manager->audioSourcesSFX[0]->volume, 0.0f) << "plays silently";
  EXPECT_EQ(ButtonSound::SoundName(ButtonSound::ButtonSoundType::se_bt_cancel), "se_bt_cancel");
}

TEST_F(SoundTriggersTest, MixerSwitchAndBeatBlips) {
  auto mixer = std::make_shared<engine::AudioMixer>();
  // 5.0 is neither expected result, so a value left unwritten would show.
  mixer->ExposeParameter("Music Volume", 5.0f);
  // -1 leaves the key unset and must come first, because the 0 stored in the next round stays.
  // Unset counts as on (0 dB), 0 as off (-80 dB).
  for (int stored : {-1, 0}) {
    SCOPED_TRACE(stored);
    if (stored >= 0) engine::Settings::SetInt("Sound", stored);
    auto* go = Create("Sound");
    auto* sm = go->AddComponent<SoundManager>();
    sm->mainMixer = Ref<engine::AudioMixer>(mixer.get());
    RunFrame();
    float v = 1;
    mixer->GetFloat("Music Volume", v);
    EXPECT_FLOAT_EQ(v, stored == 0 ? -80.0f : 0.0f);
    engine::Object::DestroyImmediate(go);
  }

  auto* sm = Create("Blips")->AddComponent<SoundManager>();
  auto blip = AudioClip::Create("blip", 4800, 1, 48000);
  auto blop = AudioClip::Create("blop", 4800, 1, 48000);
  sm->blip = Ref<AudioClip>(blip.get());
  sm->blop = Ref<AudioClip>(blop.get());
  std::vector<int> counters;
  for (int i = 0; i < 5; ++i) {
    // Read before each call, so the list shows the counter going round in four: 3 is followed by
    // 0.
    counters.push_back(sm->bitCounter);
    sm->BitSound();
  }
  EXPECT_EQ(counters, (std::vector<int>{0, 1, 2, 3, 0}));
  // All five land on one source, whichever of the two clips was played.
  EXPECT_EQ(sm->SFX->oneShotCount(), 5u);
}

}  // namespace
}  // namespace game
