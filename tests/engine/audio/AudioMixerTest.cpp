/*
 * Checks how a mixer turns decibels into gain and passes it down a tree of groups. Named
 * parameters are exposed on the mixer and may drive a group's volume; a group's gain then combines
 * its own volume with those of its ancestors up to "Master". The same tree can be built by calls
 * or from JSON, where bad data must give a null mixer and a message.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

TEST(AudioMixer, DecibelMapping) {
  struct Case {
    float dB, linear;
  };
  // The mapping is 10^(dB / 20), so -20 gives 0.1. The margin scales with the expected value; a
  // fixed one would let almost anything pass at 0.0001.
  for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-80, 0.0001f}, Case{6.0206f, 2}})
    EXPECT_NEAR(AudioMixer::DbToLinear(c.dB), c.linear, c.linear * 1e-4f) << c.dB;
  EXPECT_NEAR(AudioMixer::LinearToDb(0.5f), -6.0206f, 1e-3f);
  // Zero has no finite logarithm, so the result stops at a floor of -80 dB.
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
  // Gains multiply along the parents: 0.5 for Drums times 0.0001 for Music gives 0.00005.
  EXPECT_NEAR(drums->gain(), 0.00005f, 1e-7f);
  EXPECT_FLOAT_EQ(sfx->gain(), 1);

  EXPECT_TRUE(mixer.ClearFloat("Music Volume"));
  // Clearing brings back the default given to ExposeParameter, here 0 dB, which is a gain of 1.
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
  // The match is made against the path, so asking for "Music" also returns Drums beneath it,
  // parent first.
  EXPECT_EQ(mixer.FindMatchingGroups("Music"), (std::vector<AudioMixerGroup*>{music, drums}));
  // "Master" is part of each path: the root itself plus the three added groups.
  EXPECT_EQ(mixer.FindMatchingGroups("Master").size(), 4u);
  EXPECT_TRUE(mixer.FindMatchingGroups("Voice").empty());
}

TEST(AudioMixer, FromDataFile) {
  std::string err;
  auto mixer = AudioMixer::FromJson(R"({
    "groups": [{"name": "Music"}, {"name": "Voice", "parent": "Music", "volume": -6}, {"name": "SFX"}],
    "parameters": [{"name": "Music Volume", "group": "Music", "default": -3}, {"name": "Reverb", "default": 0.5}]
  })",
                                    "Main", &err);
  ASSERT_NE(mixer, nullptr) << err;
  EXPECT_EQ(mixer->name, "Main");
  auto voice = mixer->FindMatchingGroups("Voice");
  ASSERT_EQ(voice.size(), 1u);
  EXPECT_EQ(voice[0]->path(), "Master/Music/Voice");
  // Decibels add where gains multiply: Voice's -6 plus Music's -3, which comes from the
  // parameter's default, makes -9.
  EXPECT_NEAR(voice[0]->gain(), AudioMixer::DbToLinear(-9), 1e-6f);
  float v = 0;
  // A parameter without a group drives no volume and simply holds its number.
  EXPECT_TRUE(mixer->GetFloat("Reverb", v));
  EXPECT_FLOAT_EQ(v, 0.5f);

  struct Case {
    const char* json;
    const char* message;
  };
  for (Case c : {Case{"[1, 2]", "not a JSON object"},
                 Case{"{\"groups\": [{\"name\": \"A\", \"parent\": \"B\"}]}", "unknown parent"},
                 Case{"{\"parameters\": [{\"name\": \"X\", \"group\": \"Nope\"}]}", "unknown group"},
                 Case{"{\"groups\": [{}]}", "without a name"}, Case{"{oops", "not a JSON object"},
                 Case{"{\"groups\": [{\"name\": \"A\", \"parent\": 1}]}", "parent that is not a name"}}) {
    EXPECT_EQ(AudioMixer::FromJson(c.json, "Bad", &err), nullptr) << c.json;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.json << " -> " << err;
  }
  // A parser that recursed once for each bracket could run out of stack on this, so such depth has
  // to end as an ordinary parse error.
  const std::string deep = "{\"groups\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_EQ(AudioMixer::FromJson(deep, "Deep", &err), nullptr);
  EXPECT_NE(err.find("not a JSON object"), std::string::npos) << err;
}

}  // namespace
}  // namespace engine
