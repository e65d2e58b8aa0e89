#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

TEST(AudioMixer, DecibelMapping) {
  struct Case {
    float dB, linear;
  };
  for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-80, 0.0001f}, Case{6.0206f, 2}})
    EXPECT_NEAR(AudioMixer::DbToLinear(c.dB), c.linear, c.linear * 1e-4f) << c.dB;
  EXPECT_NEAR(AudioMixer::LinearToDb(0.5f), -6.0206f, 1e-3f);
  EXPECT_FLOAT_EQ(AudioMixer::LinearToDb(0), -80);
}

TEST(AudioMixer, ExposedParameterDrivesItsGroupAndChildren) {
  AudioMixer mixer("Main");
  AudioMixerGroup* music = mixer.AddGroup("Music");
  AudioMixerGroup* drums = mixer.AddGroup("Drums", music);
  AudioMixerGroup* sfx = mixer.AddGroup("SFX");
  mixer.ExposeParameter("Music Volume", 0, music);

  float v = 1;
  EXPECT_TRUE(mixer.GetFloat("Music Volume", v));
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(mixer.SetFloat("Music Volume", -80));
  EXPECT_TRUE(mixer.GetFloat("Music Volume", v));
  EXPECT_EQ(v, -80);
  EXPECT_NEAR(music->gain(), 0.0001f, 1e-7f);
  drums->volumeDb = -6.0206f;
  EXPECT_NEAR(drums->gain(), 0.00005f, 1e-7f);
  EXPECT_FLOAT_EQ(sfx->gain(), 1);

  EXPECT_TRUE(mixer.ClearFloat("Music Volume"));
  EXPECT_FLOAT_EQ(music->gain(), 1);

  // Unknown names change nothing and say so.
  EXPECT_FALSE(mixer.SetFloat("Voice Volume", -10));
  EXPECT_FALSE(mixer.GetFloat("Voice Volume", v));
  EXPECT_FALSE(mixer.HasParameter("Voice Volume"));
}

TEST(AudioMixer, FindMatchingGroupsByPath) {
  AudioMixer mixer;
  AudioMixerGroup* music = mixer.AddGroup("Music");
  AudioMixerGroup* drums = mixer.AddGroup("Drums", music);
  mixer.AddGroup("SFX");
  EXPECT_EQ(drums->path(), "Master/Music/Drums");
  EXPECT_EQ(mixer.FindMatchingGroups("Music"), (std::vector<AudioMixerGroup*>{music, drums}));
  EXPECT_EQ(mixer.FindMatchingGroups("Master").size(), 4u);
  EXPECT_TRUE(mixer.FindMatchingGroups("Voice").empty());
}

}  // namespace
}  // namespace engine
