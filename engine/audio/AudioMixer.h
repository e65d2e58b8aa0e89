#pragma once
// Mixer asset: a tree of groups (root "Master") and named exposed parameters
// in decibels. A parameter bound to a group sets that group's volume; sources
// routed to a group are scaled by the linear gain of it and its ancestors.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Object {
 public:
  AudioMixerGroup(std::string name_, AudioMixer* mixer, AudioMixerGroup* parent)
      : Object(std::move(name_)), mixer_(mixer), parent_(parent) {}
  std::string TypeName() const override { return "AudioMixerGroup"; }

  AudioMixer* audioMixer() const { return mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  // Names from the root down, joined by '/': "Master/Music".
  std::string path() const;

  // The group's own fader in dB (0 = unchanged).
  float volumeDb = 0.0f;
  // Linear gain of this group and its ancestors: product of 10^(dB/20).
  float gain() const;

 private:
  AudioMixer* mixer_;
  AudioMixerGroup* parent_;
};

class AudioMixer : public Object {
 public:
  explicit AudioMixer(std::string name_ = "AudioMixer");
  ~AudioMixer() override;
  std::string TypeName() const override { return "AudioMixer"; }

  // A mixer from its data file:
  //   {"groups": [{"name": "Music", "parent": "Master"}],
  //    "parameters": [{"name": "Music Volume", "group": "Music", "default": 0}]}
  // Groups are listed parents first; "parent" defaults to "Master", and a
  // parameter without "group" only holds a value. nullptr and a message on error.
  static std::shared_ptr<AudioMixer> FromJson(const std::string& text, const std::string& name,
                                              std::string* error = nullptr);
  // Lets Resources load ".mixer" data files as mixers; done at start-up, a standing loader.
  static void RegisterResourceLoader();

  static float DbToLinear(float dB);
  static float LinearToDb(float linear);

  AudioMixerGroup* master() const { return groups_.front().get(); }
  // New group under parent (master when nullptr or not of this mixer).
  AudioMixerGroup* AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
  // Groups whose path contains subPath (ordinal), in creation order.
  std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath) const;

  // Exposes a parameter. Bound to a group, it drives that group's volume.
  void ExposeParameter(const std::string& name, float defaultValue, AudioMixerGroup* volumeOf = nullptr);
  bool HasParameter(const std::string& name) const;
  // False (and nothing changes) for a name that is not exposed.
  bool SetFloat(const std::string& name, float value);
  bool GetFloat(const std::string& name, float& value) const;
  // Back to the parameter's default.
  bool ClearFloat(const std::string& name);

 private:
  struct Parameter {
    std::string name;
    float value;
    float defaultValue;
    AudioMixerGroup* group;
  };
  Parameter* Find(const std::string& name);
  const Parameter* Find(const std::string& name) const;
  void Apply(Parameter& p);

  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<Parameter> parameters_;
};

}  // namespace engine
