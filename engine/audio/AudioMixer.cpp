#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::string AudioMixerGroup::path() const {
  return parent_ ? parent_->path() + "/" + name : name;
}

float AudioMixerGroup::gain() const {
  float g = AudioMixer::DbToLinear(volumeDb);
  return parent_ ? g * parent_->gain() : g;
}

AudioMixer::AudioMixer(std::string name_) : Object(std::move(name_)) {
  groups_.push_back(std::make_unique<AudioMixerGroup>("Master", this, nullptr));
}

AudioMixer::~AudioMixer() {
  for (auto& g : groups_) g->MarkDestroyed();
}

float AudioMixer::DbToLinear(float dB) { return std::pow(10.0f, dB / 20.0f); }

float AudioMixer::LinearToDb(float linear) {
  // -80 dB is the floor the faders use for silence.
  if (linear <= 0.0001f) return -80.0f;
  return 20.0f * std::log10(linear);
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
  if (!parent || parent->audioMixer() != this) parent = master();
  groups_.push_back(std::make_unique<AudioMixerGroup>(name, this, parent));
  return groups_.back().get();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
  std::vector<AudioMixerGroup*> out;
  for (auto& g : groups_)
    if (g->path().find(subPath) != std::string::npos) out.push_back(g.get());
  return out;
}

AudioMixer::Parameter* AudioMixer::Find(const std::string& name) {
  for (auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

const AudioMixer::Parameter* AudioMixer::Find(const std::string& name) const {
  return const_cast<AudioMixer*>(this)->Find(name);
}

void AudioMixer::Apply(Parameter& p) {
  if (p.group) p.group->volumeDb = p.value;
}

void AudioMixer::ExposeParameter(const std::string& name, float defaultValue, AudioMixerGroup* volumeOf) {
  if (volumeOf && volumeOf->audioMixer() != this) volumeOf = nullptr;
  Parameter* p = Find(name);
  if (!p) {
    parameters_.push_back({name, defaultValue, defaultValue, volumeOf});
    p = &parameters_.back();
  } else {
    *p = {name, defaultValue, defaultValue, volumeOf};
  }
  Apply(*p);
}

bool AudioMixer::HasParameter(const std::string& name) const { return Find(name) != nullptr; }

bool AudioMixer::SetFloat(const std::string& name, float value) {
  Parameter* p = Find(name);
  if (!p || !std::isfinite(value)) return false;
  p->value = value;
  Apply(*p);
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
  const Parameter* p = Find(name);
  if (!p) return false;
  value = p->value;
  return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
  Parameter* p = Find(name);
  if (!p) return false;
  p->value = p->defaultValue;
  Apply(*p);
  return true;
}

}  // namespace engine
