/*
 * Builds and drives a tree of volume groups, with named decibel parameters that can be bound to
 * them. Setting a parameter stores its value and pushes it into the bound group's fader; gain is
 * then computed on demand by walking up the parents, so no cached result needs refreshing. Mixers
 * can be made in code or from JSON, and a standing resource loader registered during static
 * initialisation connects the JSON route to ".mixer" files.
 */
#include "engine/audio/AudioMixer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace engine {

std::string AudioMixerGroup::path() const { return parent_ ? parent_->path() + "/" + name : name; }

float AudioMixerGroup::gain() const {
  float g = AudioMixer::DbToLinear(volumeDb);
  return parent_ ? g * parent_->gain() : g;
}

AudioMixer::AudioMixer(std::string name_) : Object(std::move(name_)) {
  // The root has to be the first entry, because master() returns the front of the list.
  groups_.push_back(std::make_unique<AudioMixerGroup>("Master", this, nullptr));
}

AudioMixer::~AudioMixer() {
  // The body runs before the members are destroyed, so the groups still exist while they are
  // marked.
  for (auto& g : groups_) g->MarkDestroyed();
}

float AudioMixer::DbToLinear(float dB) { return std::pow(10.0f, dB / 20.0f); }

// The cut-off meets the curve without a jump, as 20 * log10(0.0001) is exactly -80. It also keeps
// zero and negative input away from the logarithm.
float AudioMixer::LinearToDb(float linear) {
  // -80 dB is the floor the faders use for silence.
  if (linear <= 0.0001f) return -80.0f;
  return 20.0f * std::log10(linear);
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
  if (!parent || parent->audioMixer() != this) parent = master();
  // Groups are held by unique_ptr, so the raw pointers given out, and the parent links, stay valid
  // when the vector grows.
  groups_.push_back(std::make_unique<AudioMixerGroup>(name, this, parent));
  return groups_.back().get();
}

// The whole path is searched, so "Music" matches "Master/Music" and also its child
// "Master/Music/Drums".
std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
  std::vector<AudioMixerGroup*> out;
  for (auto& g : groups_)
    if (g->path().find(subPath) != std::string::npos) out.push_back(g.get());
  return out;
}

// The result points into the vector, so it holds only until another parameter is added.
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
  // A group of another mixer is dropped: the parameter keeps a raw pointer, and that group's
  // lifetime belongs to its own mixer. The parameter is still exposed, as a plain value.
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
  // NaN or infinity would spread through DbToLinear into the gain of the group and its
  // descendants.
  if (!p || !std::isfinite(value)) return false;
  p->value = value;
  Apply(*p);
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
  const Parameter* p = Find(name);
  if (!p) return false;
  // Reads the parameter's stored value, so a direct change to the group's volumeDb does not show
  // here.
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

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const std::string& text, const std::string& name, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AudioMixer> {
    if (error) *error = "AudioMixer '" + name + "': " + why;
    return nullptr;
  };
  auto parsed = Json::ParseDocument(text);
  if (!parsed || !parsed->is_object()) return fail("not a JSON object");
  const nlohmann::json& doc = *parsed;
  auto mixer = std::make_shared<AudioMixer>(name);
  // Matches the bare name, not the path; if two groups share a name, the first one created is
  // found.
  auto findGroup = [&](const std::string& n) -> AudioMixerGroup* {
    for (auto& g : mixer->groups_)
      if (g->name == n) return g.get();
    return nullptr;
  };
  const nlohmann::json& groups = doc.contains("groups") ? doc["groups"] : nlohmann::json::array();
  if (!groups.is_array()) return fail("\"groups\" is not a list");
  for (const auto& g : groups) {
    if (!g.is_object() || !g.contains("name") || !g["name"].is_string()) return fail("a group without a name");
    if (g.contains("parent") && !g["parent"].is_string())
      return fail("group '" + g["name"].get<std::string>() + "' has a parent that is not a name");
    std::string parentName = g.contains("parent") ? g["parent"].get<std::string>() : std::string("Master");
    // The lookup sees just the groups added so far, which is why a child listed before its parent
    // fails as unknown.
    AudioMixerGroup* parent = findGroup(parentName);
    if (!parent) return fail("group '" + g["name"].get<std::string>() + "' has unknown parent '" + parentName + "'");
    AudioMixerGroup* added = mixer->AddGroup(g["name"].get<std::string>(), parent);
    if (g.contains("volume") && g["volume"].is_number()) added->volumeDb = g["volume"].get<float>();
  }
  const nlohmann::json& params = doc.contains("parameters") ? doc["parameters"] : nlohmann::json::array();
  if (!params.is_array()) return fail("\"parameters\" is not a list");
  for (const auto& p : params) {
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) return fail("a parameter without a name");
    std::string pname = p["name"].get<std::string>();
    AudioMixerGroup* group = nullptr;
    if (p.contains("group")) {
      // The group is assigned inside the condition, after the string check has passed.
      if (!p["group"].is_string() || !(group = findGroup(p["group"].get<std::string>())))
        return fail("parameter '" + pname + "' names an unknown group");
    }
    float def = p.contains("default") && p["default"].is_number() ? p["default"].get<float>() : 0.0f;
    // Exposing applies the default at once, so it replaces a "volume" read above: a group at -6
    // whose bound parameter has no "default" ends at 0 dB.
    mixer->ExposeParameter(pname, def, group);
  }
  if (error) error->clear();
  return mixer;
}

void AudioMixer::RegisterResourceLoader() {
  Resources::RegisterStandingLoader<AudioMixer>(
      "audio mixers", {".mixer"}, [](const std::string& file) -> std::shared_ptr<AudioMixer> {
        auto text = File::ReadAllText(file);
        // An unreadable file gives nullptr without a message here, while a malformed one logs the
        // reason from FromJson.
        if (!text) return nullptr;
        std::string error;
        auto mixer = FromJson(*text, Path::GetFileNameWithoutExtension(file), &error);
        if (!mixer) Debug::LogWarning(error);
        return mixer;
      });
}

namespace {
// The comma expression runs the registration as a side effect of initialising this constant.
const bool kMixerLoaderRegistered = (AudioMixer::RegisterResourceLoader(), true);
}  // namespace

}  // namespace engine
